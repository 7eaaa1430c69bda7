// Evaluates one of the bench's benchmark benches a given number of times,
// for callgrind to count (bench/workbench_instructions).
// Usage: workbench_runs long_expression|eight_rows RUNS

#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/workbench_inputs.h"

using namespace workbench;

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: workbench_runs long_expression|eight_rows RUNS\n");
        return 2;
    }
    const std::string which = argv[1];
    const Bench bench = which == "long_expression" ? LongExpressionBench() : EightRowBench();
    const int runs = std::atoi(argv[2]);
    bool anyError = false;
    for (int run = 0; run < runs; ++run)
        anyError = EvaluateBench(bench).AnyError() || anyError;
    return anyError ? 1 : 0;
}
