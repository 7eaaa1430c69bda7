/*
 * Gathers what is shown about the permutation group that chosen rows of a bench generate.
 * GeneratorNames picks the row names, EvaluateBenchGroup turns them into permutations taken from
 * results already evaluated, builds one PermutationGroup and copies its answers into a BenchGroup,
 * and RecognitionText words the kind from that struct alone. Rows and expressions are matched to
 * their results by index, so bench and results must belong together.
 */
#include "workbench/bench_group.h"

#include <algorithm>

#include "algebra/permutation_text.h"
#include "groups/order_explanation.h"
#include "groups/permutation_group.h"

using namespace algebra;
using namespace groups;

namespace workbench {

std::vector<std::string> GeneratorNames(const Bench& bench)
{
    if (!bench.Generators.empty())
        return bench.Generators;
    std::vector<std::string> names;
    names.reserve(bench.Rows.size());
    for (const BenchRow& row : bench.Rows)
        names.push_back(row.Name);
    return names;
}

BenchGroup EvaluateBenchGroup(const Bench& bench, const BenchResults& results,
                              std::span<const std::string> generators)
{
    BenchGroup answer;
    std::vector<Permutation> values;
    for (std::size_t row = 0; row < bench.Rows.size() && row < results.Rows.size(); ++row) {
        const RowResult& result = results.Rows[row];
        // A refused row keeps no name: a later row of the same name may hold it.
        if (!result ||
            std::find(generators.begin(), generators.end(), bench.Rows[row].Name) == generators.end() ||
            std::find(answer.Generators.begin(), answer.Generators.end(), bench.Rows[row].Name) !=
                answer.Generators.end())
            continue;
        // Both lists grow together, so value i is the permutation of name i.
        answer.Generators.push_back(bench.Rows[row].Name);
        values.push_back(result->Value);
    }
    const PermutationGroup group(values, DegreePoints(bench.Degree));
    answer.Points = group.Points();
    answer.Order = base::DecimalText(group.Order());
    answer.Explanation = OrderExplanation(group);
    answer.Base = group.Base();
    answer.OrbitLengths = group.OrbitLengths();
    answer.Orbits = group.Orbits();
    answer.Transitive = group.IsTransitive();
    answer.Kind = Recognise(group);
    answer.MovedPoints = group.MovedPoints();
    // A refused expression still pushes an entry, which keeps Membership aligned with the bench's
    // expressions by index.
    for (const ExpressionResult& expression : results.Expressions)
        answer.Membership.push_back(expression ? std::optional(group.Contains(expression->Value))
                                               : std::nullopt);
    // Above MaxListedGroupOrder no list comes back, and Elements, Table, Name and Classes keep
    // their empty defaults.
    if (const std::optional<std::vector<Permutation>> elements = group.Elements(MaxListedGroupOrder)) {
        for (const Permutation& element : *elements)
            answer.Elements.push_back(CanonicalText(element));
        answer.Table = MakeCayleyTable(*elements, bench.Reading);
        if (answer.Table) {
            // The name and the classes are worked out from the same element vector as the table,
            // so indices into one hold for the others.
            answer.Name = NameGroup(*elements, *answer.Table);
            answer.Classes = ConjugacyClasses(*elements, *answer.Table);
        }
    }
    return answer;
}

std::string RecognitionText(const BenchGroup& group)
{
    if (group.Kind == GroupKind::Other)
        return {};
    std::string text =
        group.Kind == GroupKind::Symmetric ? "gruppo simmetrico su {" : "gruppo alternante su {";
    for (std::size_t i = 0; i < group.MovedPoints.size(); ++i)
        text += (i == 0 ? "" : ", ") + group.MovedPoints[i];
    return text + "}";
}

}  // namespace workbench
