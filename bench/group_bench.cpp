// The group code's time: the order of S30, S100 and S256 from two
// generators, of A256, of S2 wr S128 on 256 points, of the cube's group
// from its 6 face turns, and everything the bench's group section shows
// for 8 generators on 48 points.

#include <benchmark/benchmark.h>

#include "bench/group_inputs.h"
#include "groups/order_explanation.h"
#include "groups/permutation_group.h"
#include "groups/recognition.h"

using namespace algebra;
using namespace groups;

namespace {

void Order(benchmark::State& state, const char* name)
{
    const std::vector<Permutation> generators = BenchGroups::Named(name);
    for (auto _ : state) {
        const PermutationGroup group(generators);
        benchmark::DoNotOptimize(group.Order());
    }
}
BENCHMARK_CAPTURE(Order, s30, "s30")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Order, cube, "cube")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Order, s100, "s100")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Order, s256, "s256")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Order, a256, "a256")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Order, wreath, "wreath")->Unit(benchmark::kMillisecond);

// The order, its explanation, the orbits, the name and one membership test.
void Section(benchmark::State& state)
{
    const std::vector<Permutation> generators = BenchGroups::EightOnCube();
    const Permutation probe = generators[4] * generators[5];
    for (auto _ : state) {
        const PermutationGroup group(generators);
        benchmark::DoNotOptimize(OrderExplanation(group));
        benchmark::DoNotOptimize(group.Orbits());
        benchmark::DoNotOptimize(group.IsTransitive());
        benchmark::DoNotOptimize(Recognise(group));
        benchmark::DoNotOptimize(group.Contains(probe));
    }
}
BENCHMARK(Section)->Name("Section/eight_on_cube")->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
