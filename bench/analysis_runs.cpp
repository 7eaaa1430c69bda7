// Runs the analysis a given number of times on one of the benchmark texts,
// for counting instructions under callgrind: analysis_runs TEXT COUNT, TEXT
// one of two_transpositions, largest_accepted, random_transpositions,
// largest_refused_at_end. Or computes the details of the largest accepted
// text's product as many times, after one analysis: TEXT details (every
// detail) or details_without_left_to_right.

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "algebra/permutation_details.h"
#include "algebra/product_reading.h"
#include "analysis/analysis.h"
#include "bench/bench_inputs.h"
#include "bench/null_view.h"

using namespace analysis;
using namespace algebra;

namespace {

// Keeps the details from being optimised away.
volatile std::size_t sink = 0;

}  // namespace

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
    const bool details = std::strcmp(argv[1], "details") == 0;
    if (details || std::strcmp(argv[1], "details_from_readings") == 0) {
        NullView view(LargestAcceptedInput());
        const Product product = *RunAnalysis(view);
        const ProductReadings readings = ReadProduct(product);
        for (int run = std::atoi(argv[2]); run > 0; --run) {
            const PermutationDetails computed = details ? ComputeDetails(product) : ComputeDetails(readings);
            sink = computed.CanonicalText.size();
        }
        return 0;
    }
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
