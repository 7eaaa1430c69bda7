#include "verification/task_factors.h"

#include <algorithm>
#include <utility>

using namespace algebra;
using workbench::NotationStep;
using workbench::ParsedExpression;

namespace verification {

namespace {

using Kind = enum NotationStep::Kind;

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The first byte at or after at that is not blank; the text's size when
// there is none.
std::size_t NextNonBlank(std::string_view text, std::size_t at)
{
    while (at < text.size() && IsBlank(text[at]))
        ++at;
    return at;
}

// For each product or commutator of a parsed expression, the first step
// of its right operand: each value on the stack is known by its first step.
std::vector<std::uint32_t> RightOperands(const std::vector<NotationStep>& steps)
{
    std::vector<std::uint32_t> rightStart(steps.size());
    std::vector<std::uint32_t> stack;
    for (std::uint32_t i = 0; i < steps.size(); ++i) {
        switch (steps[i].Kind) {
        case Kind::Cycle:
        case Kind::OneLine:
        case Kind::Name:
        case Kind::Identity:
            stack.push_back(i);
            break;
        case Kind::Power:
            break;
        case Kind::Product:
        case Kind::Commutator:
            rightStart[i] = stack.back();
            stack.pop_back();
            break;
        }
    }
    return rightStart;
}

// The bytes a factor's steps take in the text, and the brackets around
// them that belong to it.
class FactorText {
public:
    explicit FactorText(const ParsedExpression& expression) : expression_(expression), text_(expression.Text)
    {
        // Each '[' with its ']', for the commutators' ends: brackets never
        // stand inside an element, so they nest as written.
        const bool commutators =
            std::any_of(expression.Steps.begin(), expression.Steps.end(),
                        [](const NotationStep& step) { return step.Kind == Kind::Commutator; });
        if (!commutators)
            return;
        closing_.assign(text_.size(), 0);
        std::vector<std::uint32_t> open;
        for (std::uint32_t at = 0; at < text_.size(); ++at) {
            if (text_[at] == '[') {
                open.push_back(at);
            } else if (text_[at] == ']' && !open.empty()) {
                closing_[open.back()] = at;
                open.pop_back();
            }
        }
    }

    workbench::TextSpan Of(std::uint32_t firstStep, std::uint32_t endStep) const
    {
        const std::vector<NotationStep>& steps = expression_.Steps;
        std::size_t start = text_.size(), end = 0;
        for (std::uint32_t i = firstStep; i < endStep; ++i) {
            start = std::min<std::size_t>(start, steps[i].Position);
            if (steps[i].Kind != Kind::Product)
                end = std::max(end, EndOf(steps[i]));
        }
        // Brackets closed inside but opened before the first step, as in
        // "[a b]^2", open just before it.
        std::ptrdiff_t balance = 0, lowest = 0;
        for (std::size_t at = start; at < end; ++at) {
            balance += text_[at] == '[' ? 1 : text_[at] == ']' ? -1 : 0;
            lowest = std::min(lowest, balance);
        }
        for (std::ptrdiff_t unmatched = -lowest; unmatched > 0 && start > 0;) {
            --start;
            if (text_[start] == '[')
                --unmatched;
        }
        // Brackets around the whole factor group it alone.
        while (true) {
            std::size_t before = start;
            while (before > 0 && IsBlank(text_[before - 1]))
                --before;
            const std::size_t after = NextNonBlank(text_, end);
            if (before == 0 || text_[before - 1] != '[' || after == text_.size() || text_[after] != ']')
                break;
            start = before - 1;
            end = after + 1;
        }
        return {static_cast<std::uint32_t>(start), static_cast<std::uint32_t>(end - start)};
    }

private:
    std::size_t EndOf(const NotationStep& step) const
    {
        switch (step.Kind) {
        case Kind::Cycle:
            return text_.find(')', step.Position) + 1;
        case Kind::OneLine:
            return text_.find(']', step.Position) + 1;
        case Kind::Name:
            return step.First + step.Count;
        case Kind::Identity:
            return step.Position + 2;
        case Kind::Commutator:
            return closing_[step.Position] + 1;
        case Kind::Power:
            return ExponentEnd(step.Position);
        case Kind::Product:
            break;
        }
        return step.Position;
    }

