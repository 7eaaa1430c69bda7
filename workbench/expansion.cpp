/*
 * Writes an expression of a bench out as one product of cycles of point names, with each row name
 * replaced by that row's definition, expanded the same way. Expand runs the parsed steps on a
 * stack of products, and Row looks a name up, calls Expand on its definition and remembers the
 * outcome. Products are joined as lists and not multiplied out; just powers other than 1 and -1 go
 * through PowerCycles, which does multiply. Whatever the bench's reading, the written product is
 * meant right to left, so Product and Commutator reverse their factors when the bench reads left
 * to right.
 */
#include "workbench/expansion.h"

#include <algorithm>
#include <map>
#include <optional>
#include <unordered_map>

#include "algebra/natural_order.h"
#include "workbench/notation.h"

using namespace algebra;

namespace workbench {

namespace {

// The disjoint cycles, of two or more points each, of the permutation that
// product is, read right to left, raised to exponent: each from its least
// point, ordered by it.
CycleProduct PowerCycles(const CycleProduct& product, std::int64_t exponent)
{
    std::vector<std::string> names;
    // The keys are views of the names inside product, which must stay unchanged while index is in
    // use. The zeros stored first are placeholders, replaced once the PointSet has numbered the
    // names.
    std::unordered_map<std::string_view, PointSet::Index> index;
    for (const std::vector<std::string>& cycle : product)
        for (const std::string& name : cycle)
            if (index.emplace(name, 0).second)
                names.push_back(name);
    const auto points = std::make_shared<const PointSet>(names);
    for (PointSet::Index point = 0; point < points->Size(); ++point)
        index[points->Name(point)] = point;
    std::vector<PointSet::Index> images(points->Size());
    for (PointSet::Index point = 0; point < images.size(); ++point)
        images[point] = point;
    // The rightmost cycle acts first: each cycle moves the images that land
    // on it.
    for (auto cycle = product.rbegin(); cycle != product.rend(); ++cycle) {
        // The whole cycle is tabled first, so each image moves at most once per cycle. For (1 2)(2
        // 3) the images of 1, 2, 3 become 1, 3, 2 after (2 3), then 2, 3, 1 after (1 2), which is
        // (1 2 3).
        std::map<PointSet::Index, PointSet::Index> next;
        for (std::size_t i = 0; i < cycle->size(); ++i)
            next[index.at((*cycle)[i])] = index.at((*cycle)[(i + 1) % cycle->size()]);
        for (PointSet::Index& image : images)
            if (const auto found = next.find(image); found != next.end())
                image = found->second;
    }
    const Permutation value = InNaturalOrder(Permutation::FromImages(points, images)->Power(exponent));
    CycleProduct cycles;
    for (const auto cycle : value.Cycles()) {
        // Fixed points are dropped, so a power equal to the identity comes back as an empty
        // product.
        if (cycle.size() < 2)
            continue;
        std::vector<std::string>& written = cycles.emplace_back();
        for (const PointSet::Index point : cycle)
            written.emplace_back(value.Name(point));
    }
    return cycles;
}

// Inverts without multiplying out: the factors change order and each cycle runs backwards, so (1 2
// 3)(4 5) becomes (5 4)(3 2 1).
CycleProduct Inverse(CycleProduct product)
{
    std::reverse(product.begin(), product.end());
    for (std::vector<std::string>& cycle : product)
        std::reverse(cycle.begin(), cycle.end());
    return product;
}

void Append(CycleProduct& product, const CycleProduct& more)
{
    product.insert(product.end(), more.begin(), more.end());
}

// Holds the bench by reference, so the bench must outlive it, and evaluates it once so that Row
// can tell valid rows from refused ones.
class Expander {
public:
    Expander(const Bench& bench, std::size_t maxCycles)
        : bench_(bench), results_(EvaluateBench(bench)), maxCycles_(maxCycles)
    {
    }

    base::Outcome<CycleProduct> Expand(std::string_view text);

private:
    base::Outcome<CycleProduct> Row(std::string_view name);
    base::Fault TooMany() const
    {
        return base::Fault{"Troppi cicli per la finestra principale: al massimo " +
                           std::to_string(maxCycles_)};
    }

