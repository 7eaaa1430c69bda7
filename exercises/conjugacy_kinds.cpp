// The exercises on conjugation: coniugato (σxσ⁻¹) and coniugante (find σ).

#include <algorithm>

#include "algebra/permutation_details.h"
#include "exercises/generation.h"
#include "groups/permutation_group.h"
#include "workbench/conjugacy.h"

namespace exercises {

using algebra::Permutation;
using Index = Permutation::Index;

namespace {

// Builds two exercises on conjugation, each with its question, its answer and a worked
// explanation. One gives σ and x and asks for σxσ⁻¹, which the working gets by relabelling the
// points of x; the other gives x and a conjugate y and asks for some σ, and it also lists the
// other accepted answers, found through the centraliser of x. In both, the context's reading
// convention decides whether σ or σ⁻¹ does the relabelling, so the products, the explanation and
// the accepted list must all follow the same convention.
constexpr auto RightToLeft = Permutation::Reading::RightToLeft;

// The formula is the same under both conventions; only the order in which its factors act changes,
// and the working explains that.
Span ConjugateFormula()
{
    return Formula("σxσ⁻¹", "\\sigma x \\sigma^{-1}");
}

// x with each point i written as relabel(i).
std::string Relabelled(const Permutation& x, const Permutation& relabel)
{
    std::string text;
    for (const auto cycle : x.Cycles()) {
        // Fixed points are left out, as usual in cycle notation, so the identity leaves the text
        // empty and is written "()" at the end.
        if (cycle.size() < 2)
            continue;
        text += "(";
        for (std::size_t i = 0; i < cycle.size(); ++i)
            text += (i > 0 ? " " : "") + std::string(x.Name(relabel.Image(cycle[i])));
        text += ")";
    }
    return text.empty() ? "()" : text;
}

// The centraliser of x in S_n: each cycle turned, and each cycle swapped
// with the next of the same length, generate it.
groups::PermutationGroup Centraliser(const Context& context, const Permutation& x)
{
    std::vector<Permutation> generators;
    // Fixed points are kept here, unlike in Relabelled: two of them can be swapped, which also
    // commutes with x.
    std::vector<std::vector<Index>> cycles;
    for (const auto cycle : x.Cycles())
        cycles.emplace_back(cycle.begin(), cycle.end());
    // Sorting brings cycles of equal length together, so comparing each with its successor is
    // enough: swaps of neighbours generate every rearrangement within a length. For x = (1 2)(3 4)
    // in S_4 the generators are (1 2), (3 4) and (1 3)(2 4), a group of order 8.
    std::stable_sort(cycles.begin(), cycles.end(),
                     [](const auto& a, const auto& b) { return a.size() < b.size(); });
    for (std::size_t c = 0; c < cycles.size(); ++c) {
        if (cycles[c].size() >= 2) {
            algebra::CycleList turn;
            turn.Open();
            for (const Index point : cycles[c])
                turn.Push(point);
            generators.push_back(*Permutation::FromCycles(context.Points, turn));
        }
        if (c + 1 < cycles.size() && cycles[c + 1].size() == cycles[c].size()) {
            algebra::CycleList swap;
            // Points at the same position in the two cycles are exchanged. The swap commutes with
            // x because x moves both one position along.
            for (std::size_t i = 0; i < cycles[c].size(); ++i) {
                swap.Open();
                swap.Push(cycles[c][i]);
                swap.Push(cycles[c + 1][i]);
            }
            generators.push_back(*Permutation::FromCycles(context.Points, swap));
        }
    }
    return groups::PermutationGroup(generators, context.Points);
}

}  // namespace

Exercise MakeConjugate(Context& context)
{
    const Written x = RandomDisjoint(context);
    const Permutation sigma = RandomElement(context);
    // With σ = (1 4 2) and x = (1 3), right to left gives (4 3), since σ(1) = 4; left to right
    // gives (2 3), since σ⁻¹(1) = 2.
    const Permutation y = Times(context, Times(context, sigma, x.Value), sigma.Inverse());
    const bool rightToLeft = context.Convention == RightToLeft;
    // Read right to left σxσ⁻¹ writes x with σ(i) for i; left to right,
    // σ acts first and σ⁻¹ last, so with σ⁻¹(i) for i.
    const Permutation relabel = rightToLeft ? sigma : sigma.Inverse();

    Exercise exercise;
    exercise.Kind = Kind::Conjugate;
    exercise.Text = RichText("Calcola ")
                    << ConjugateFormula() << " per " << Named("σ", "\\sigma", Textbook(sigma)) << " e "
                    << Named("x", "x", x.Text) << ".";
    exercise.Data = {{"sigma", Textbook(sigma)}, {"x", x.Text}};
    exercise.Answer = Textbook(y);
    std::vector<std::string> top;
    std::vector<std::string> bottom;
    // Points that relabel fixes are listed too, so both rows have one entry per point.
    for (Index point = 0; point < relabel.Size(); ++point) {
        top.emplace_back(relabel.Name(point));
        bottom.emplace_back(relabel.Name(relabel.Image(point)));
    }
    const algebra::AlignedRows rows = algebra::TwoLineRows(top, bottom);
    if (rightToLeft) {
        exercise.Working.push_back(Paragraph(
            RichText("Letto da destra a sinistra, ")
            << ConjugateFormula() << " manda σ(i) in σ(x(i)): si ottiene scrivendo x con ogni elemento i "
            << "sostituito da σ(i). Gli elementi sopra le loro immagini mediante σ:"));
    } else {
        exercise.Working.push_back(Paragraph(
            RichText("Letto da sinistra a destra, in ")
            << ConjugateFormula() << " agisce prima σ, poi x, poi σ⁻¹: manda σ⁻¹(i) in σ⁻¹(x(i)), quindi si "
            << "ottiene scrivendo x con ogni elemento i sostituito da σ⁻¹(i). Gli elementi sopra le loro "
               "immagini mediante "
            << Formula("σ⁻¹", "\\sigma^{-1}") << ":"));
    }
    exercise.Working.push_back(Lines({rows.Top, rows.Bottom}));
    // The relabelled cycles keep the order and starting points they had in x, so the text may
    // differ from the canonical form of y; the working shows both.
    exercise.Working.push_back(Paragraph(
        RichText("x nella forma canonica è ")
        << Cycles(Textbook(x.Value)) << "; sostituendo si ottiene " << Cycles(Relabelled(x.Value, relabel))
        << ", cioè nella forma canonica "
        << Formula("σxσ⁻¹ = " + Textbook(y), "\\sigma x \\sigma^{-1} = " + LatexCycles(Textbook(y))) << "."));
    return exercise;
}

Exercise MakeConjugator(Context& context)
{
    // x is drawn again until its conjugators, as many as its centraliser's
    // elements, can all be listed; an n-cycle, whose centraliser has n
    // elements, when none of the draws can.
    std::optional<Written> x;
    // Doubles as the loop's success flag. It is set only for the x just drawn, so on leaving the
    // loop the two belong together; the fallback below replaces both.
    std::optional<groups::PermutationGroup> centraliser;
    for (int attempt = 0; attempt < 64 && !centraliser; ++attempt) {
        x = RandomDisjoint(context);
        groups::PermutationGroup group = Centraliser(context, x->Value);
        if (group.Order() <= MaxListedAnswers)
            centraliser = std::move(group);
    }
    if (!centraliser) {
        std::vector<Index> all(static_cast<std::size_t>(context.Degree));
        for (Index point = 0; point < all.size(); ++point)
            all[point] = point;
        algebra::CycleList cycle;
        cycle.Open();
        for (const Index point : all)
            cycle.Push(point);
        // The fallback is one cycle through all the points, whose only generator is its own turn.
        // It isn't compared with MaxListedAnswers, so the listing below relies on the degree
        // staying within that limit.
        const Permutation value = *Permutation::FromCycles(context.Points, cycle);
        x = Written{value, Textbook(value)};
        centraliser.emplace(Centraliser(context, value));
    }
    // tau only guarantees that y is a conjugate of x. The answer shown comes from FindConjugator
    // instead, because its two aligned rows are what the working explains.
    const Permutation tau = RandomElement(context);
    const Permutation y = Times(context, Times(context, tau, x->Value), tau.Inverse());
    const std::optional<workbench::Conjugation> conjugation =
        workbench::FindConjugator(x->Value, y, context.Convention);
    CICLOMASTRO_EXPECT(conjugation.has_value(), "conjugates without a conjugator");
    const std::string n = std::to_string(context.Degree);

    Exercise exercise;
    exercise.Kind = Kind::Conjugator;
    exercise.Text = RichText("Trova una permutazione ")
                    << Formula("σ ∈ S" + n, "\\sigma \\in S_{" + n + "}") << " tale che "
                    << Formula("σxσ⁻¹ = y", "\\sigma x \\sigma^{-1} = y") << ", dove "
                    << Named("x", "x", x->Text) << " e " << Named("y", "y", Textbook(y)) << ".";
    exercise.Data = {{"x", x->Text}, {"y", Textbook(y)}, {"grado", std::int64_t{context.Degree}}};
    exercise.Answer = Textbook(conjugation->Conjugator);
    const bool rightToLeft = context.Convention == RightToLeft;
    const std::optional<std::vector<Permutation>> commuting = centraliser->Elements(MaxListedAnswers);
    // Right to left, (σc)x(σc)⁻¹ = σ(cxc⁻¹)σ⁻¹ = y. Different c give different products, so no
    // answer repeats, and the identity gives exercise.Answer itself. With x = (1 2)(3 4) in S_4
    // there are 8 answers.
    for (const Permutation& c : *commuting) {
        // Read right to left σ∘c, read left to right c∘σ (as functions)
        // conjugates x to y as σ does, c commuting with x.
        const Permutation other =
            rightToLeft ? Compose(conjugation->Conjugator, c) : Compose(c, conjugation->Conjugator);
        exercise.Accepted.push_back(Textbook(other));
    }
    // Makes the list's order independent of the order in which the group yields its elements.
    std::sort(exercise.Accepted.begin(), exercise.Accepted.end());
    std::vector<std::int32_t> type;
    for (const std::uint32_t length : x->Value.CycleLengths())
        type.push_back(static_cast<std::int32_t>(length));
    // Longest first, so lengths 1, 3, 2 become 3, 2, 1.
    std::sort(type.begin(), type.end(), std::greater<>());
    const algebra::AlignedRows rows = algebra::TwoLineRows(conjugation->Top, conjugation->Bottom);
    exercise.Working.push_back(Paragraph(
        RichText("x e y hanno lo stesso tipo ciclico ")
        << Cycles(algebra::CycleTypeText(type))
        << ", quindi sono coniugate. Si scrivono i cicli di x, quelli di un solo elemento compresi, dal più "
           "lungo, sopra i cicli di y della stessa lunghezza:"));
    exercise.Working.push_back(Lines({rows.Top, rows.Bottom}));
    // With 1 2 3 4 above 2 4 3 1, σ sends 1 to 2 read right to left, but 2 to 1 read left to
    // right.
    exercise.Working.push_back(Paragraph(
        RichText(rightToLeft
                     ? "Letto da destra a sinistra, σxσ⁻¹ = y quando σ manda ogni elemento della riga "
                       "di sopra in quello sotto di esso: "
                     : "Letto da sinistra a destra, σxσ⁻¹ = y quando σ manda ogni elemento della riga "
                       "di sotto in quello sopra di esso: ")
        << Named("σ", "\\sigma", Textbook(conjugation->Conjugator)) << "."));
    // The number quoted is the centraliser's order, which is also the number of accepted answers.
    exercise.Working.push_back(Paragraph(
        RichText(
            "Ogni altro allineamento, ruotando un ciclo o scambiando due cicli della stessa lunghezza, dà "
            "un'altra soluzione: sono tante quanti gli elementi del centralizzante di x, ")
        << Number(base::DecimalText(centraliser->Order())) << "."));
    return exercise;
}

}  // namespace exercises
