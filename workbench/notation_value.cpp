#include "workbench/notation_value.h"

#include <vector>

namespace {

Permutation CycleOn(const TParsedExpression& expression, const TNotationStep& step,
                    const SharedPoints& points)
{
    std::vector<Permutation::Index> images(points->Size());
    for (Permutation::Index point = 0; point < images.size(); ++point)
        images[point] = point;
    if (step.Count > 0) {
        const Permutation::Index first = *points->Find(expression.Span(expression.Elements[step.First]));
        Permutation::Index previous = first;
        for (std::uint32_t i = 1; i < step.Count; ++i) {
            const Permutation::Index next =
                *points->Find(expression.Span(expression.Elements[step.First + i]));
            images[previous] = next;
            previous = next;
        }
        images[previous] = first;
    }
    return *Permutation::FromImages(points, std::move(images));
}

Permutation OneLineOn(const TParsedExpression& expression, const TNotationStep& step,
                      const SharedPoints& points)
{
    std::vector<Permutation::Index> images(points->Size());
    for (Permutation::Index point = 0; point < images.size(); ++point)
        images[point] = point;
    std::vector<Permutation::Index> numbers(step.Count + 1);
    for (std::uint32_t n = 1; n <= step.Count; ++n)
        numbers[n] = *points->Find(std::to_string(n));
    for (std::uint32_t n = 1; n <= step.Count; ++n)
        images[numbers[n]] = numbers[expression.Images[step.First + n - 1]];
    return *Permutation::FromImages(points, std::move(images));
}

}  // namespace

void ForEachPoint(const TParsedExpression& expression,
                  const std::function<void(std::string_view point, std::size_t position)>& add)
{
    for (const TNotationStep& step : expression.Steps) {
        if (step.Kind == TNotationStep::Kind::Cycle) {
            for (std::uint32_t i = 0; i < step.Count; ++i) {
                const TTextSpan span = expression.Elements[step.First + i];
                add(expression.Span(span), span.Start);
            }
        } else if (step.Kind == TNotationStep::Kind::OneLine) {
            for (std::uint32_t n = 1; n <= step.Count; ++n)
                add(std::to_string(n), step.Position);
        }
    }
}

Permutation ProductIn(Permutation::Reading reading, const Permutation& a, const Permutation& b)
{
    return reading == Permutation::Reading::RightToLeft ? Compose(a, b) : Compose(b, a);
}

std::variant<Permutation, TNotationError> EvaluateNotation(const TParsedExpression& expression,
                                                           const SharedPoints& points,
                                                           Permutation::Reading reading,
                                                           const TNameLookup& lookup)
{
    std::vector<Permutation> stack;
    for (const TNotationStep& step : expression.Steps) {
        switch (step.Kind) {
        case TNotationStep::Kind::Cycle:
            stack.push_back(CycleOn(expression, step, points));
            break;
        case TNotationStep::Kind::OneLine:
            stack.push_back(OneLineOn(expression, step, points));
            break;
        case TNotationStep::Kind::Identity:
            stack.push_back(Permutation::Identity(points));
            break;
        case TNotationStep::Kind::Name: {
            auto value = lookup(expression.Span(step.First, step.Count));
            if (auto* message = std::get_if<std::string>(&value))
                return TNotationError{std::move(*message), step.Position};
            stack.push_back(*std::get<const Permutation*>(value));
            break;
        }
        case TNotationStep::Kind::Power:
            stack.back() = stack.back().Power(step.Exponent);
            break;
        case TNotationStep::Kind::Product: {
            Permutation right = std::move(stack.back());
            stack.pop_back();
            stack.back() = ProductIn(reading, stack.back(), right);
            break;
        }
        case TNotationStep::Kind::Commutator: {
            const Permutation y = std::move(stack.back());
            stack.pop_back();
            const Permutation x = std::move(stack.back());
            // x^-1 y^-1 x y, as a word read in the chosen reading.
            stack.back() =
                ProductIn(reading, ProductIn(reading, ProductIn(reading, x.Inverse(), y.Inverse()), x), y);
            break;
        }
        }
    }
    return std::move(stack.back());
}
