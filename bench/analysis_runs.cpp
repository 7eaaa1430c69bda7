// Runs the analysis a given number of times on one of the benchmark texts,
// for counting instructions under callgrind: analysis_runs TEXT COUNT, TEXT
// one of two_transpositions, largest_accepted, random_transpositions,
// largest_refused_at_end.

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "analysis/analysis.h"
#include "bench/bench_inputs.h"
#include "bench/null_view.h"

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: analysis_runs TEXT COUNT\n");
        return 2;
    }
    const struct {
        const char* name;
        std::string (*text)();
    } texts[] = {
        {"two_transpositions", TwoTranspositionsInput},
        {"largest_accepted", LargestAcceptedInput},
        {"random_transpositions", RandomTranspositionsInput},
        {"largest_refused_at_end", LargestRefusedInput},
    };
    for (const auto& text : texts) {
        if (std::strcmp(argv[1], text.name) == 0) {
            NullView view(text.text());
            for (int run = std::atoi(argv[2]); run > 0; --run)
                RunAnalysis(view);
            return 0;
        }
    }
    std::fprintf(stderr, "analysis_runs: no text named %s\n", argv[1]);
    return 2;
}
