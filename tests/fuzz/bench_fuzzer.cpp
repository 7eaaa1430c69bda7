// Feeds arbitrary bytes to the bench: as a bench file, and as a bench whose
// lines are its entries. Checks what must hold for any bench: each entry
// answered or refused, never both; refusals inside their field; every
// value on its answer's points, some of the bench's with 1..n among them;
// every conjugator conjugating, every solution solving its equation, every
// listed root's power giving q, as many roots listed as counted up to the
// limit, and on few points as many counted as there are; the group of the
// rows, on few points, with its order the product of its chain, one
// membership per expression, its listed elements as many as its order and
// its classes' sizes adding up to it; a bench file written back reading as
// the same bench. Any violation aborts, which the fuzzer
// reports as a finding. LeakSanitizer, in the clang build, finds what a run
// leaves behind.
//
// libFuzzer drives it in the clang build; replay_main.cpp feeds it the
// committed seeds in the other builds.

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "algebra/natural_order.h"
#include "workbench/bench.h"
#include "workbench/bench_file.h"
#include "workbench/bench_group.h"
#include "workbench/notation_value.h"

using namespace algebra;
using namespace workbench;

namespace {

void Require(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "bench_fuzzer: %s\n", what);
        std::abort();
    }
}

template <typename Result> void CheckAnswered(const Result& result, const std::string& field)
{
    if (!result)
        Require(result.Error().Position <= field.size() && !result.Error().Message.empty(),
                "a refusal says why, inside its field");
}

// Points enough for the groups exercises use, few enough that no input's
// group (its elements and Cayley table up to 120) takes long.
constexpr std::size_t MaxGroupPoints = 16;

void CheckGroup(const Bench& bench, const BenchResults& results)
{
    if (bench.Rows.empty() || results.Points->Size() > MaxGroupPoints)
        return;
    const BenchGroup group = EvaluateBenchGroup(bench, results, GeneratorNames(bench));
    base::Integer product = 1;
    for (const std::uint64_t length : group.OrbitLengths)
        product *= length;
    Require(base::DecimalText(product) == group.Order && group.Base.size() == group.OrbitLengths.size(),
            "the order is the product of the chain");
    Require(group.Membership.size() == bench.Expressions.size(), "one membership per expression");
    if (!group.Elements.empty()) {
        Require(std::to_string(group.Elements.size()) == group.Order && group.Elements.front() == "()",
                "the listed elements are as many as the order, the identity first");
        Require(group.Table && group.Table->size() == group.Elements.size(),
                "a Cayley table for every element");
        Require(group.Name && group.Name->Order == group.Elements.size(),
                "a listed group has its name's data");
        std::size_t sizes = 0;
        for (const groups::ConjugacyClass& found : group.Classes)
            sizes += found.Size;
        Require(sizes == group.Elements.size() && group.Classes.front().Size == 1 &&
                    group.Elements[group.Classes.front().Representative] == "()",
                "the classes' sizes add up to |G|, the identity's first");
    } else {
        Require(base::Integer(group.Order) > MaxListedGroupOrder, "only a large group goes unlisted");
    }
}

// The number of x of q's points with x^k = q, by trying each.
std::uint64_t RootsByTrial(const Permutation& q, std::int64_t k)
{
    std::vector<Permutation::Index> images(q.Size());
    for (Permutation::Index point = 0; point < images.size(); ++point)
        images[point] = point;
    std::uint64_t count = 0;
    do
        count += Permutation::FromImages(q.Points(), images)->Power(k) == q;
    while (std::next_permutation(images.begin(), images.end()));
    return count;
}

// Points few enough to try every permutation of them.
constexpr std::size_t MaxTrialPoints = 6;

