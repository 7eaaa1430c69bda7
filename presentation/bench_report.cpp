/*
 * Writes a whole evaluated bench, either as one line of JSON or as indented text. Both writers
 * walk the bench's lists by index and read the result at the same index, so results and checks
 * must come from that same bench, unchanged since. Fault texts come from the field lists in both,
 * so they read alike, while the JSON takes accepted values straight from the results, as numbers,
 * arrays and nulls. The generated group is not among the results: each writer evaluates it from
 * them, and only when the bench has rows.
 */
#include "presentation/bench_report.h"

#include <algorithm>
#include <optional>

#include "base/integer.h"
#include "presentation/bench_fields.h"
#include "presentation/group_fields.h"
#include "presentation/text_lines.h"
#include "presentation/verification_fields.h"
#include "verification/verdict_json.h"

using namespace workbench;

namespace presentation {

namespace {

// Keeps the keys in the order written, the order the manual lists them in.
using Json = nlohmann::ordered_json;

// Sorted longest first and kept as numbers: lengths 2, 3, 1 come out as [3, 2, 1], where the text
// report shows the ready-made CycleTypeText.
std::vector<std::uint32_t> CycleType(const BenchValue& value)
{
    std::vector<std::uint32_t> lengths = value.Value.CycleLengths();
    std::sort(lengths.begin(), lengths.end(), std::greater<>());
    return lengths;
}

void PutValue(Json& object, const BenchValue& value)
{
    object[bench::Canonical.Key] = value.CanonicalText;
    object[bench::Order.Key] = value.Order;
    object[bench::Parity.Key] = value.Parity;
    object[bench::CycleType.Key] = CycleType(value);
}

// Where an answer lies: its points, and n when they are 1..n.
void PutPoints(Json& object, const algebra::PointSet& points)
{
    // Points 1 to 5 give grado 5; points a and b give null, so the key is there either way.
    const std::optional<std::size_t> degree = SymmetricDegree(points);
    object["grado"] = degree ? Json(*degree) : Json(nullptr);
    object[bench::Points.Key] = points.Names();
}

// The text of the fault a field list holds.
std::string FaultOf(const FieldList& fields)
{
    return std::string(TextOf(fields, bench::Fault.Key));
}

bool IsRoot(const BenchEquation& equation)
{
    return equation.Kind == BenchEquation::Kind::Root;
}

// A section's heading, after a blank line.
void AppendHeading(std::string& out, const Label& section)
{
    out += '\n';
    out += section.Caption;
    out += '\n';
}

// An entry's line, then its fields indented below it.
void AppendEntry(std::string& out, const std::string& line, const FieldList& fields)
{
    out += line;
    out += '\n';
    AppendFieldLines(out, fields, 2);
}

}  // namespace

nlohmann::ordered_json BenchGroupJson(const BenchGroup& group)
{
    Json object;
    // The parameter and a namespace are both called group; before :: only the namespace is found,
    // after a blank or a bracket only the parameter.
    object[group::Generators.Key] = group.Generators;
    object["ordine"] = group.Order;
    object["catena"] = group.OrbitLengths;
    object["base"] = group.Base;
    object[group::Orbits.Key] = group.Orbits;
    object["transitivo"] = group.Transitive;
    switch (group.Kind) {
    case groups::GroupKind::Symmetric:
        object[group::Recognition.Key] = "simmetrico";
        break;
    case groups::GroupKind::Alternating:
        object[group::Recognition.Key] = "alternante";
        break;
    case groups::GroupKind::Other:
        object[group::Recognition.Key] = nullptr;
        break;
    }
    // Each entry is true, false, or null where Membership holds no value; the array keeps the
    // order and length of Membership, so a reader can match them by position.
    Json membership = Json::array();
    for (const std::optional<bool>& member : group.Membership)
        membership.push_back(member ? Json(*member) : Json(nullptr));
    object[group::Membership.Key] = std::move(membership);
    // With no elements listed, the name and the classes are left out as well: a class gives its
    // representative as an index into Elements, which would point at nothing.
    if (group.Elements.empty())
        return object;
    object[group::Elements().Key] = group.Elements;
    const std::string name = group::NameText(group);
    object[group::Name.Key] = name.empty() ? Json(nullptr) : Json(name);
    // A reference into object, whose members ordered_json keeps in a vector: adding another key
    // may move them and leave it dangling. The array is therefore filled before any further key is
    // written, and the sections of BenchJson follow the same order.
    Json& classes = object[group::Classes.Key] = Json::array();
    for (const groups::ConjugacyClass& found : group.Classes)
        classes.push_back({{"rappresentante", group.Elements[found.Representative]},
                           {"elementi", found.Size},
                           {"ordine", found.ElementOrder},
                           {"tipo_ciclico", found.CycleType}});
    return object;
}

std::string BenchJson(const Bench& bench, const BenchResults& results,
                      const std::vector<verification::CheckVerdict>& checks)
{
    Json object;
    Json& rows = object[bench::RowsSection.Key] = Json::array();
    for (std::size_t i = 0; i < bench.Rows.size(); ++i) {
        const RowResult& result = results.Rows[i];
        Json row = {{bench::Name.Key, bench.Rows[i].Name}, {bench::Definition.Key, bench.Rows[i].Definition}};
        // A row has either its value's keys or errore. The fault goes through RowFields, which
        // knows whether it lies in the name or in the definition.
        if (result)
            PutValue(row, *result);
        else
            row[bench::Fault.Key] = FaultOf(bench::RowFields(bench.Rows[i], result));
        rows.push_back(std::move(row));
    }
    Json& expressions = object[bench::ExpressionsSection.Key] = Json::array();
    for (std::size_t i = 0; i < bench.Expressions.size(); ++i) {
        const ExpressionResult& result = results.Expressions[i];
        Json expression = {{"testo", bench.Expressions[i]}};
        if (result)
            PutValue(expression, *result);
        else
            expression[bench::Fault.Key] = FaultOf(bench::ExpressionFields(bench.Expressions[i], result));
        expressions.push_back(std::move(expression));
    }
    Json& pairs = object[bench::ConjugacySection.Key] = Json::array();
    for (std::size_t i = 0; i < bench.Conjugacy.size(); ++i) {
        const ConjugacyResult& result = results.Conjugacy[i];
        Json pair = {{bench::X.Key, bench.Conjugacy[i].X}, {bench::Y.Key, bench.Conjugacy[i].Y}};
        if (!result) {
            pair[bench::Fault.Key] = FaultOf(bench::ConjugacyFields(bench.Conjugacy[i], result));
        } else {
            pair[bench::Conjugate.Key] = result->Conjugate;
            // null when the pair is not conjugate, so the key is there in every accepted answer.
            pair[bench::Conjugator.Key] =
                result->Conjugator ? Json(result->Conjugator->CanonicalText) : Json(nullptr);
            pair[bench::ClassSize.Key] = result->ClassSize;
            pair[bench::Centraliser.Key] = result->CentraliserOrder;
            PutPoints(pair, *result->Points);
        }
        pairs.push_back(std::move(pair));
    }
    Json& equations = object[bench::EquationsSection.Key] = Json::array();
    for (std::size_t i = 0; i < bench.Equations.size(); ++i) {
        const BenchEquation& equation = bench.Equations[i];
        const EquationResult& result = results.Equations[i];
        // Both kinds write the same keys, with null where one does not apply: x^k = q has null p
        // and r, p x r = q has null k.
        Json entry = {{"tipo", IsRoot(equation) ? bench::RootEquation.Key : bench::ProductEquation.Key},
                      {bench::P.Key, IsRoot(equation) ? Json(nullptr) : Json(equation.P)},
                      {bench::R.Key, IsRoot(equation) ? Json(nullptr) : Json(equation.R)},
                      {bench::Q.Key, equation.Q},
                      {bench::K.Key, IsRoot(equation) ? Json(equation.K) : Json(nullptr)}};
        if (!result) {
            entry[bench::Fault.Key] = FaultOf(bench::EquationFields(equation, result));
        } else {
            entry[bench::Solution.Key] =
                result->Solution ? Json(result->Solution->CanonicalText) : Json(nullptr);
            // Exactly one of x and motivo is null: a solution needs no reason, and a reason is
            // given only without one.
            entry["motivo"] = result->Solution ? Json(nullptr) : Json(bench::NoSolutionText(*result));
            // Written as decimal text, so that a reader which keeps numbers as doubles cannot
            // round a large count.
            entry[bench::SolutionCount.Key] = base::DecimalText(result->Count);
            // Unlike EquationFields, this gives count and list to both kinds, and lists a single
            // solution too. The list is filled before PutPoints adds keys to entry, which could
            // move it.
            Json& solutions = entry[bench::Solutions.Key] = Json::array();
            for (const BenchValue& solution : result->Solutions)
                solutions.push_back(solution.CanonicalText);
            PutPoints(entry, *result->Points);
        }
        equations.push_back(std::move(entry));
    }
    // Left out altogether without rows, whereas the four sections above are written even when
    // empty, as empty arrays.
    if (!bench.Rows.empty())
        object[group::Section.Key] =
            BenchGroupJson(EvaluateBenchGroup(bench, results, GeneratorNames(bench)));
    if (!bench.Checks.empty()) {
        Json& verdicts = object[verification_texts::ChecksSection.Key] = Json::array();
        for (std::size_t i = 0; i < bench.Checks.size(); ++i)
            verdicts.push_back(verification::CheckVerdictJson(bench.Checks[i], checks[i]));
    }
    // -1 keeps everything on one line and false leaves accented letters unescaped. With replace,
    // bytes that are not valid UTF-8 become U+FFFD; the default handler would throw on them.
    return object.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n";
}

std::string BenchText(const Bench& bench, const BenchResults& results,
                      const std::vector<verification::CheckVerdict>& checks)
{
    std::string out;
    AppendFieldLines(out, bench::Reading.Caption, bench::ReadingText(bench.Reading));
    std::string points;
    // results.Points is dereferenced without a test, so it must be set even for a bench that names
    // no point; the line is then skipped.
    for (const std::string& point : results.Points->Names())
        points += (points.empty() ? "" : " ") + point;
    if (!points.empty())
        AppendFieldLines(out, bench::Points.Caption, points);

    // Here and below an empty list leaves out its heading too.
    if (!bench.Rows.empty()) {
        AppendHeading(out, bench::RowsSection);
        for (std::size_t i = 0; i < bench.Rows.size(); ++i)
            AppendEntry(out, bench.Rows[i].Name + " = " + bench.Rows[i].Definition,
                        bench::RowFields(bench.Rows[i], results.Rows[i]));
    }
    if (!bench.Expressions.empty()) {
        AppendHeading(out, bench::ExpressionsSection);
        for (std::size_t i = 0; i < bench.Expressions.size(); ++i)
            AppendEntry(out, bench.Expressions[i],
                        bench::ExpressionFields(bench.Expressions[i], results.Expressions[i]));
    }
    if (!bench.Conjugacy.empty()) {
        AppendHeading(out, bench::ConjugacySection);
        for (std::size_t i = 0; i < bench.Conjugacy.size(); ++i)
            AppendEntry(out, "x = " + bench.Conjugacy[i].X + ", y = " + bench.Conjugacy[i].Y,
                        bench::ConjugacyFields(bench.Conjugacy[i], results.Conjugacy[i]));
    }
    if (!bench.Equations.empty()) {
        AppendHeading(out, bench::EquationsSection);
        for (std::size_t i = 0; i < bench.Equations.size(); ++i)
            AppendEntry(out, bench::EquationText(bench.Equations[i]),
                        bench::EquationFields(bench.Equations[i], results.Equations[i]));
    }
    if (!bench.Rows.empty()) {
        AppendHeading(out, group::Section);
        // Evaluated once and used twice, for the fields and for the table. It needs the finished
        // results of the rows, so it cannot come before them.
        const BenchGroup group = EvaluateBenchGroup(bench, results, GeneratorNames(bench));
        AppendFieldLines(out, group::GroupFields(group, bench.Expressions), 2);
        // The table appears only when CayleyOf returns one; it is given the bench's reading, since
        // that decides which factor of a product acts first.
        if (const std::optional<group::CayleyView> table = group::CayleyOf(group, bench.Reading))
            AppendFieldLines(out, group::Cayley.Caption, group::CayleyText(*table), 2);
    }
    if (!bench.Checks.empty()) {
        AppendHeading(out, verification_texts::ChecksSection);
        // checks is read by the index of bench.Checks, so it must hold at least as many verdicts;
        // with no checks it is not read at all.
        for (std::size_t i = 0; i < bench.Checks.size(); ++i)
            AppendEntry(out, verification_texts::CheckLine(bench.Checks[i]),
                        verification_texts::CheckVerdictFields(bench.Checks[i], checks[i]));
    }
    return out;
}

}  // namespace presentation
