// The exercises' speed: a sheet of 100 exercises of every kind at level 3,
// in JSON, in S_6 and in S_12; and one exercise of each kind alone, as
// practice makes them.

#include <benchmark/benchmark.h>

#include "exercises/sheet.h"
#include "exercises/sheet_output.h"

using namespace exercises;

namespace {

void HundredExercisesInJson(benchmark::State& state)
{
    const Options options{
        .Count = 100, .Degree = static_cast<std::int32_t>(state.range(0)), .Level = 3, .Seed = 1};
    std::uint64_t seed = 1;
    for (auto _ : state) {
        Options seeded = options;
        seeded.Seed = seed++;
        benchmark::DoNotOptimize(WriteSheet(seeded, Format::Json));
    }
}
BENCHMARK(HundredExercisesInJson)->Arg(6)->Arg(12)->Unit(benchmark::kMillisecond);

void OneExercise(benchmark::State& state)
{
    const Kind kind = AllKinds[static_cast<std::size_t>(state.range(0))];
    state.SetLabel(std::string(KindName(kind)));
    const Options options{.Count = 1, .Kinds = {kind}, .Degree = 12, .Level = 3, .Seed = 1};
    std::size_t number = 1;
    for (auto _ : state)
        benchmark::DoNotOptimize(MakeExercise(options, number++));
}
BENCHMARK(OneExercise)->DenseRange(0, AllKinds.size() - 1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
