// Verifica's speed: one check of the largest task, 30 factors over 30
// points, with 30 lines of steps; the answer wrong (every diagnosis tried,
// the first wrong element traced) or right.

#include <benchmark/benchmark.h>

#include "bench/verification_inputs.h"

namespace {

void CheckWrongAnswer(benchmark::State& state)
{
    const VerificationInput input = LargestCheck(false);
    for (auto _ : state)
        benchmark::DoNotOptimize(verification::CheckPermutation(input.Task, input.Setting));
}
BENCHMARK(CheckWrongAnswer)->Unit(benchmark::kMicrosecond);

void CheckRightAnswer(benchmark::State& state)
{
    const VerificationInput input = LargestCheck(true);
    for (auto _ : state)
        benchmark::DoNotOptimize(verification::CheckPermutation(input.Task, input.Setting));
}
BENCHMARK(CheckRightAnswer)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
