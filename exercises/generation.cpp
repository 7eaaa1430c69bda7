/*
 * Draws random permutations from the context's stream and writes out products step by step for the
 * kinds' generators. The draws go through RandomPoints, whose result serves either as the points
 * of cycles or as a full list of images, and the text shown travels with the value in a Written.
 * Times and ProductSteps must get the same convention, or the worked steps would end in another
 * permutation than the answer. The draws share one stream, so adding or moving one changes those
 * after it.
 */
#include "exercises/generation.h"

#include <algorithm>
#include <numeric>

#include "algebra/permutation_text.h"
#include "algebra/result_capture.h"
#include "analysis/analysis.h"
#include "base/contract.h"

namespace exercises {

using algebra::Permutation;
using Index = Permutation::Index;

// The points are indices from 0, which become names only in CycleText. For degree 5 and count 2,
// the first place swaps with one of all five and the second with one of the remaining four, so no
// point comes twice. A count equal to the degree gives a full shuffle.
std::vector<Index> RandomPoints(Context& context, std::size_t count)
{
    CICLOMASTRO_EXPECT(count <= static_cast<std::size_t>(context.Degree), "more points than S_n has");
    std::vector<Index> points(static_cast<std::size_t>(context.Degree));
    std::iota(points.begin(), points.end(), Index{0});
    // A partial Fisher–Yates: the first count places are a random choice
    // in random order.
    for (std::size_t i = 0; i < count; ++i)
        std::swap(points[i], points[i + context.Random.Below(points.size() - i)]);
    points.resize(count);
    return points;
}

std::string CycleText(const Context& context, const std::vector<Index>& cycle)
{
    std::string text = "(";
    for (std::size_t i = 0; i < cycle.size(); ++i) {
        if (i > 0)
            text.push_back(' ');
        text.append(context.Points->Name(cycle[i]));
    }
    return text + ")";
}

namespace {

// The cycles must not share a point, as the result is dereferenced unchecked. The callers ensure
// it by cutting them from a single RandomPoints draw.
Permutation OfCycles(const Context& context, const std::vector<std::vector<Index>>& cycles)
{
    algebra::CycleList list;
    for (const auto& cycle : cycles) {
        list.Open();
        for (const Index point : cycle)
            list.Push(point);
    }
    return *Permutation::FromCycles(context.Points, list);
}

// The cycles of p of two or more points, each from its least point.
std::vector<std::vector<Index>> MovingCycles(const Permutation& p)
{
    std::vector<std::vector<Index>> cycles;
    for (const auto cycle : p.Cycles())
        if (cycle.size() >= 2)
            cycles.emplace_back(cycle.begin(), cycle.end());
    return cycles;
}

}  // namespace

// The text starts at the first point drawn and not at the least, so it need not be in the
// textbooks' form.
Written RandomCycle(Context& context, std::size_t length)
{
    const std::vector<Index> cycle = RandomPoints(context, length);
    return {OfCycles(context, {cycle}), CycleText(context, cycle)};
}

Written RandomDisjoint(Context& context)
{
    const auto n = static_cast<std::size_t>(context.Degree);
    if (context.Level == 1) {
        // One cycle, or two side by side, on at most five points.
        const std::size_t moved = std::min<std::size_t>(n, 5);
        // The degree must be at least 2 for this range to hold anything. With five points, first =
        // 2 leaves room for a second cycle of 2 or 3, first = 3 for one of 2, and first = 4 for
        // none.
        const std::size_t first =
            context.Random.Between(2, static_cast<std::int64_t>(std::min<std::size_t>(moved, 4)));
        std::size_t second = 0;
        if (moved - first >= 2 && context.Random.Chance(1, 2))
            second = context.Random.Between(2, static_cast<std::int64_t>(moved - first));
        // One draw serves both cycles, which keeps them disjoint. The points come from all of
        // 1..n, so in S_8 the cycles may well use 7 and 8.
        const std::vector<Index> points = RandomPoints(context, first + second);
        std::vector<std::vector<Index>> cycles = {{points.begin(), points.begin() + first}};
        if (second > 0)
            cycles.emplace_back(points.begin() + first, points.end());
        const Permutation value = OfCycles(context, cycles);
        return {value, Textbook(value)};
    }
    const Permutation value = RandomElement(context);
    if (context.Level == 2)
        return {value, Textbook(value)};
    std::vector<std::vector<Index>> cycles = MovingCycles(value);
    // Disjoint cycles commute and a cycle may start at any of its points, so neither the shuffle
    // nor the rotation changes the permutation: (1 2 3)(4 5) may be written (5 4)(2 3 1).
    context.Random.Shuffle(cycles);
    std::string text;
    for (auto& cycle : cycles) {
        std::rotate(cycle.begin(), cycle.begin() + context.Random.Below(cycle.size()), cycle.end());
        text += CycleText(context, cycle);
    }
    return {value, text};
}

// A shuffled list of all points is read as the images. Throwing away the identity and drawing
// again leaves the others equally likely, but the loop can end only for a degree of at least 2,
// since S_1 has nothing else.
Permutation RandomElement(Context& context)
{
    for (;;) {
        std::vector<Index> images = RandomPoints(context, static_cast<std::size_t>(context.Degree));
        Permutation p = *Permutation::FromImages(context.Points, std::move(images));
        if (!p.IsIdentity())
            return p;
    }
}

std::string Textbook(const Permutation& p)
{
    return algebra::CanonicalText(p);
}

// Compose(a, b) applies b first, so left to right swaps the arguments. For (1 2) times (2 3) the
// result is (1 2 3) read right to left and (1 3 2) read left to right.
Permutation Times(const Context& context, const Permutation& a, const Permutation& b)
{
    return context.Convention == Permutation::Reading::RightToLeft ? Compose(a, b) : Compose(b, a);
}

std::vector<std::string> CyclesOf(const std::string& text)
{
    std::vector<std::string> cycles;
    std::size_t start = 0;
    while ((start = text.find('(', start)) != std::string::npos) {
        const std::size_t end = text.find(')', start);
        CICLOMASTRO_EXPECT(end != std::string::npos, "a cycle left open");
        // Only a pair with something between the parentheses counts, which is how the identity
        // "()" yields no cycle.
        if (end > start + 1)
            cycles.push_back(text.substr(start, end - start + 1));
        start = end + 1;
    }
    return cycles;
}

RichText ConventionSentence(Permutation::Reading convention)
{
    return convention == Permutation::Reading::RightToLeft
               ? RichText(
                     "I prodotti si leggono da destra a sinistra: agisce per primo il fattore più a destra.")
               : RichText("I prodotti si leggono da sinistra a destra: agisce per primo il fattore più a "
                          "sinistra.");
}

std::vector<Block> ProductSteps(const std::vector<std::string>& cycles, Permutation::Reading convention)
{
    std::vector<Block> blocks;
    std::string written;
    for (const std::string& cycle : cycles)
        written += cycle;
    // Without cycles there is nothing to analyse, so the identity gets a sentence of its own.
    if (cycles.empty()) {
        blocks.push_back(
            Paragraph(RichText("Il prodotto non ha cicli: è l'identità ") << Cycles("()") << "."));
        return blocks;
    }
    std::string read = written;
    if (convention == Permutation::Reading::RightToLeft) {
        blocks.push_back(Paragraph(RichText("Agisce per primo il ciclo più a destra.")));
    } else {
        // Only the order of the cycles is turned round, not the points inside them: (1 2)(2 3)
        // becomes (2 3)(1 2). The analysis below reads right to left, so this gives the product
        // meant by the left to right reading.
        read.clear();
        for (auto cycle = cycles.rbegin(); cycle != cycles.rend(); ++cycle)
            read += *cycle;
        blocks.push_back(
            Paragraph(RichText("Agisce per primo il ciclo più a sinistra: è lo stesso prodotto di ")
                      << Cycles(read) << ", i cicli in ordine inverso letti da destra a sinistra."));
    }
    // RunAnalysis fills the capture, so Steps and DisjointText can be read only after it. The
    // returned product serves just for the check that the text was accepted.
    algebra::ResultCapture capture(read);
    [[maybe_unused]] const std::optional<analysis::Product> product = analysis::RunAnalysis(capture);
    CICLOMASTRO_EXPECT(product.has_value(), "a generated product the analysis refuses");
    blocks.push_back(
        Paragraph(RichText("Passaggi: per ogni elemento, l'elemento come entra in ciascun ciclo e "
                           "come ne esce, dal ciclo che agisce per primo; dopo > l'elemento e la "
                           "sua immagine.")));
    blocks.push_back(Lines(capture.Steps));
    // Spaces at the end are cut so that the full stop follows the last cycle directly.
    std::string disjoint = capture.DisjointText;
    while (!disjoint.empty() && disjoint.back() == ' ')
        disjoint.pop_back();
    blocks.push_back(Paragraph(RichText("Cicli disgiunti: ") << Cycles(disjoint) << "."));
    return blocks;
}

}  // namespace exercises