    // After the '^' at caret: blanks, maybe '(', a signed integer, maybe
    // ')'.
    std::size_t ExponentEnd(std::size_t caret) const
    {
        std::size_t at = NextNonBlank(text_, caret + 1);
        const bool parenthesised = at < text_.size() && text_[at] == '(';
        if (parenthesised)
            at = NextNonBlank(text_, at + 1);
        if (at < text_.size() && (text_[at] == '-' || text_[at] == '+'))
            ++at;
        while (at < text_.size() && text_[at] >= '0' && text_[at] <= '9')
            ++at;
        if (parenthesised)
            at = NextNonBlank(text_, at) + 1;
        return at;
    }

    const ParsedExpression& expression_;
    std::string_view text_;
    std::vector<std::uint32_t> closing_;  // for each '[', where its ']' is
};

// The cycle a Cycle step writes, on points; cycle is room for its points.
Permutation CycleValue(const ParsedExpression& expression, const NotationStep& step,
                       const SharedPoints& points, std::vector<PointSet::Index>& cycle)
{
    cycle.clear();
    for (std::uint32_t i = 0; i < step.Count; ++i)
        cycle.push_back(*points->Find(expression.Span(expression.Elements[step.First + i])));
    std::vector<PointSet::Index> images(points->Size());
    for (PointSet::Index point = 0; point < images.size(); ++point)
        images[point] = point;
    for (std::size_t i = 0; i < cycle.size(); ++i)
        images[cycle[i]] = cycle[(i + 1) % cycle.size()];
    return *Permutation::FromImages(points, std::move(images));
}

}  // namespace

std::vector<TaskFactor> TopLevelFactors(const ParsedExpression& expression)
{
    const std::vector<NotationStep>& steps = expression.Steps;
    const auto count = static_cast<std::uint32_t>(steps.size());
    const std::vector<std::uint32_t> rightStart = RightOperands(steps);
    const FactorText texts(expression);
    // A product closed by a ']' (or by the ',' of a commutator) was written
    // in brackets: one factor, unless the brackets hold the whole text.
    const auto bracketed = [&](std::uint32_t product) {
        const std::size_t next = NextNonBlank(expression.Text, steps[product].Position);
        return next < expression.Text.size() &&
               (expression.Text[next] == ']' || expression.Text[next] == ',');
    };

    std::vector<TaskFactor> factors;
    // Ranges of steps still to take apart, the leftmost on top.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> pending{{0, count}};
    while (!pending.empty()) {
        const auto [first, end] = pending.back();
        pending.pop_back();
        const std::uint32_t root = end - 1;
        if (steps[root].Kind == Kind::Product && ((first == 0 && end == count) || !bracketed(root))) {
            const std::uint32_t split = rightStart[root];
            pending.emplace_back(split, root);
            pending.emplace_back(first, split);
            continue;
        }
        TaskFactor factor;
        factor.FirstStep = first;
        factor.EndStep = end;
        factor.Text = texts.Of(first, end);
        if (end - first == 1)
            factor.Kind = steps[first].Kind == Kind::Cycle      ? FactorKind::Cycle
                          : steps[first].Kind == Kind::Name     ? FactorKind::Name
                          : steps[first].Kind == Kind::Identity ? FactorKind::Identity
                                                                : FactorKind::Other;
        factors.push_back(factor);
    }
    return factors;
}

base::Outcome<std::vector<Permutation>> FactorValues(const ParsedExpression& expression,
                                                     const std::vector<TaskFactor>& factors,
                                                     const SharedPoints& points, Permutation::Reading reading,
                                                     const workbench::NameLookup& lookup)
{
    // One copy of the text and its elements, whose steps are each factor's
    // in turn.
    ParsedExpression part{expression.Text, {}, expression.Elements, expression.Images};
    std::vector<Permutation> values;
    values.reserve(factors.size());
    std::vector<PointSet::Index> cycle;
    for (const TaskFactor& factor : factors) {
        if (factor.EndStep - factor.FirstStep == 1 && factor.Kind == FactorKind::Cycle) {
            // A cycle alone, the usual factor, is made at once: EvaluateNotation
            // would first index every point by its name.
            values.push_back(CycleValue(expression, expression.Steps[factor.FirstStep], points, cycle));
            continue;
        }
        part.Steps.assign(expression.Steps.begin() + factor.FirstStep,
                          expression.Steps.begin() + factor.EndStep);
        base::Outcome<Permutation> value = workbench::EvaluateNotation(part, points, reading, lookup);
        if (!value)
            return std::move(value).Error();
        values.push_back(std::move(value).Value());
    }
    return values;
}

}  // namespace verification