    const Bench& bench_;
    const BenchResults results_;
    const std::size_t maxCycles_;
    // The transparent comparison lets find take a string_view without building a string.
    std::map<std::string, CycleProduct, std::less<>> rows_;  // each row written out once
};

base::Outcome<CycleProduct> Expander::Row(std::string_view name)
{
    if (const auto found = rows_.find(name); found != rows_.end())
        return found->second;
    // The row that holds the name, as the bench decides: the first valid one.
    for (std::size_t row = 0; row < bench_.Rows.size(); ++row) {
        if (bench_.Rows[row].Name != name || !results_.Rows[row])
            continue;
        // Row and Expand call each other here, so the depth follows the chain of names; valid
        // definitions must not lead back to themselves.
        base::Outcome<CycleProduct> written = Expand(bench_.Rows[row].Definition);
        if (written)
            rows_.emplace(std::string(name), *written);
        return written;
    }
    return base::Fault{"Nessuna permutazione valida si chiama " + std::string(name)};
}

base::Outcome<CycleProduct> Expander::Expand(std::string_view text)
{
    base::Outcome<ParsedExpression> parsed = ParseNotation(text);
    if (!parsed)
        return std::move(parsed).Error();
    const ParsedExpression& expression = *parsed;
    const bool rightToLeft = bench_.Reading == Permutation::Reading::RightToLeft;
    std::vector<CycleProduct> stack;
    // The steps come with operands before their operator: an operand pushes one product, an
    // operator replaces the products it uses by its result.
    for (const NotationStep& step : expression.Steps) {
        switch (step.Kind) {
        case NotationStep::Kind::Cycle: {
            // Pushes a product and opens its one cycle in the same statement.
            std::vector<std::string>& cycle = stack.emplace_back().emplace_back();
            for (std::uint32_t i = 0; i < step.Count; ++i)
                cycle.emplace_back(expression.Span(expression.Elements[step.First + i]));
            break;
        }
        case NotationStep::Kind::OneLine: {
            // Its disjoint cycles, each from its least number.
            std::vector<std::uint32_t> images(expression.Images.begin() + step.First,
                                              expression.Images.begin() + step.First + step.Count);
            CycleProduct cycles;
            // One place more than Count, because the numbers start from 1 while images is indexed
            // from 0. Images 3 2 1 give (1 3): from 1 to 3, back to 1, which is seen, and 2 is
            // skipped as fixed.
            std::vector<bool> seen(step.Count + 1);
            for (std::uint32_t start = 1; start <= step.Count; ++start) {
                if (seen[start] || images[start - 1] == start)
                    continue;
                std::vector<std::string>& cycle = cycles.emplace_back();
                for (std::uint32_t n = start; !seen[n]; n = images[n - 1]) {
                    seen[n] = true;
                    cycle.push_back(std::to_string(n));
                }
            }
            stack.push_back(std::move(cycles));
            break;
        }
        case NotationStep::Kind::Identity:
            // The identity is an empty product, yet it needs its own stack entry for a later
            // operator to take.
            stack.emplace_back();
            break;
        case NotationStep::Kind::Name: {
            base::Outcome<CycleProduct> row = Row(expression.Span(step.First, step.Count));
            if (!row) {
                base::Fault fault = std::move(row).Error();
                // A fault from inside the row's definition has a position in that other text; the
                // place of the name in this one replaces it.
                fault.Position = step.Position;
                return fault;
            }
            stack.push_back(std::move(row).Value());
            break;
        }
        case NotationStep::Kind::Power:
            // An inverse keeps the cycles as written, only reversed. Other exponents, 0 included,
            // are computed and come back as disjoint cycles.
            if (step.Exponent == -1)
                stack.back() = Inverse(std::move(stack.back()));
            else if (step.Exponent != 1)
                stack.back() = PowerCycles(stack.back(), step.Exponent);
            break;
        case NotationStep::Kind::Product: {
            // The right factor was pushed last, so it is on top; the left one stays in its slot
            // and receives the result.
            CycleProduct right = std::move(stack.back());
            stack.pop_back();
            CycleProduct& left = stack.back();
            // Read right to left, left·right is left's cycles then right's;
            // read left to right, left acts first, so it comes last.
            if (rightToLeft) {
                Append(left, right);
            } else {
                Append(right, left);
                left = std::move(right);
            }
            break;
        }
        case NotationStep::Kind::Commutator: {
            CycleProduct y = std::move(stack.back());
            stack.pop_back();
            CycleProduct x = std::move(stack.back());
            // x⁻¹ y⁻¹ x y as a word in the bench's reading.
            CycleProduct word;
            const CycleProduct inverseX = Inverse(x), inverseY = Inverse(y);
            const CycleProduct* inOrder[] = {&inverseX, &inverseY, &x, &y};
            // Read left to right, x⁻¹ must act first, so it is written last: y x y⁻¹ x⁻¹.
            if (rightToLeft)
                for (const CycleProduct* factor : inOrder)
                    Append(word, *factor);
            else
                for (auto factor = std::rbegin(inOrder); factor != std::rend(inOrder); ++factor)
                    Append(word, **factor);
            stack.back() = std::move(word);
            break;
        }
        }
        // Checked after each step, since rows naming rows can double the length again and again.
        // The limit holds for intermediate products too, even where a later power would have
        // shortened them.
        if (!stack.empty() && stack.back().size() > maxCycles_)
            return TooMany();
    }
    return std::move(stack.back());
}

}  // namespace

base::Outcome<CycleProduct> ExpandExpression(const Bench& bench, std::string_view expression,
                                             std::size_t maxCycles)
{
    // The Expander lives for this one call, so rows remembered from one bench cannot be reused
    // after the bench changes.
    return Expander(bench, maxCycles).Expand(expression);
}

}  // namespace workbench
