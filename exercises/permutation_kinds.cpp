// The exercises on one permutation: prodotto, inversa, potenza, ordine,
// parita, tipo_ciclico.

#include <algorithm>
#include <functional>
#include <numeric>

#include "algebra/permutation_details.h"
#include "algebra/permutation_text.h"
#include "exercises/generation.h"

namespace exercises {

using algebra::Permutation;

namespace {

// Gives the plain and the LaTeX form of the same symbol together, so that statement and working
// speak of one π in each output.
Span Pi(const std::string& cycles)
{
    return Named("π", "\\pi", cycles);
}

// The working's first line for a permutation written out of the
// textbooks' order: its canonical form.
void AddCanonicalForm(const Written& p, std::vector<Block>& working)
{
    // The comparison is between texts, not permutations: "(5 2 4)(3 1)" and "(1 3)(2 4 5)" are the
    // same permutation, and it is the difference in writing that calls for this line.
    const std::string canonical = Textbook(p.Value);
    if (canonical != p.Text)
        working.push_back(
            Paragraph(RichText("Nella forma canonica (ogni ciclo dal suo elemento minore, i cicli "
                               "ordinati per il primo elemento): ")
                      << Pi(canonical) << "."));
}

// Lengths 3 and 2 with ", " give "3, 2". An empty list gives an empty text. Callers use the result
// in Unicode and in LaTeX alike, so it holds only digits and separators.
std::string LengthsText(const std::vector<std::int64_t>& lengths, std::string_view separator)
{
    std::string text;
    for (const std::int64_t length : lengths) {
        if (!text.empty())
            text += separator;
        text += std::to_string(length);
    }
    return text;
}

// Leaves out fixed points. Their length 1 does not change a least common multiple, so the list
// still yields the order while showing only cycles the student sees written. MakeCycleType needs
// the ones and reads CycleLengths directly.
std::vector<std::int64_t> MovingLengths(const Permutation& p)
{
    std::vector<std::int64_t> lengths;
    for (const std::uint32_t length : p.CycleLengths())
        if (length >= 2)
            lengths.push_back(length);
    return lengths;
}

// The details of p in S_degree; p is no product, so its left-to-right
// reading, which no exercise shows, is p too.
algebra::PermutationDetails DetailsOf(const Permutation& p, std::int32_t degree)
{
    return algebra::ComputeDetails(algebra::ProductReadings{p, p}, degree);
}

}  // namespace

// Draws cycles one after another and multiplies them as it goes. They are drawn independently, so
// they may share points, which is what makes the exercise more than a rewriting. The text, the
// value and the steps of the working come from the same cycles in the same order.
Exercise MakeProduct(Context& context)
{
    const std::int32_t n = context.Degree;
    const std::int64_t count = context.Level == 1 ? 2 : context.Level == 2 ? 3 : context.Random.Between(4, 5);
    // Capped by the degree, so a cycle never needs more points than there are: at level 3 in S_4
    // this is min(4, 6) = 4, in S_12 it is 6.
    const std::int64_t longest = std::min<std::int64_t>(n, context.Level == 1   ? 3
                                                           : context.Level == 2 ? 4
                                                                                : 6);
    std::vector<std::string> cycles;
    // The identity leaves the first factor unchanged, so the loop needs no special first step.
    Permutation value = Permutation::Identity(context.Points);
    for (std::int64_t i = 0; i < count; ++i) {
        const Written cycle =
            RandomCycle(context, static_cast<std::size_t>(context.Random.Between(2, longest)));
        cycles.push_back(cycle.Text);
        // The new cycle is the right-hand factor, matching its place in the written product.
        // Swapping the arguments would change the answer wherever cycles share points, while the
        // text would stay the same.
        value = Times(context, value, cycle.Value);
    }
    std::string product;
    for (const std::string& cycle : cycles)
        product += cycle;

    Exercise exercise;
    exercise.Kind = Kind::Product;
    exercise.Text = RichText("Scrivi come prodotto di cicli disgiunti ") << Pi(product) << ".";
    exercise.Data = {{"prodotto", product}};
    exercise.Answer = Textbook(value);
    exercise.Working = ProductSteps(cycles, context.Convention);
    // The answer and this closing line both come from Textbook(value), so the working ends on
    // exactly the answer given.
    exercise.Working.push_back(Paragraph(RichText("Senza i cicli di un solo elemento, nella forma canonica: ")
                                         << Pi(Textbook(value)) << "."));
    return exercise;
}

// Gets the answer from Inverse and the explanation from the written text, reversing each cycle.
// For "(2 4 5)" the working shows "(5 4 2)", and the final line rewrites it from its least element
// as "(2 5 4)".
Exercise MakeInverse(Context& context)
{
    const Written p = RandomDisjoint(context);
    const Permutation inverse = p.Value.Inverse();

    Exercise exercise;
    exercise.Kind = Kind::Inverse;
    exercise.Text = RichText("Calcola l'inversa di ") << Pi(p.Text) << ".";
    exercise.Data = {{"permutazione", p.Text}};
    exercise.Answer = Textbook(inverse);
    RichText reversed = RichText("Si scrive ogni ciclo al contrario: ");
    bool first = true;
    for (const std::string& cycle : CyclesOf(p.Text)) {
        std::vector<std::string> points;
        std::string point;
        // The substring drops the two parentheses. Points are split at blanks rather than reversed
        // letter by letter, so a point of two digits stays whole: "(1 10)" becomes "(10 1)", not
        // "(01 1)".
        for (const char c : cycle.substr(1, cycle.size() - 2)) {
            if (c == ' ') {
                points.push_back(point);
                point.clear();
            } else {
                point.push_back(c);
            }
        }
        // No blank follows the last point, so the loop has not stored it yet.
        points.push_back(point);
        std::reverse(points.begin(), points.end());
        std::string back = "(";
        for (std::size_t i = 0; i < points.size(); ++i)
            back += (i > 0 ? " " : "") + points[i];
        back += ")";
        reversed << (first ? "" : ", ") << Cycles(cycle) << " diventa " << Cycles(back);
        first = false;
    }
    exercise.Working.push_back(Paragraph(reversed << "."));
    exercise.Working.push_back(Paragraph(RichText("Riscritta dal suo elemento minore, ciclo per ciclo: ")
                                         << Named("π⁻¹", "\\pi^{-1}", Textbook(inverse)) << "."));
    return exercise;
}

// Computes the power directly from k, and explains it by first reducing k modulo the order and
// then treating each cycle on its own. Both ways give the same permutation, because exponents that
// differ by a multiple of the order give equal powers.
Exercise MakePower(Context& context)
{
    const Written p = RandomDisjoint(context);
    std::int64_t k = 0;
    // Draws again on 0 and 1, which would ask for the identity or for π itself. Level 1 starts
    // from 2, and the higher levels also allow negative exponents.
    do {
        k = context.Level == 1   ? context.Random.Between(2, 6)
            : context.Level == 2 ? context.Random.Between(-5, 30)
                                 : context.Random.Between(-20, 1000);
    } while (k == 0 || k == 1);
    // Kept signed because k may be negative: with an unsigned order the remainder would first
    // convert k to a huge positive number.
    const std::int64_t order = static_cast<std::int64_t>(p.Value.Order());
    // The remainder in C++ takes the sign of k, so the order is added and the remainder taken
    // again. For k = -7 and order 6: -7 % 6 is -1, plus 6 is 5, and 5 % 6 stays 5. The result lies
    // between 0 and order - 1; 0 means the power is the identity.
    const std::int64_t reduced = ((k % order) + order) % order;
    const Permutation power = p.Value.Power(k);
    const std::string kText = std::to_string(k);

    Exercise exercise;
    exercise.Kind = Kind::Power;
    exercise.Text = RichText("Calcola ")
                    << Formula("π^" + kText, "\\pi^{" + kText + "}") << " per " << Pi(p.Text) << ".";
    exercise.Data = {{"permutazione", p.Text}, {"esponente", k}};
    exercise.Answer = Textbook(power);
    AddCanonicalForm(p, exercise.Working);
    const std::string orderText = std::to_string(order);
    exercise.Working.push_back(Paragraph(
        RichText("L'ordine di π è il minimo comune multiplo delle lunghezze dei cicli, ")
        << Formula("mcm(" + LengthsText(MovingLengths(p.Value), ", ") + ") = " + orderText,
                   "\\operatorname{mcm}(" + LengthsText(MovingLengths(p.Value), ", ") + ") = " + orderText)
        << "; quindi "
        << Formula("π^" + kText + " = π^" + std::to_string(reduced),
                   "\\pi^{" + kText + "} = \\pi^{" + std::to_string(reduced) + "}")
        << ", perché " << Number(kText) << " diviso " << Number(orderText) << " dà resto "
        << Number(std::to_string(reduced)) << "."));
    // The exponent shown is the one already reduced by the order, and each cycle then reduces it
    // by its own length. With 5 and a cycle of length 3 the shift is 2, so (1 2 3)^5 = (1 3 2).
    RichText cycles = RichText("Un ciclo di lunghezza m elevato a ")
                      << Number(std::to_string(reduced)) << " manda ogni elemento avanti di "
                      << Number(std::to_string(reduced)) << " posti, cioè del resto della divisione per m: ";
    // Each cycle's power on its own.
    std::size_t shown = 0;
    for (const auto cycle : p.Value.Cycles()) {
        // A fixed point stays fixed under every power, so it has nothing to show.
        if (cycle.size() < 2)
            continue;
        algebra::CycleList single;
        single.Open();
        for (const auto point : cycle)
            single.Push(point);
        // Builds the permutation that moves only this cycle. The dereference relies on the points
        // being distinct and belonging to context.Points, as those of one cycle of p are.
        const Permutation alone = *Permutation::FromCycles(context.Points, single);
        const std::string length = std::to_string(cycle.size());
        // The counter, not the cycle's position, decides the separator, since fixed points are
        // skipped. A power may fall apart into several cycles, as (1 2 3 4)^2 = (1 3)(2 4), so the
        // result is written by Textbook rather than as one cycle.
        cycles << (shown++ > 0 ? "; " : "")
               << Formula(Textbook(alone) + "^" + std::to_string(reduced) + " = " +
                              Textbook(alone.Power(reduced)),
                          LatexCycles(Textbook(alone)) + "^{" + std::to_string(reduced) +
                              "} = " + LatexCycles(Textbook(alone.Power(reduced))))
               << " (lunghezza " << length << ")";
    }
    exercise.Working.push_back(Paragraph(cycles << "."));
    exercise.Working.push_back(Paragraph(RichText("Quindi ")
                                         << Formula("π^" + kText + " = " + Textbook(power),
                                                    "\\pi^{" + kText + "} = " + LatexCycles(Textbook(power)))
                                         << "."));
    return exercise;
}

// The answer comes from Order, and the working shows the same number as the least common multiple
// of the moving cycles' lengths: for lengths 3 and 2 it reads mcm(3, 2) = 6.
Exercise MakeOrder(Context& context)
{
    const Written p = RandomDisjoint(context);
    const std::vector<std::int64_t> lengths = MovingLengths(p.Value);
    const auto order = static_cast<std::int64_t>(p.Value.Order());

    Exercise exercise;
    exercise.Kind = Kind::Order;
    exercise.Text = RichText("Calcola l'ordine di ") << Pi(p.Text) << ".";
    exercise.Data = {{"permutazione", p.Text}};
    exercise.Answer = order;
    AddCanonicalForm(p, exercise.Working);
    const std::string list = LengthsText(lengths, ", ");
    // The sentence changes with the number of cycles: a single one is introduced as such, several
    // as disjoint, which is the condition for the rule to hold.
    exercise.Working.push_back(
        Paragraph(RichText(lengths.size() == 1 ? "Un solo ciclo, di lunghezza "
                                               : "I cicli sono disgiunti, di lunghezze ")
                  << Number(list) << ": l'ordine è il loro minimo comune multiplo, "
                  << Formula("mcm(" + list + ") = " + std::to_string(order),
                             "\\operatorname{mcm}(" + list + ") = " + std::to_string(order))
                  << "."));
    return exercise;
}

// Asks for the parity by one of two methods, chosen at random, and writes the working for that
// method only. The parity comes from IsEven in both cases, and the count shown comes from the
// details. The two agree because inversions and transpositions are even in number exactly when the
// permutation is even: (1 2 3) has 2 of each.
Exercise MakeParity(Context& context)
{
    const Written p = RandomDisjoint(context);
    const algebra::PermutationDetails details = DetailsOf(p.Value, context.Degree);
    const bool byInversions = context.Random.Chance(1, 2);
    const bool even = p.Value.IsEven();
    const std::string parity = even ? "Pari" : "Dispari";
    const std::string n = std::to_string(context.Degree);

    Exercise exercise;
    exercise.Kind = Kind::Parity;
    // Only the wording with inversions names S_n. The other branch adds an empty RichText, because
    // both sides of the conditional need the same type.
    exercise.Text = RichText("Stabilisci se ")
                    << Pi(p.Text) << " è pari o dispari, "
                    << (byInversions ? "contando le sue inversioni in "
                                     : "scrivendola come prodotto di trasposizioni")
                    << (byInversions ? RichText() << Formula("S" + n, "S_{" + n + "}") : RichText()) << ".";
    exercise.Data = {{"permutazione", p.Text}};
    exercise.Answer = parity;
    AddCanonicalForm(p, exercise.Working);
    // Lower case for use inside sentences; the answer keeps its capital, which the Moodle choices
    // are compared with.
    const std::string lower = even ? "pari" : "dispari";
    if (byInversions) {
        // The two rows are made together by TwoLineRows, and the working shows them as lines
        // rather than as a paragraph, so that each image stays under its element.
        const algebra::AlignedRows rows = algebra::TwoLineRows(details.TwoLineTop, details.TwoLineBottom);
        exercise.Working.push_back(Paragraph(RichText("La notazione a due righe, gli elementi sopra le loro "
                                                      "immagini:")));
        exercise.Working.push_back(Lines({rows.Top, rows.Bottom}));
        const std::string inversions = std::to_string(details.Inversions);
        exercise.Working.push_back(Paragraph(
            RichText("Un'inversione è una coppia di colonne in cui l'immagine più a sinistra è la maggiore: "
                     "sono ")
            << Number(inversions) << ", un numero " << lower << ", quindi π è " << lower << "."));
    } else {
        const std::string count = std::to_string(details.TranspositionCount);
        // The details write them right to left; read the other way the
        // same product is the transpositions in reverse order.
        std::string transpositions = details.TranspositionsText;
        const bool rightToLeft = context.Convention == Permutation::Reading::RightToLeft;
        if (!rightToLeft) {
            // A transposition is written as a cycle of two points, so CyclesOf can split the
            // product. (1 2 3) is (1 3)(1 2) read from the right and (1 2)(1 3) read from the
            // left. With several cycles the reversal also swaps their groups, which changes
            // nothing because disjoint cycles commute.
            std::vector<std::string> each = CyclesOf(transpositions);
            std::reverse(each.begin(), each.end());
            transpositions.clear();
            for (const std::string& transposition : each)
                transpositions += transposition;
        }
        // The general formula has to follow the same reading as the transpositions printed after
        // it, so both depend on rightToLeft.
        exercise.Working.push_back(Paragraph(
            RichText("Ogni ciclo ")
            << Formula("(a₁ a₂ … a_L)", "(a_1\\;a_2\\;\\dots\\;a_L)") << " è, "
            << (rightToLeft ? "letto da destra a sinistra, " : "letto da sinistra a destra, ")
            << (rightToLeft
                    ? Formula("(a₁ a_L)(a₁ a_{L−1})…(a₁ a₂)", "(a_1\\;a_L)(a_1\\;a_{L-1})\\cdots(a_1\\;a_2)")
                    : Formula("(a₁ a₂)(a₁ a₃)…(a₁ a_L)", "(a_1\\;a_2)(a_1\\;a_3)\\cdots(a_1\\;a_L)"))
            << ", L − 1 trasposizioni: " << Pi(transpositions) << "."));
        // Reversing the product does not change how many transpositions it has, so the count from
        // the details holds for both readings.
        exercise.Working.push_back(Paragraph(RichText("Le trasposizioni sono ")
                                             << Number(count) << ", un numero " << lower << ", quindi π è "
                                             << lower << "."));
    }
    return exercise;
}

// Lists the lengths of all cycles, fixed points included, so the answer depends on the degree as
// well as on the cycles written: (1 2 3)(4 5) has type [3, 2, 1] in S_6 and [3, 2, 1, 1] in S_7.
// The lengths add up to n.
Exercise MakeCycleType(Context& context)
{
    const Written p = RandomDisjoint(context);
    std::vector<std::int64_t> type;
    for (const std::uint32_t length : p.Value.CycleLengths())
        type.push_back(length);
    // Sorted from the largest, since the statement asks for that order and the answer is stored as
    // a list whose order counts. Lengths 2, 3, 1 become 3, 2, 1.
    std::sort(type.begin(), type.end(), std::greater<>());
    const std::string n = std::to_string(context.Degree);
    const std::string typeText = "[" + LengthsText(type, ", ") + "]";

    Exercise exercise;
    exercise.Kind = Kind::CycleType;
    exercise.Text =
        RichText("Scrivi il tipo ciclico di ")
        << Pi(p.Text) << " in " << Formula("S" + n, "S_{" + n + "}")
        << ": le lunghezze di tutti i cicli, quelli di un solo elemento compresi, dalla più grande.";
    // The degree is stored with the permutation, because the written cycles alone do not tell how
    // many points are fixed. It is widened to 64 bits, like the exponent in MakePower.
    exercise.Data = {{"permutazione", p.Text}, {"grado", std::int64_t{context.Degree}}};
    exercise.Answer = type;
    std::string all;
    // Writes the cycles by hand, because here the fixed points must appear as "(6)", while the
    // textbook form leaves them out. Name turns each element of a cycle into the point as it is
    // written.
    for (const auto cycle : p.Value.Cycles()) {
        all += "(";
        for (std::size_t i = 0; i < cycle.size(); ++i)
            all += (i > 0 ? " " : "") + std::string(p.Value.Name(cycle[i]));
        all += ")";
    }
    exercise.Working.push_back(Paragraph(RichText("Con i punti fissi come cicli di un solo elemento, π è ")
                                         << Cycles(all) << "; le lunghezze dalla più grande sono "
                                         << Cycles(typeText) << "."));
    return exercise;
}

}  // namespace exercises
