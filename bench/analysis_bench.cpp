// The time of one run of the analysis on its own, with a view that does
// nothing, and of the details computed from the product it gives.

#include <benchmark/benchmark.h>

#include <string>

#include "algebra/permutation_details.h"
#include "algebra/product_reading.h"
#include "analysis/analysis.h"
#include "bench/bench_inputs.h"
#include "bench/null_view.h"

using namespace analysis;
using namespace algebra;

namespace {

void Analyse(benchmark::State& state, const std::string& text)
{
    NullView view(text);
    for (auto _ : state)
        benchmark::DoNotOptimize(RunAnalysis(view));
}

BENCHMARK_CAPTURE(Analyse, two_transpositions, TwoTranspositionsInput());
BENCHMARK_CAPTURE(Analyse, largest_accepted, LargestAcceptedInput());
BENCHMARK_CAPTURE(Analyse, random_transpositions, RandomTranspositionsInput());
BENCHMARK_CAPTURE(Analyse, largest_refused_at_end, LargestRefusedInput());

// The product of text, analysed once before timing starts.
Product ProductOf(const std::string& text)
{
    NullView view(text);
    return *RunAnalysis(view);
}

// Every detail; the left-to-right reading runs the whole analysis again.
void Details(benchmark::State& state, const std::string& text)
{
    const Product product = ProductOf(text);
    for (auto _ : state)
        benchmark::DoNotOptimize(ComputeDetails(product));
}

// What the details window does when it is shown: the product was read
// both ways when it was accepted.
void DetailsFromReadings(benchmark::State& state, const std::string& text)
{
    const ProductReadings readings = ReadProduct(ProductOf(text));
    for (auto _ : state)
        benchmark::DoNotOptimize(ComputeDetails(readings));
}

void Power(benchmark::State& state, const std::string& text)
{
    const Permutation value = ComputeDetails(ProductOf(text)).Value;
    for (auto _ : state)
        benchmark::DoNotOptimize(PowerText(value, -999999999));
}

BENCHMARK_CAPTURE(Details, largest_accepted, LargestAcceptedInput());
BENCHMARK_CAPTURE(DetailsFromReadings, largest_accepted, LargestAcceptedInput());
BENCHMARK_CAPTURE(Power, largest_accepted, LargestAcceptedInput());

}  // namespace

BENCHMARK_MAIN();