void Check(const Bench& bench)
{
    const BenchResults results = EvaluateBench(bench);
    Require(results.Points->Size() <= MaxBenchPoints, "at most 256 points");
    const SharedPoints degree = DegreePoints(bench.Degree);
    const auto onPoints = [&](const BenchValue& value) {
        const PointSet& points = *value.Points();
        const std::vector<std::string> names = points.Names();
        Require(std::is_sorted(names.begin(), names.end(), NaturallyBefore),
                "an answer's points in natural order");
        for (const std::string& name : names)
            Require(results.Points->Find(name).has_value(), "an answer's points are the bench's");
        for (const std::string& name : degree->Names())
            Require(points.Find(name).has_value(), "1..n among every answer's points");
    };
    for (std::size_t i = 0; i < bench.Rows.size(); ++i) {
        const RowResult& row = results.Rows[i];
        CheckAnswered(row, !row && row.Error().Field == field::Name ? bench.Rows[i].Name
                                                                    : bench.Rows[i].Definition);
        if (row)
            onPoints(*row);
    }
    for (std::size_t i = 0; i < bench.Expressions.size(); ++i) {
        CheckAnswered(results.Expressions[i], bench.Expressions[i]);
        if (results.Expressions[i])
            onPoints(*results.Expressions[i]);
    }
    for (std::size_t i = 0; i < bench.Conjugacy.size(); ++i) {
        const ConjugacyResult& pair = results.Conjugacy[i];
        const ConjugacyPair& fields = bench.Conjugacy[i];
        CheckAnswered(pair, !pair && pair.Error().Field == field::X ? fields.X : fields.Y);
        if (!pair)
            continue;
        onPoints(pair->X);
        Require(pair->X.Points() == pair->Points && pair->Y.Points() == pair->Points,
                "x and y on the pair's points");
        if (!pair->Conjugate)
            continue;
        const Permutation& sigma = pair->Conjugator->Value;
        Require(sigma.Points() == pair->Points, "the conjugator on the pair's points");
        Require(ProductIn(bench.Reading, ProductIn(bench.Reading, sigma, pair->X.Value), sigma.Inverse()) ==
                    pair->Y.Value,
                "the conjugator conjugates");
    }
    for (std::size_t i = 0; i < bench.Equations.size(); ++i) {
        const EquationResult& solved = results.Equations[i];
        if (!solved)
            continue;
        const EquationAnswer& result = *solved;
        Require(result.Solution.has_value() != !result.Reason.empty(), "a solution or a reason");
        Require(result.Solutions.size() == std::min<base::Integer>(result.Count, MaxListedRoots) &&
                    (result.Solutions.empty() ||
                     result.Solutions.front().CanonicalText == result.Solution->CanonicalText),
                "as many solutions listed as counted, up to the limit, the first one the solution");
        for (const BenchValue& solution : result.Solutions)
            Require(solution.Points() == result.Points, "the solutions on the equation's points");
        if (bench.Equations[i].Kind != BenchEquation::Kind::Root)
            continue;
        // q's value: the same bench with q as its only expression, on the
        // same points, which are already in it.
        Bench alone = bench;
        alone.Expressions = {bench.Equations[i].Q};
        const BenchResults again = EvaluateBench(alone);
        Require(again.Expressions[0].Ok(), "q evaluates again");
        const Permutation& q = again.Expressions[0]->Value;
        Require(q.Points()->Names() == result.Points->Names(), "q alone on the equation's points");
        for (const BenchValue& root : result.Solutions)
            Require(root.Value.Power(bench.Equations[i].K) == q, "every root's power is q");
        if (q.Size() <= MaxTrialPoints)
            Require(result.Count == RootsByTrial(q, bench.Equations[i].K),
                    "the roots counted are all there are");
    }
    CheckGroup(bench, results);
}

// Splits at the first '|', or gives "" for the second part.
std::pair<std::string, std::string> Split(std::string_view line)
{
    const std::size_t bar = line.find('|');
    if (bar == std::string_view::npos)
        return {std::string(line), ""};
    return {std::string(line.substr(0, bar)), std::string(line.substr(bar + 1))};
}

// One entry per line, its kind from its first byte: r "name|definition",
// e expression, c "x|y", p "p|r|q", k "k|q"; any other line an expression.
// The first byte of the input picks the reading and the degree.
Bench LinesBench(std::string_view input)
{
    Bench bench;
    if (!input.empty()) {
        const auto first = static_cast<unsigned char>(input[0]);
        bench.Reading = first & 1 ? Permutation::Reading::LeftToRight : Permutation::Reading::RightToLeft;
        bench.Degree = (first >> 1) % 12;
        input.remove_prefix(1);
    }
    while (!input.empty()) {
        const std::size_t end = std::min(input.find('\n'), input.size());
        std::string_view line = input.substr(0, end);
        input.remove_prefix(std::min(end + 1, input.size()));
        const char kind = line.empty() ? 'e' : line[0];
        if (!line.empty() && (kind == 'r' || kind == 'e' || kind == 'c' || kind == 'p' || kind == 'k'))
            line.remove_prefix(1);
        auto [left, right] = Split(line);
        if (kind == 'r') {
            bench.Rows.push_back({left, right});
        } else if (kind == 'c') {
            bench.Conjugacy.push_back({left, right});
        } else if (kind == 'p') {
            auto [r, q] = Split(right);
            bench.Equations.push_back(
                {.Kind = BenchEquation::Kind::Product, .P = left, .R = r, .Q = q, .K = 1});
        } else if (kind == 'k') {
            std::int64_t k = 0;
            std::from_chars(left.data(), left.data() + left.size(), k);
            bench.Equations.push_back(
                {.Kind = BenchEquation::Kind::Root, .P = "", .R = "", .Q = right, .K = k});
        } else {
            bench.Expressions.push_back(std::string(line));
        }
    }
    return bench;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);

    const auto parsed = ParseNotation(input);
    if (!parsed)
        Require(parsed.Error().Position <= input.size() && !parsed.Error().Message.empty(),
                "a parse error says why, inside");

    const auto file = ReadBenchFile(input);
    if (file) {
        const Bench* bench = &*file;
        Check(*bench);
        const auto again = ReadBenchFile(BenchFileText(*bench));
        Require(again.Ok(), "a written bench file reads");
        // Text that was not UTF-8 is written as U+FFFD: compare the shape.
        const Bench& read = *again;
        Require(read.Rows.size() == bench->Rows.size() && read.Equations.size() == bench->Equations.size() &&
                    read.Reading == bench->Reading && read.Degree == bench->Degree,
                "a written bench file reads as the same bench");
    } else {
        const base::Fault& error = file.Error();
        Require(error.Line >= 1 && !error.Message.empty(), "a file error names a line and a problem");
    }

    Check(LinesBench(input));
    return 0;
}
