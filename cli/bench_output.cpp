/*
 * Writes an evaluated bench as one line of JSON or as Italian text. Both writers go through rows,
 * expressions, conjugacy pairs and equations in that order, reading entry i of the results beside
 * entry i of the bench, so the results must come from that same bench. An entry holds either a
 * value or a fault, and a fault is worded with the text of the field it lies in. The generated
 * group comes last and is not part of the results: each writer evaluates it itself, and only if
 * the bench has rows.
 */
#include "cli/bench_output.h"

#include "cli/bench_group_output.h"
#include "presentation/fault_text.h"
#include "workbench/bench_group.h"

#include <nlohmann/json.hpp>

#include <algorithm>

using namespace algebra;
using namespace workbench;

namespace cli {

namespace {

// Keeps the keys in the order written, the order the manual lists them in.
using Json = nlohmann::ordered_json;

// The text of the field an entry's fault lies in.
const std::string& FieldText(const base::Fault& fault, const BenchRow& row)
{
    return fault.Field == field::Name ? row.Name : row.Definition;
}
const std::string& FieldText(const base::Fault& fault, const ConjugacyPair& pair)
{
    return fault.Field == field::X ? pair.X : pair.Y;
}
const std::string& FieldText(const base::Fault& fault, const BenchEquation& equation)
{
    // A fault in neither P nor R is taken to lie in Q.
    return fault.Field == field::P ? equation.P : fault.Field == field::R ? equation.R : equation.Q;
}

// Sorts its own list of the lengths, longest first, so cycles of lengths 2, 3, 2 give [3, 2, 2]
// wherever they stand in the permutation.
std::vector<std::uint32_t> CycleType(const BenchValue& value)
{
    std::vector<std::uint32_t> lengths = value.Value.CycleLengths();
    std::sort(lengths.begin(), lengths.end(), std::greater<>());
    return lengths;
}

// Adds its keys after those the entry already has. The order is a JSON number here, while the
// group's order, the class size and the centraliser's order are written as strings.
void PutValue(Json& object, const BenchValue& value)
{
    object["forma_canonica"] = value.CanonicalText;
    object["ordine"] = value.Order;
    object["parita"] = value.Parity;
    object["tipo_ciclico"] = CycleType(value);
}

bool IsRoot(const BenchEquation& equation)
{
    return equation.Kind == BenchEquation::Kind::Root;
}

// "(1 2 4) x (5 3 2) = (3 6 5 4)", "x^4 = (1 4 3)".
std::string EquationText(const BenchEquation& equation)
{
    if (IsRoot(equation))
        return "x^" + std::to_string(equation.K) + " = " + equation.Q;
    // The blanks belong to P and R, so an empty side leaves no stray one: P empty and R "b" give
    // "x b = ...".
    std::string text;
    if (!equation.P.empty())
        text += equation.P + " ";
    text += "x";
    if (!equation.R.empty())
        text += " " + equation.R;
    return text + " = " + equation.Q;
}

void AppendLine(std::string& out, int indent, const std::string& text)
{
    // indent must not be negative: the cast would turn it into a huge count.
    out.append(static_cast<std::size_t>(indent), ' ');
    out += text;
    out += '\n';
}

void AppendValue(std::string& out, const BenchValue& value)
{
    AppendLine(out, 2, "Forma canonica: " + value.CanonicalText);
    AppendLine(out, 2, "Ordine: " + std::to_string(value.Order));
    AppendLine(out, 2, "Parità: " + value.Parity);
    AppendLine(out, 2, "Tipo ciclico: " + value.CycleTypeText);
}

// text is what the fault was found in: callers pick it with FieldText, except for expressions,
// which are a single text.
void AppendError(std::string& out, const base::Fault& fault, const std::string& text)
{
    AppendLine(out, 2, "Errore: " + presentation::FaultText(fault, text));
}

}  // namespace

std::string BenchJson(const Bench& bench, const BenchResults& results)
{
    Json object;
    // This reference holds only until the next key is added to object: ordered_json keeps its
    // members in a vector, which may move them as it grows. Each section therefore fills its array
    // completely before the next one is created.
    Json& rows = object["permutazioni"] = Json::array();
    for (std::size_t i = 0; i < bench.Rows.size(); ++i) {
        const RowResult& result = results.Rows[i];
        Json row = {{"nome", bench.Rows[i].Name}, {"definizione", bench.Rows[i].Definition}};
        // A refused row keeps its name and definition and gets "errore" in place of the value's
        // keys.
        if (result)
            PutValue(row, *result);
        else
            row["errore"] = presentation::FaultText(result.Error(), FieldText(result.Error(), bench.Rows[i]));
        rows.push_back(std::move(row));
    }
    Json& expressions = object["espressioni"] = Json::array();
    for (std::size_t i = 0; i < bench.Expressions.size(); ++i) {
        const ExpressionResult& result = results.Expressions[i];
        Json expression = {{"testo", bench.Expressions[i]}};
        if (result)
            PutValue(expression, *result);
        else
            expression["errore"] = presentation::FaultText(result.Error(), bench.Expressions[i]);
        expressions.push_back(std::move(expression));
    }
    Json& pairs = object["coniugio"] = Json::array();
    for (std::size_t i = 0; i < bench.Conjugacy.size(); ++i) {
        const ConjugacyResult& result = results.Conjugacy[i];
        Json pair = {{"x", bench.Conjugacy[i].X}, {"y", bench.Conjugacy[i].Y}};
        if (!result) {
            pair["errore"] =
                presentation::FaultText(result.Error(), FieldText(result.Error(), bench.Conjugacy[i]));
        } else {
            pair["coniugate"] = result->Conjugate;
            // Null when there is no conjugator, so an evaluated pair has the same four keys
            // whether conjugate or not.
            pair["coniugante"] = result->Conjugator ? Json(result->Conjugator->CanonicalText) : Json(nullptr);
            pair["classe"] = result->ClassSize;
            pair["centralizzante"] = result->CentraliserOrder;
        }
        pairs.push_back(std::move(pair));
    }
    Json& equations = object["equazioni"] = Json::array();
    for (std::size_t i = 0; i < bench.Equations.size(); ++i) {
        const BenchEquation& equation = bench.Equations[i];
        const EquationResult& result = results.Equations[i];
        // All five keys are written for both kinds, with null for those the kind does not use: x^6
        // = b^2 gives p and r null, q "b^2" and k 6, while a product equation has k null.
        Json entry = {{"tipo", IsRoot(equation) ? "xk=q" : "pxr=q"},
                      {"p", IsRoot(equation) ? Json(nullptr) : Json(equation.P)},
                      {"r", IsRoot(equation) ? Json(nullptr) : Json(equation.R)},
                      {"q", equation.Q},
                      {"k", IsRoot(equation) ? Json(equation.K) : Json(nullptr)}};
        if (!result) {
            entry["errore"] = presentation::FaultText(result.Error(), FieldText(result.Error(), equation));
        } else {
            // Exactly one of the two is null: a solution leaves no reason, and a missing solution
            // is explained by one. A refused equation has neither key, only "errore".
            entry["soluzione"] = result->Solution ? Json(result->Solution->CanonicalText) : Json(nullptr);
            entry["motivo"] = result->Solution ? Json(nullptr) : Json(result->Reason);
        }
        equations.push_back(std::move(entry));
    }
    // Without rows the key is left out, unlike the four sections above, which are then empty
    // arrays.
    if (!bench.Rows.empty())
        object["gruppo"] = BenchGroupJson(EvaluateBenchGroup(bench, results, GeneratorNames(bench)));
    return object.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n";
}

std::string BenchText(const Bench& bench, const BenchResults& results)
{
    std::string out;
    AppendLine(out, 0,
               bench.Reading == Permutation::Reading::RightToLeft
                   ? "Convenzione: da destra a sinistra (il fattore più a destra agisce per primo)"
                   : "Convenzione: da sinistra a destra (il fattore più a sinistra agisce per primo)");
    std::string points;
    for (const std::string& point : results.Points->Names())
        points += (points.empty() ? "" : " ") + point;
    AppendLine(out, 0, "Punti: " + points);

    // An empty section is skipped together with its heading and the blank line before it.
    if (!bench.Rows.empty()) {
        AppendLine(out, 0, "");
        AppendLine(out, 0, "Permutazioni");
        for (std::size_t i = 0; i < bench.Rows.size(); ++i) {
            const RowResult& result = results.Rows[i];
            AppendLine(out, 0, bench.Rows[i].Name + " = " + bench.Rows[i].Definition);
            if (result)
                AppendValue(out, *result);
            else
                AppendError(out, result.Error(), FieldText(result.Error(), bench.Rows[i]));
        }
    }
    if (!bench.Expressions.empty()) {
        AppendLine(out, 0, "");
        AppendLine(out, 0, "Espressioni");
        for (std::size_t i = 0; i < bench.Expressions.size(); ++i) {
            const ExpressionResult& result = results.Expressions[i];
            AppendLine(out, 0, bench.Expressions[i]);
            if (result)
                AppendValue(out, *result);
            else
                AppendError(out, result.Error(), bench.Expressions[i]);
        }
    }
    if (!bench.Conjugacy.empty()) {
        AppendLine(out, 0, "");
        AppendLine(out, 0, "Coniugio");
        for (std::size_t i = 0; i < bench.Conjugacy.size(); ++i) {
            const ConjugacyResult& result = results.Conjugacy[i];
            AppendLine(out, 0, "x = " + bench.Conjugacy[i].X + ", y = " + bench.Conjugacy[i].Y);
            if (!result) {
                AppendError(out, result.Error(), FieldText(result.Error(), bench.Conjugacy[i]));
                // A refused pair has no answer to read, so the lines below must not be reached.
                continue;
            }
            const ConjugacyAnswer& answer = *result;
            AppendLine(out, 2, "x: " + answer.X.CanonicalText + ", tipo ciclico " + answer.X.CycleTypeText);
            AppendLine(out, 2, "y: " + answer.Y.CanonicalText + ", tipo ciclico " + answer.Y.CycleTypeText);
            if (answer.Conjugate) {
                AppendLine(out, 2, "Coniugate: sì");
                // Read on the strength of Conjugate alone, so a true Conjugate has to come with a
                // conjugator.
                AppendLine(out, 2, "σ con σ x σ⁻¹ = y: " + answer.Conjugator->CanonicalText);
                // The reading decides which way σ goes between the rows. Take x = (1 2) and y = (2
                // 3). From right to left σ⁻¹ acts first and σ carries x's points to y's: 1 to 2, 2
                // to 3, so σ = (1 2 3). From left to right σ acts first and carries y's points to
                // x's: 2 to 1, 3 to 2, so σ = (1 3 2).
                AppendLine(out, 2,
                           bench.Reading == Permutation::Reading::RightToLeft
                               ? "Allineamento (σ manda ogni punto di x in quello sotto):"
                               : "Allineamento (σ manda ogni punto di y in quello sopra):");
                AppendLine(out, 4, answer.AlignmentTop);
                AppendLine(out, 4, answer.AlignmentBottom);
            } else {
                // Among all permutations of the points, two are conjugate exactly when their cycle
                // types agree, so no other reason is possible.
                AppendLine(out, 2, "Coniugate: no (tipi ciclici diversi)");
            }
            // These two lines concern x alone, so they are written whether or not the pair is
            // conjugate.
            AppendLine(out, 2, "Classe di coniugio di x: " + answer.ClassSize + " elementi");
            AppendLine(out, 2, "Centralizzante di x: ordine " + answer.CentraliserOrder);
        }
    }
    if (!bench.Equations.empty()) {
        AppendLine(out, 0, "");
        AppendLine(out, 0, "Equazioni");
        for (std::size_t i = 0; i < bench.Equations.size(); ++i) {
            const EquationResult& result = results.Equations[i];
            AppendLine(out, 0, EquationText(bench.Equations[i]));
            // Three outcomes: a fault in the equation's texts, a solution, or a valid equation
            // without one, for which the reason is shown.
            if (!result)
                AppendError(out, result.Error(), FieldText(result.Error(), bench.Equations[i]));
            else if (result->Solution)
                AppendLine(out, 2, "x = " + result->Solution->CanonicalText);
            else
                AppendLine(out, 2, result->Reason);
        }
    }
    if (!bench.Rows.empty()) {
        AppendLine(out, 0, "");
        // Appended as it is, since the group's text already ends its own lines. The expressions go
        // along because memberships are matched to them by position.
        out += BenchGroupText(EvaluateBenchGroup(bench, results, GeneratorNames(bench)), bench.Expressions);
    }
    return out;
}

}  // namespace cli
