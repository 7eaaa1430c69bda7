/*
 * Turns the bench's evaluated answers into lists of labelled fields. A refused result becomes a
 * single Errore field, and an accepted one its values in display order, which the panels repeat
 * for the layout; a field added to an answer therefore belongs in its panel and in Labels too.
 * Beside these, a typed exponent is parsed here, and an expression is written out as cycles for
 * the main window, refused when it exceeds that window's capacities. Only the function-local
 * statics last between calls.
 */
#include "presentation/bench_fields.h"

#include <array>
#include <charconv>
#include <limits>
#include <set>

#include "algebra/permutation_details.h"
#include "analysis/cycle_tables.h"
#include "analysis/messages.h"
#include "base/integer.h"
#include "presentation/fault_text.h"
#include "presentation/subscripts.h"
#include "workbench/expansion.h"

using namespace workbench;

namespace presentation::bench {

namespace {

// Rows and expressions share these fields, in the order ExpressionPanel lists them after Status.
void AddValue(FieldList& fields, const BenchValue& value)
{
    fields.emplace_back(Canonical, value.CanonicalText);
    fields.emplace_back(Order, std::to_string(value.Order));
    fields.emplace_back(Parity, value.Parity);
    fields.emplace_back(CycleType, value.CycleTypeText);
}

// fieldText must be the text that fault.Field refers to, which is why each caller picks it from
// its entry.
FieldList FaultFields(const base::Fault& fault, const std::string& fieldText)
{
    FieldList fields;
    fields.emplace_back(Fault, FaultText(fault, fieldText));
    return fields;
}

}  // namespace

const Label& Degree()
{
    // Made at the first call, as the text holds MaxDegree; hint is static too, and declared first,
    // so that it outlives the label built from it.
    static const std::string hint =
        "Con n da 1 a " + std::to_string(algebra::MaxDegree) +
        " anche 1, ..., n sono punti di ogni risposta, fissati da chi non li nomina";
    static const Label label{"grado", "Grado n", hint};
    return label;
}

std::span<const Label* const> Labels()
{
    // Not constexpr like the panels' arrays, because Degree() is a run-time call. The page's
    // labels stay out, as they repeat the keys of CopyToMain, FromMain and Expand; PageLabels
    // lists them.
    static const std::array labels{
        &RowsSection,
        &ConventionSection,
        &ExpressionsSection,
        &ConjugacySection,
        &EquationsSection,
        &Generator,
        &Name,
        &Definition,
        &Canonical,
        &Order,
        &Parity,
        &CycleType,
        &Fault,
        &LeftToRight,
        &Reading,
        &Degree(),
        &Points,
        &Expression,
        &Status,
        &CopyToMain,
        &X,
        &Y,
        &XValue,
        &YValue,
        &Conjugate,
        &Conjugator,
        &Alignment,
        &ClassSize,
        &Centraliser,
        &ProductEquation,
        &RootEquation,
        &P,
        &R,
        &Q,
        &K,
        &Solution,
        &SolutionCount,
        &Solutions,
        &Save,
        &Open,
        &Add,
        &Remove,
        &FromMain,
        &Expand,
    };
    return labels;
}

const Panel& ExpressionPanel()
{
    static constexpr std::array labels{&Status, &Canonical, &Order, &Parity, &CycleType};
    static const Panel panel{labels};
    return panel;
}

const Panel& ConjugacyPanel()
{
    static constexpr std::array labels{&Fault,      &XValue,    &YValue,    &Conjugate,
                                       &Conjugator, &Alignment, &ClassSize, &Centraliser};
    static constexpr std::array optional{Fault.Key};
    static const Panel panel{labels, optional};
    return panel;
}

const Panel& EquationPanel()
{
    static constexpr std::array labels{&Fault, &Solution, &SolutionCount, &Solutions};
    // Solution is in every accepted answer, so it is not optional. A product equation has no
    // count, and a root has a list only with more than one solution.
    static constexpr std::array optional{Fault.Key, SolutionCount.Key, Solutions.Key};
    static const Panel panel{labels, optional};
    return panel;
}

std::span<const Label* const> PageLabels()
{
    static constexpr std::array labels{&FromMainPage, &CopyToMainPage, &ExpandToMainPage};
    return labels;
}

std::string ReadingText(algebra::Permutation::Reading reading)
{
    return reading == algebra::Permutation::Reading::RightToLeft
               ? "da destra a sinistra: in ogni prodotto il fattore più a destra agisce per primo"
               : "da sinistra a destra: in ogni prodotto il fattore più a sinistra agisce per primo";
}

std::string ExponentFault()
{
    return "k deve essere un intero da " + std::to_string(std::numeric_limits<std::int64_t>::min()) + " a " +
           std::to_string(std::numeric_limits<std::int64_t>::max());
}

std::optional<std::int64_t> ReadExponent(std::string_view typed)
{
    // Only the space character is trimmed, so a tab makes the text invalid; an empty or blank text
    // has no start and is refused.
    const std::size_t start = typed.find_first_not_of(' ');
    if (start == std::string_view::npos)
        return std::nullopt;
    const std::size_t end = typed.find_last_not_of(' ');
    const char* first = typed.data() + start;
    const char* last = typed.data() + end + 1;
    // from_chars reads '-' but not '+', so a plus is stepped over here. Without the last test
    // "+-5" would be read as -5; a lone "+" leaves an empty range, which from_chars refuses.
    if (*first == '+' && ++first != last && *first == '-')
        return std::nullopt;  // a sign, not two
    std::int64_t value = 0;
    const auto [stop, fault] = std::from_chars(first, last, value);
    // stop != last refuses what follows the digits, as in "12a" or "3 4"; fault covers a missing
    // number and one beyond 64 bits.
    if (fault != std::errc() || stop != last)
        return std::nullopt;
    return value;
}

FieldList RowFields(const BenchRow& row, const RowResult& result)
{
    if (!result)
        return FaultFields(result.Error(), result.Error().Field == field::Name ? row.Name : row.Definition);
    FieldList fields;
    AddValue(fields, *result);
    return fields;
}

FieldList ExpressionFields(const std::string& text, const ExpressionResult& result)
{
    if (!result)
        return FaultFields(result.Error(), text);
    FieldList fields;
    AddValue(fields, *result);
    return fields;
}

FieldList ConjugacyFields(const ConjugacyPair& pair, const ConjugacyResult& result)
{
    if (!result)
        return FaultFields(result.Error(), result.Error().Field == field::X ? pair.X : pair.Y);
    const ConjugacyAnswer& answer = *result;
    FieldList fields;
    fields.emplace_back(XValue, answer.X.CanonicalText);
    fields.emplace_back(YValue, answer.Y.CanonicalText);
    fields.emplace_back(Conjugate, answer.Conjugate ? "Sì: stesso tipo ciclico " + answer.X.CycleTypeText
                                                    : "No: tipi ciclici " + answer.X.CycleTypeText + " e " +
                                                          answer.Y.CycleTypeText);
    // Conjugator is dereferenced on the strength of Conjugate alone, so an answer that sets one
    // must fill in the other.
    if (answer.Conjugate) {
        fields.emplace_back(Conjugator, answer.Conjugator->CanonicalText);
        fields.emplace_back(Alignment, answer.AlignmentTop + "\n" + answer.AlignmentBottom);
    }
    // These captions take the place of the labels' own, to name the group that the numbers refer
    // to: points 1 to 5 give "Classe in S₅".
    const std::string group = InSymmetricGroup(*answer.Points);
    fields.emplace_back(ClassSize, "Classe " + group, answer.ClassSize);
    fields.emplace_back(Centraliser, "Centralizzante " + group, answer.CentraliserOrder);
    return fields;
}

FieldList EquationFields(const BenchEquation& equation, const EquationResult& result)
{
    // Any field other than p and r falls to q, the text that both kinds of equation have.
    if (!result)
        return FaultFields(result.Error(), result.Error().Field == field::P   ? equation.P
                                           : result.Error().Field == field::R ? equation.R
                                                                              : equation.Q);
    FieldList fields;
    const EquationAnswer& answer = *result;
    fields.emplace_back(Solution, answer.Solution ? answer.Solution->CanonicalText : NoSolutionText(answer));
    if (equation.Kind != BenchEquation::Kind::Root)
        return fields;
    fields.emplace_back(SolutionCount, "Soluzioni " + InSymmetricGroup(*answer.Points),
                        base::DecimalText(answer.Count));
    // A single solution already stands under x. Count may exceed what Solutions keeps: in S₅, x^2
    // = identity has 26 solutions, so with 24 kept the last line is "e altre 2".
    if (answer.Solutions.size() > 1) {
        std::string list;
        for (const BenchValue& solution : answer.Solutions)
            list += (list.empty() ? "" : "\n") + solution.CanonicalText;
        if (const base::Integer more = answer.Count - answer.Solutions.size(); more > 0)
            list += "\ne altre " + base::DecimalText(more);
        fields.emplace_back(Solutions, std::move(list));
    }
    return fields;
}

std::string NoSolutionText(const EquationAnswer& answer)
{
    return std::string(NoSolution) + ": " + answer.Reason;
}

std::string InSymmetricGroup(const algebra::PointSet& points)
{
    // Points a and b are not 1 to n, so they have no degree and read "sui punti {a, b}".
    if (const std::optional<std::size_t> degree = SymmetricDegree(points))
        return "in S" + Subscript(*degree);
    std::string list;
    for (const std::string& point : points.Names())
        list += (list.empty() ? "" : ", ") + point;
    return "sui punti {" + list + "}";
}

base::Outcome<std::string> ExpansionText(const Bench& bench, std::string_view expression)
{
    using analysis::TCycle;
    using analysis::TCycleList;
    using analysis::TElement;
    // The last argument is the number of groups the main window's list can hold; the other
    // capacities are checked below, on the finished product.
    base::Outcome<CycleProduct> product =
        ExpandExpression(bench, expression, static_cast<std::size_t>(TCycleList::Capacity));
    if (!product) {
        base::Fault fault = std::move(product).Error();
        // The fault is laid to the expression field, whatever field it named before, as that is
        // the text being expanded.
        fault.Field = bench::Expression.Key;
        return fault;
    }
    // Holds views into product's own strings, so product must stay alive and unchanged until the
    // final count.
    std::set<std::string_view> distinct;
    std::string text;
    for (const std::vector<std::string>& cycle : *product) {
        if (cycle.size() > static_cast<std::size_t>(TCycle::Capacity))
            return base::Fault{"Un ciclo di più di " + std::to_string(TCycle::Capacity) +
                               " elementi non entra nella finestra principale"};
        text += '(';
        for (std::size_t i = 0; i < cycle.size(); ++i) {
            // size() counts bytes, not characters: an accented letter takes two in UTF-8.
            if (cycle[i].size() > static_cast<std::size_t>(TElement::Capacity))
                return base::Fault{"L'elemento " + cycle[i] +
                                   " è troppo lungo per la finestra principale: al massimo " +
                                   std::to_string(TElement::Capacity) + " byte"};
            // A repeated element counts once: (1 2)(2 3) has four entries but three distinct
            // elements.
            distinct.insert(cycle[i]);
            text += (i == 0 ? "" : " ") + cycle[i];
        }
        text += ')';
    }
    // The analysis keeps at most one cycle's worth of distinct elements.
    if (distinct.size() > static_cast<std::size_t>(TCycle::Capacity))
        return base::Fault{"Troppi elementi distinti per la finestra principale: al massimo " +
                           std::to_string(TCycle::Capacity)};
    return text;
}

std::string StatusText(const FieldList& answer)
{
    const Field* fault = Find(answer, Fault.Key);
    return fault ? fault->Text : std::string(analysis::Messages::NoError);
}

std::string EquationText(const BenchEquation& equation)
{
    if (equation.Kind == BenchEquation::Kind::Root)
        return "x^" + std::to_string(equation.K) + " = " + equation.Q;
    std::string text;
    // An empty factor is the identity and is dropped with its blank: p "(1 2)", r empty and q "(1
    // 3)" give "(1 2) x = (1 3)".
    if (!equation.P.empty())
        text += equation.P + " ";
    text += "x";
    if (!equation.R.empty())
        text += " " + equation.R;
    return text + " = " + equation.Q;
}

}  // namespace presentation::bench
