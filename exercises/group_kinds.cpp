// The exercises on groups: ordine_gruppo (|⟨g₁, g₂⟩|), appartenenza
// (h ∈ ⟨g₁, g₂⟩) and conta_ordine (the elements of order k in Sₙ).

#include <algorithm>
#include <map>

#include "exercises/generation.h"
#include "groups/cycle_types.h"
#include "groups/order_explanation.h"
#include "groups/permutation_group.h"

namespace exercises {

using algebra::Permutation;

namespace {

// First and Second carry the texts the exercise shows, Values the same two permutations in the
// same order for building the group and words in it. The three must change together.
struct Generators {
    Written First;
    Written Second;
    std::vector<Permutation> Values;
};

// The two draws are independent, so the generators may be equal or commute. Neither is the
// identity, since RandomDisjoint does not return it.
Generators RandomGenerators(Context& context)
{
    Written first = RandomDisjoint(context);
    Written second = RandomDisjoint(context);
    // The values are copied here, before first and second are moved from in the return.
    std::vector<Permutation> values = {first.Value, second.Value};
    return {std::move(first), std::move(second), std::move(values)};
}

// Returns a phrase without a full stop, as both questions that use it add their own ending.
RichText GroupSentence(const Generators& generators)
{
    return RichText() << Formula("G = ⟨g₁, g₂⟩", "G = \\langle g_1, g_2 \\rangle")
                      << ", il gruppo generato da " << Named("g₁", "g_1", generators.First.Text) << " e "
                      << Named("g₂", "g_2", generators.Second.Text);
}

std::string Listed(const std::vector<std::string>& items)
{
    std::string text;
    for (const std::string& item : items)
        text += (text.empty() ? "" : ", ") + item;
    return text;
}

// Inside this template Number is the type parameter and hides the Number that makes spans
// elsewhere in this file.
template <class Number> std::string ListedNumbers(const std::vector<Number>& numbers)
{
    std::vector<std::string> items;
    for (const Number number : numbers)
        items.push_back(std::to_string(number));
    return Listed(items);
}

// Adds the proof of the group's order to working: the base, the orbit lengths and their product.
// For S_3 with base 1, 2 the orbits have lengths 3 and 2, and 3·2 = 6.
void AddChain(const groups::PermutationGroup& group, std::vector<Block>& working)
{
    const std::vector<std::string> base = group.Base();
    // An empty base means that no point is moved, so there are no orbit lengths to multiply and
    // the order is stated directly.
    if (base.empty()) {
        working.push_back(
            Paragraph(RichText("G è il gruppo banale: ") << Formula("|G| = 1", "|G| = 1") << "."));
        return;
    }
    working.push_back(Paragraph(RichText("La catena di stabilizzatori (Schreier–Sims) ha base ")
                                << Number(Listed(base))
                                << ": ogni punto è il minimo mosso dallo stabilizzatore dei precedenti. Le "
                                   "orbite di ciascuno sotto lo "
                                   "stabilizzatore dei precedenti sono lunghe "
                                << Number(ListedNumbers(group.OrbitLengths()))
                                << ", e |G| è il loro prodotto."));
    const std::string explanation = groups::OrderExplanation(group);
    std::string latex;
    // The explanation is plain Unicode, and LaTeX's math mode needs a command for the product dot.
    // The dot takes more than one byte in UTF-8, so it is compared as a whole and i is moved past
    // its remaining bytes; otherwise those would end up in the formula as stray characters.
    for (std::size_t i = 0; i < explanation.size(); ++i) {
        if (explanation.compare(i, std::string_view("·").size(), "·") == 0) {
            latex += "\\cdot";
            i += std::string_view("·").size() - 1;
        } else {
            latex.push_back(explanation[i]);
        }
    }
    working.push_back(Paragraph(RichText() << Formula(explanation, latex) << "."));
}

// Why h is not in G, as simply as can be said: a point sent out of its
// orbit, an odd h in a group of even generators, or a larger group once h
// joins the generators. Empty for the last, which takes the caller's
// words.
std::string PlainReason(const groups::PermutationGroup& group, const Permutation& h)
{
    // Every element of G keeps each orbit in itself, so one point sent elsewhere settles the
    // matter. With G = ⟨(1 2), (3 4)⟩ and h = (2 3), point 1 stays in {1, 2}, but 2 goes to 3, and
    // that is the reason given. Orbits hold names, hence the way from name to index to image and
    // back to a name.
    for (const std::vector<std::string>& orbit : group.Orbits()) {
        for (const std::string& point : orbit) {
            const auto index = *h.Points()->Find(point);
            const std::string image(h.Name(h.Image(index)));
            if (std::find(orbit.begin(), orbit.end(), image) == orbit.end())
                return "h manda " + point + " in " + image + ", ma l'orbita di " + point + " sotto G è {" +
                       Listed(orbit) + "}: ogni elemento di G manda " + point +
                       " in un punto di quell'orbita.";
        }
    }
    // Products and inverses of even permutations are even, so an odd h cannot be among them. For G
    // = ⟨(1 2 3)⟩ and h = (1 2) the orbits show nothing, but the parity does. For G = ⟨(1 2 3 4)⟩
    // and the same h neither argument works, as the generator is odd too, and the result is empty.
    const auto& generators = group.Generators();
    if (!h.IsEven() &&
        std::all_of(generators.begin(), generators.end(), [](const auto& g) { return g.IsEven(); }))
        return "g₁ e g₂ sono pari, quindi lo è ogni elemento di G; h invece è dispari.";
    return {};
}

}  // namespace

// The convention plays no part here: the two readings only swap factors, and a group holds the
// products in both orders.
Exercise MakeGroupOrder(Context& context)
{
    const Generators generators = RandomGenerators(context);
    const groups::PermutationGroup group(generators.Values, context.Points);

    Exercise exercise;
    exercise.Kind = Kind::GroupOrder;
    exercise.Text = RichText("Calcola l'ordine di ") << GroupSentence(generators) << ".";
    exercise.Data = {{"generatori", std::vector<std::string>{generators.First.Text, generators.Second.Text}}};
    // The order is stored as decimal text, not as a number, so a checker has to compare texts.
    exercise.Answer = base::DecimalText(group.Order());
    AddChain(group, exercise.Working);
    std::vector<std::string> orbits;
    for (const std::vector<std::string>& orbit : group.Orbits())
        orbits.push_back("{" + Listed(orbit) + "}");
    exercise.Working.push_back(Paragraph(RichText("Le orbite di G su ")
                                         << Number(Listed(group.Points()->Names())) << " sono "
                                         << Cycles(Listed(orbits)) << "."));
    return exercise;
}

// Chooses first whether h should lie in G, then draws the group and builds h to match. An h inside
// comes with a word in the generators as its proof, an h outside with a reason why it cannot
// belong.
Exercise MakeMembership(Context& context)
{
    const std::int32_t n = context.Degree;
    const bool wantInside = context.Random.Chance(1, 2);
    Generators generators = RandomGenerators(context);
    std::optional<groups::PermutationGroup> group;
    // The group is optional so that it can be built anew in place. Whenever the generators are
    // drawn again the group must be too, since the question shows the generators while the tests
    // ask the group.
    group.emplace(generators.Values, context.Points);
    // Outside S_n nothing lies: its generators are drawn again for an h
    // outside G.
    for (int attempt = 0; attempt < 32 && !wantInside && group->Order() == base::Factorial(n); ++attempt) {
        generators = RandomGenerators(context);
        group.emplace(generators.Values, context.Points);
    }
    // If G is still all of S_n after the redraws, no h outside exists and the exercise becomes one
    // with h inside. From here on inside decides, not wantInside.
    const bool inside = wantInside || group->Order() == base::Factorial(n);

    Exercise exercise;
    exercise.Kind = Kind::Membership;
    std::optional<Permutation> h;
    if (inside) {
        // A word of two to four letters g₁, g₂, g₁⁻¹, g₂⁻¹, not the identity.
        std::string plainWord;
        std::string latexWord;
        // A word can cancel itself, as g₁g₁⁻¹ does, and is then drawn again, up to 16 times. If
        // the last one is still the identity it stays, and the answer remains true because G
        // contains it.
        for (int attempt = 0; attempt < 16 && (!h || h->IsIdentity()); ++attempt) {
            const std::int64_t letters = context.Random.Between(2, 4);
            h = Permutation::Identity(context.Points);
            // The words are emptied together with h, or a new attempt would show the letters of
            // the rejected one as well.
            plainWord.clear();
            latexWord.clear();
            for (std::int64_t letter = 0; letter < letters; ++letter) {
                // The remainder modulo 2 picks the generator and values from 2 up its inverse: 0
                // is g₁, 1 is g₂, 2 is g₁⁻¹, 3 is g₂⁻¹. The draws 0 and 3 give h = g₁g₂⁻¹. Each
                // letter joins on the right of the product, just as it does in the text, so the
                // word read in the convention gives h.
                const std::uint64_t which = context.Random.Below(4);
                const Permutation& g = generators.Values[which % 2];
                h = Times(context, *h, which < 2 ? g : g.Inverse());
                plainWord += std::string(which % 2 == 0 ? "g₁" : "g₂") + (which < 2 ? "" : "⁻¹");
                latexWord += std::string(which % 2 == 0 ? "g_1" : "g_2") + (which < 2 ? "" : "^{-1}");
            }
        }
        exercise.Working.push_back(Paragraph(RichText("h si scrive con i generatori: ")
                                             << Formula("h = " + plainWord, "h = " + latexWord)
                                             << ", come si verifica calcolando il prodotto. "
                                             << "Quindi h appartiene a G."));
    } else {
        std::string reason;
        // Looks for an h outside G that a short argument can exclude. An h without one is kept for
        // the time being, so that there is something to use if no later attempt does better.
        for (int attempt = 0; attempt < 16 && (!h || reason.empty()); ++attempt) {
            Permutation candidate = RandomElement(context);
            if (group->Contains(candidate))
                continue;
            // The reason is replaced together with h, as it speaks of that h alone. It is asked
            // for only after Contains has said no, because an empty reason does not tell whether h
            // is in G.
            reason = PlainReason(*group, candidate);
            h = std::move(candidate);
        }
        // G is not S_n here, so at least half the permutations lie
        // outside it.
        while (!h) {
            Permutation candidate = RandomElement(context);
            if (!group->Contains(candidate))
                h = std::move(candidate);
        }
        if (!reason.empty()) {
            exercise.Working.push_back(Paragraph(RichText(reason) << " Quindi h non appartiene a G."));
        } else {
            // Adding h to the generators gives a group that contains G and h, so it is larger
            // exactly because h was outside. For G = ⟨(1 2 3 4)⟩ of order 4 and h = (1 2) it is
            // S_4, of order 24.
            std::vector<Permutation> withH = generators.Values;
            withH.push_back(*h);
            const groups::PermutationGroup larger(withH, context.Points);
            AddChain(*group, exercise.Working);
            exercise.Working.push_back(Paragraph(RichText("Setacciando h lungo la catena non si arriva "
                                                          "all'identità: infatti il gruppo generato da ")
                                                 << Formula("g₁, g₂ e h", "g_1, g_2, h") << " ha ordine "
                                                 << Number(base::DecimalText(larger.Order())) << ", più di "
                                                 << Formula("|G| = " + base::DecimalText(group->Order()),
                                                            "|G| = " + base::DecimalText(group->Order()))
                                                 << ". Quindi h non appartiene a G."));
        }
    }
    // The text is made from the value in the textbooks' form on both paths, so the way h is
    // written does not give the answer away.
    const std::string hText = Textbook(*h);
    exercise.Text = RichText("Stabilisci se ")
                    << Named("h", "h", hText) << " appartiene a " << GroupSentence(generators) << ".";
    exercise.Data = {{"generatori", std::vector<std::string>{generators.First.Text, generators.Second.Text}},
                     {"elemento", hText}};
    exercise.Answer = inside;
    return exercise;
}

// Groups the cycle types of S_n by order, picks an order that suits the level and adds up the
// permutations of its types. The degree must be at least 2, or there would be no order to pick
// from.
Exercise MakeCountOfOrder(Context& context)
{
    const std::int32_t n = context.Degree;
    const groups::CycleTypeTable table = groups::CycleTypesOfSymmetric(static_cast<std::uint32_t>(n));
    // The pointers lead into table.Rows, so the table must stay alive and unchanged while byOrder
    // is in use. Order 1 is left out, as it belongs to the identity alone.
    std::map<std::uint64_t, std::vector<const groups::CycleTypeRow*>> byOrder;
    for (const groups::CycleTypeRow& row : table.Rows)
        if (row.Order > 1)
            byOrder[row.Order].push_back(&row);
    // Level 1 asks for orders of one cycle type, level 3 for orders of
    // several when S_n has them.
    std::vector<std::uint64_t> orders;
    // In S_4, order 2 has two types, a transposition and a pair of them, while 3 and 4 have one
    // each. Level 1 therefore chooses between 3 and 4, level 2 among all three, and level 3 takes
    // 2.
    for (const auto& [order, rows] : byOrder) {
        const bool fits = context.Level == 1   ? rows.size() == 1
                          : context.Level == 2 ? rows.size() <= 2
                                               : rows.size() >= 2;
        if (fits)
            orders.push_back(order);
    }
    // Some combinations leave nothing: in S_3 the orders 2 and 3 have one type each, so level 3
    // finds none. Then all orders are allowed, which keeps Pick from getting an empty list.
    if (orders.empty())
        for (const auto& [order, rows] : byOrder)
            orders.push_back(order);
    const std::uint64_t k = context.Random.Pick(orders);
    const std::string nText = std::to_string(n);
    const std::string kText = std::to_string(k);

    Exercise exercise;
    exercise.Kind = Kind::CountOfOrder;
    exercise.Text = RichText("Quanti elementi di ordine ")
                    << Number(kText) << " ci sono in " << Formula("S" + nText, "S_{" + nText + "}") << "?";
    exercise.Data = {{"grado", std::int64_t{n}}, {"ordine", static_cast<std::int64_t>(k)}};
    exercise.Answer = base::DecimalText(table.PerOrder.at(k));
    exercise.Working.push_back(Paragraph(
        RichText(
            "L'ordine di una permutazione è il minimo comune multiplo delle lunghezze dei suoi cicli. I tipi "
            "ciclici di ")
        << Formula("S" + nText, "S_{" + nText + "}") << " con mcm " << Number(kText)
        << ", e quante permutazioni ha ciascuno: " << Formula("n!", "n!")
        << " diviso il prodotto, per ogni lunghezza L presente m volte, di " << Formula("L^m·m!", "L^m\\,m!")
        << ":"));
    std::vector<std::string> lines;
    std::string sum;
    for (const groups::CycleTypeRow* row : byOrder.at(k)) {
        // Counts how often each length occurs, longest first because of std::greater, so the
        // factors below come in descending order of length.
        std::map<std::int32_t, std::int32_t, std::greater<>> multiplicity;
        for (const std::int32_t length : row->Type)
            ++multiplicity[length];
        // A type with m cycles of length L contributes L^m for the starting points and m! for the
        // order of the cycles. Type [2, 2] in S_4 gives "2^2 * 2!", which is 8, and 24 / 8 = 3
        // permutations.
        std::string denominator;
        for (const auto& [length, m] : multiplicity)
            denominator += (denominator.empty() ? "" : " * ") + std::to_string(length) + "^" +
                           std::to_string(m) + " * " + std::to_string(m) + "!";
        std::vector<std::int64_t> type(row->Type.begin(), row->Type.end());
        lines.push_back("[" + ListedNumbers(type) + "]: " + nText + "! / (" + denominator +
                        ") = " + base::DecimalText(row->Count));
        sum += (sum.empty() ? "" : " + ") + base::DecimalText(row->Count);
    }
    exercise.Working.push_back(Lines(lines));
    const std::string total = base::DecimalText(table.PerOrder.at(k));
    // The sum is worth showing only for several types, since a single line already ends in the
    // total. For order 2 in S_4 it adds the 6 transpositions and the 3 pairs to 9.
    if (byOrder.at(k).size() > 1)
        exercise.Working.push_back(
            Paragraph(RichText("In tutto ") << Formula(sum + " = " + total, sum + " = " + total) << "."));
    return exercise;
}

}  // namespace exercises
