// The exercises on equations and commutators: equazione (p·x·r = q),
// radice (x^k = q) and commutatore (a⁻¹b⁻¹ab).

#include <algorithm>
#include <map>
#include <numeric>

#include "exercises/generation.h"
#include "exercises/roots.h"
#include "workbench/equations.h"

namespace exercises {

using algebra::Permutation;

namespace {

// The span shows the inverse in the textbooks' form, so its cycles need not look like the given
// ones read backwards: (1 2 3) reversed is (3 2 1), which is the same cycle as (1 3 2).
Span Inverse(std::string_view plainName, std::string_view latexName, const Permutation& value)
{
    return Named(std::string(plainName) + "⁻¹", std::string(latexName) + "^{-1}", Textbook(value.Inverse()));
}

// Splits text into its cycles and adds them at the end, so calling it factor by factor keeps the
// order in which the product is written. A factor "()" adds nothing, since CyclesOf drops it.
void Append(std::vector<std::string>& cycles, const std::string& text)
{
    const std::vector<std::string> more = CyclesOf(text);
    cycles.insert(cycles.end(), more.begin(), more.end());
}

}  // namespace

// Draws p, r and q freely and then solves for x, which works for any three permutations and gives
// exactly one solution, so no draw has to be rejected. The stream yields p, r, q in that order,
// and swapping the draws would change the exercise a given stream produces.
Exercise MakeEquation(Context& context)
{
    const Written p = RandomDisjoint(context);
    const Written r = RandomDisjoint(context);
    const Written q = RandomDisjoint(context);
    // Times takes its factors in written order and applies the convention itself, so this one line
    // is p⁻¹·q·r⁻¹ under both readings. Read right to left with p = (1 2), q = (1 2 3) and r = (1
    // 3), it sends 1 to 3, to 1, to 2, and gives x = (1 2 3).
    const Permutation x = Times(context, Times(context, p.Value.Inverse(), q.Value), r.Value.Inverse());
    const std::string n = std::to_string(context.Degree);

    Exercise exercise;
    exercise.Kind = Kind::Equation;
    exercise.Text = RichText("Risolvi in ")
                    << Formula("S" + n, "S_{" + n + "}") << " l'equazione "
                    << Formula("p·x·r = q", "p\\,x\\,r = q") << ", dove " << Named("p", "p", p.Text) << ", "
                    << Named("r", "r", r.Text) << " e " << Named("q", "q", q.Text) << ".";
    exercise.Data = {{"p", p.Text}, {"r", r.Text}, {"q", q.Text}};
    exercise.Answer = Textbook(x);
    exercise.Working.push_back(Paragraph(
        RichText("Moltiplicando a sinistra per ")
        << Formula("p⁻¹", "p^{-1}") << " e a destra per " << Formula("r⁻¹", "r^{-1}") << " si ha "
        << Formula("x = p⁻¹·q·r⁻¹", "x = p^{-1}\\,q\\,r^{-1}") << ", con " << Inverse("p", "p", p.Value)
        << " e " << Inverse("r", "r", r.Value) << " (ogni ciclo scritto al contrario)."));
    // The cycles of p⁻¹, q and r⁻¹ go in as the formula for x writes them, so the steps end in the
    // same permutation as the answer. q keeps the text the exercise shows, while the two inverses
    // have only their textbook form.
    std::vector<std::string> cycles;
    Append(cycles, Textbook(p.Value.Inverse()));
    Append(cycles, q.Text);
    Append(cycles, Textbook(r.Value.Inverse()));
    // The list stays in written order for either convention, because ProductSteps does the
    // reversing for left to right. Reversing it here as well would cancel that out.
    const std::vector<Block> steps = ProductSteps(cycles, context.Convention);
    exercise.Working.insert(exercise.Working.end(), steps.begin(), steps.end());
    exercise.Working.push_back(Paragraph(RichText("Quindi ") << Named("x", "x", Textbook(x)) << "."));
    return exercise;
}

// Looks for a q with few enough k-th roots, lists them as the answer, and explains them by
// grouping the cycles of q by length. The explanation has two endings, one for an empty list of
// solutions and one that counts and lists them.
Exercise MakeRoot(Context& context)
{
    const std::int64_t k = context.Level == 1   ? 2
                           : context.Level == 2 ? context.Random.Between(2, 3)
                                                : context.Random.Between(2, 6);
    // q is drawn again until its roots can all be listed: a power of a
    // random x two times in three, so that most have a root, any
    // permutation otherwise; the n-cycle, with one root or none, when
    // every draw has too many.
    std::optional<Permutation> q;
    std::optional<Roots> roots;
    // The loop ends at the first q whose roots were listed in full. A q without any root is
    // accepted as well and leads to the ending that gives a reason instead of a list.
    for (int attempt = 0; attempt < 64 && !roots; ++attempt) {
        // x is drawn before the choice between its power and a free element, so an attempt takes
        // it from the stream even when it goes unused.
        const Permutation x = RandomDisjoint(context).Value;
        Permutation candidate = context.Random.Chance(2, 3) ? x.Power(k) : RandomElement(context);
        // A power can collapse to the identity, as (1 2) does for k = 2. Such a candidate is
        // dropped, but its attempt still counts towards the 64.
        if (candidate.IsIdentity())
            continue;
        Roots found = RootsOf(candidate, k, MaxListedAnswers);
        if (!found.More) {
            q = std::move(candidate);
            roots = std::move(found);
        }
    }
    if (!roots) {
        // Sends each index to the next and the last to the first: for degree 4 the images are 1,
        // 2, 3, 0, the cycle (1 2 3 4). Its roots are among its own powers, so there is one when k
        // and n have no common factor and none otherwise. For n = 4, k = 3 gives the cube of q,
        // since 3·3 leaves 1 modulo 4, and k = 2 gives nothing.
        std::vector<Permutation::Index> images(static_cast<std::size_t>(context.Degree));
        for (std::size_t i = 0; i < images.size(); ++i)
            images[i] = static_cast<Permutation::Index>((i + 1) % images.size());
        q = *Permutation::FromImages(context.Points, std::move(images));
        roots = RootsOf(*q, k, MaxListedAnswers);
    }
    std::vector<std::string> solutions;
    for (const Permutation& solution : roots->Solutions)
        solutions.push_back(Textbook(solution));
    // Sorting makes the list independent of the order in which the search finds the roots. The
    // order is that of the texts and not of the numbers, so (1 10) comes before (1 2).
    std::sort(solutions.begin(), solutions.end());
    const std::string n = std::to_string(context.Degree);
    const std::string kText = std::to_string(k);
    const Span equation = Formula("x^" + kText + " = q", "x^{" + kText + "} = q");

    Exercise exercise;
    exercise.Kind = Kind::Root;
    exercise.Text = RichText("Trova tutte le soluzioni in ")
                    << Formula("S" + n, "S_{" + n + "}") << " dell'equazione " << equation << ", dove "
                    << Named("q", "q", Textbook(*q)) << ", o mostra che non ce ne sono.";
    // The degree is part of the data because the roots depend on it: for q = (1 2 3) and k = 2,
    // S_3 has only (1 3 2), while S_5 also has (1 3 2)(4 5).
    exercise.Data = {{"k", k}, {"q", Textbook(*q)}, {"grado", std::int64_t{context.Degree}}};
    exercise.Answer = solutions;
    exercise.Accepted = solutions;

    exercise.Working.push_back(Paragraph(
        RichText("Un ciclo di x di lunghezza m, elevato alla ")
        << Number(kText) << ", si spezza in " << Formula("mcd(m, " + kText + ")", "\\gcd(m, " + kText + ")")
        << " cicli di lunghezza " << Formula("m / mcd(m, " + kText + ")", "m / \\gcd(m, " + kText + ")")
        << ". Quindi i cicli di q della stessa lunghezza L, quelli di un solo elemento compresi, vanno "
           "raggruppati a g a g con "
        << Formula("mcd(gL, " + kText + ") = g", "\\gcd(gL, " + kText + ") = g")
        << ", e ogni gruppo si intreccia in un ciclo di x di lunghezza gL."));
    // Being an ordered map, counts puts the lengths in ascending order in the sentence built
    // below.
    std::map<std::size_t, std::size_t> counts;
    for (const std::uint32_t length : q->CycleLengths())
        ++counts[length];
    RichText grouping("In ");
    grouping << Formula("S" + n, "S_{" + n + "}") << ", q ha ";
    bool first = true;
    for (const auto& [length, count] : counts) {
        std::string sizes;
        // A cycle of x of length g·L splits into gcd(g·L, k) cycles, so g cycles of q can be
        // joined only if that number is g itself. With k = 2 and three cycles of length 2, g = 1
        // gives gcd 2, g = 2 gives 2 and g = 3 gives 2, so only 2 is listed. Each g is tested
        // alone: that three cycles cannot be split into pairs does not show here.
        for (std::size_t g = 1; g <= count; ++g) {
            if (std::gcd(static_cast<std::int64_t>(g * length), k) == static_cast<std::int64_t>(g))
                sizes += (sizes.empty() ? "" : ", ") + std::to_string(g);
        }
        grouping << (first ? "" : "; ") << Number(std::to_string(count))
                 << (count == 1 ? " ciclo di lunghezza " : " cicli di lunghezza ")
                 << Number(std::to_string(length))
                 << (sizes.empty() ? RichText(", che non si possono raggruppare")
                                   : RichText(", da raggruppare con ")
                                         << Formula("g ∈ {" + sizes + "}", "g \\in \\{" + sizes + "\\}"));
        first = false;
    }
    exercise.Working.push_back(Paragraph(grouping << "."));
    // With nothing to list, the paragraph opens with the reason that FindRoots gives for the same
    // q and k.
    if (solutions.empty()) {
        const workbench::RootsResult root = workbench::FindRoots(*q, k, 0);
        exercise.Working.push_back(
            Paragraph(RichText(root.Reason) << " Quindi l'equazione non ha soluzioni."));
    } else {
        // The formula counts the ways for one group. For q = (1 2)(3 4) in S_4 and k = 2, g = 2
        // and L = 2 give 1!·2 = 2, the solutions (1 3 2 4) and (1 4 2 3).
        exercise.Working.push_back(Paragraph(
            RichText("Un gruppo di g cicli di lunghezza L si intreccia in ")
            << Formula("(g − 1)!·L^(g−1)", "(g-1)!\\,L^{g-1}") << " modi: fissato il primo elemento, "
            << "gli altri cicli del gruppo prendono in ogni ordine le posizioni che seguono, ciascuno da "
               "ognuno dei suoi elementi. Le soluzioni sono "
            << Number(std::to_string(solutions.size())) << ":"));
        exercise.Working.push_back(Lines(solutions));
    }
    return exercise;
}

// The answer depends on the convention: for a = (1 2) and b = (1 3) it is (1 2 3) read right to
// left and (1 3 2) read left to right. Both the products and the steps therefore go through
// context.Convention.
Exercise MakeCommutator(Context& context)
{
    Written a = RandomDisjoint(context);
    Written b = RandomDisjoint(context);
    // Commuting a and b give the identity: drawn again, a few times.
    for (int attempt = 0; attempt < 8 && Compose(a.Value, b.Value) == Compose(b.Value, a.Value); ++attempt)
        b = RandomDisjoint(context);
    const Permutation ab = Times(context, a.Value, b.Value);
    const Permutation commutator = Times(context, Times(context, a.Value.Inverse(), b.Value.Inverse()), ab);

    Exercise exercise;
    exercise.Kind = Kind::Commutator;
    exercise.Text = RichText("Calcola il commutatore ")
                    << Formula("[a, b] = a⁻¹b⁻¹ab", "[a, b] = a^{-1}b^{-1}ab") << " per "
                    << Named("a", "a", a.Text) << " e " << Named("b", "b", b.Text) << ".";
    exercise.Data = {{"a", a.Text}, {"b", b.Text}};
    exercise.Answer = Textbook(commutator);
    exercise.Working.push_back(Paragraph(RichText("Le inverse, ogni ciclo scritto al contrario: ")
                                         << Inverse("a", "a", a.Value) << " e " << Inverse("b", "b", b.Value)
                                         << "."));
    // The four factors follow the formula from left to right. a and b go in as the exercise writes
    // them, so the reader finds the same cycles again in the steps.
    std::vector<std::string> cycles;
    Append(cycles, Textbook(a.Value.Inverse()));
    Append(cycles, Textbook(b.Value.Inverse()));
    Append(cycles, a.Text);
    Append(cycles, b.Text);
    const std::vector<Block> steps = ProductSteps(cycles, context.Convention);
    exercise.Working.insert(exercise.Working.end(), steps.begin(), steps.end());
    exercise.Working.push_back(Paragraph(RichText("Quindi ")
                                         << Formula("[a, b] = " + Textbook(commutator),
                                                    "[a, b] = " + LatexCycles(Textbook(commutator)))
                                         << "."));
    return exercise;
}

}  // namespace exercises
