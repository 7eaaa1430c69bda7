/*
 * Evaluates a parsed permutation expression by running its steps as a stack machine over vectors
 * of point indices. Operand steps push an image vector, while powers, products and commutators
 * replace the vectors on top with their result. Point names are turned into indices once, up
 * front, and the last vector becomes a Permutation at the end. The steps must come in postfix
 * order and leave a value on the stack, and every vector on it must have one entry per shared
 * point.
 */
#include "workbench/notation_value.h"

#include <unordered_map>
#include <vector>

using namespace algebra;

namespace workbench {

namespace {

using Index = Permutation::Index;
using Images = std::vector<Index>;

// The working values: bare images on the shared points, made into a
// Permutation once, at the end, so that a product of many factors costs no
// allocation per factor.
class Evaluation {
public:
    Evaluation(const ParsedExpression& expression, const SharedPoints& points)
        : expression_(expression), points_(points)
    {
        indices_.reserve(points->Size());
        // The keys are views, so the map owns no text and relies on the names in points outliving
        // it.
        for (Index point = 0; point < points->Size(); ++point)
            indices_.emplace(points->Name(point), point);
    }

    Images Identity() const
    {
        Images images(points_->Size());
        for (Index point = 0; point < images.size(); ++point)
            images[point] = point;
        return images;
    }

    // The points of a cycle step, in order.
    void CyclePoints(const NotationStep& step, std::vector<Index>& out) const
    {
        out.clear();
        for (std::uint32_t i = 0; i < step.Count; ++i)
            out.push_back(indices_.at(expression_.Span(expression_.Elements[step.First + i])));
    }

    // Starts from the identity, so points outside the bracket stay fixed. With "1", "2", "3" at
    // indices 0, 1, 2, the bracket 2 3 1 gives images 1, 2, 0.
    Images OneLine(const NotationStep& step) const
    {
        Images images = Identity();
        // Maps each written number to the index of the point with that name, which need not be n -
        // 1. Slot 0 is unused because the numbers start at 1.
        std::vector<Index> numbers(step.Count + 1);
        for (std::uint32_t n = 1; n <= step.Count; ++n)
            numbers[n] = indices_.at(std::to_string(n));
        for (std::uint32_t n = 1; n <= step.Count; ++n)
            images[numbers[n]] = numbers[expression_.Images[step.First + n - 1]];
        return images;
    }

    const SharedPoints& Points() const { return points_; }

private:
    // Both references are borrowed from the caller, so an Evaluation must not outlive the
    // arguments it was built from.
    const ParsedExpression& expression_;
    const SharedPoints& points_;
    std::unordered_map<std::string_view, Index> indices_;
};

// a·b in reading: b acts first for RightToLeft.
Images Product(Permutation::Reading reading, const Images& a, const Images& b)
{
    const Images& first = reading == Permutation::Reading::RightToLeft ? b : a;
    const Images& then = reading == Permutation::Reading::RightToLeft ? a : b;
    Images images(first.size());
    for (Index point = 0; point < images.size(); ++point)
        images[point] = then[first[point]];
    return images;
}

Images Inverse(const Images& a)
{
    Images images(a.size());
    for (Index point = 0; point < images.size(); ++point)
        images[a[point]] = point;
    return images;
}

// value·cycle in place: the cycle acts first for RightToLeft, last for
// LeftToRight.
void MultiplyByCycle(Permutation::Reading reading, Images& value, const std::vector<Index>& cycle)
{
    // A cycle of one point or none moves nothing, and the code below needs a first and a last
    // element.
    if (cycle.size() < 2)
        return;
    if (reading == Permutation::Reading::RightToLeft) {
        // (value·c)(c_i) = value(c_i+1): the images of the cycle's points
        // move one place back.
        const Index first = value[cycle[0]];
        // Going upwards reads each entry before it is overwritten; only the entry of cycle[0] is
        // lost, hence the saved copy.
        for (std::size_t i = 0; i + 1 < cycle.size(); ++i)
            value[cycle[i]] = value[cycle[i + 1]];
        value[cycle.back()] = first;
    } else {
        // c after value: every image that lies on the cycle moves on.
        const Images inverse = Inverse(value);
        const Index lastSource = inverse[cycle.back()];
        for (std::size_t i = cycle.size() - 1; i > 0; --i)
            value[inverse[cycle[i - 1]]] = cycle[i];
        value[lastSource] = cycle[0];
    }
}

}  // namespace

void ForEachPoint(const ParsedExpression& expression,
                  const std::function<void(std::string_view point, std::size_t position)>& add)
{
    for (const NotationStep& step : expression.Steps) {
        if (step.Kind == NotationStep::Kind::Cycle) {
            for (std::uint32_t i = 0; i < step.Count; ++i) {
                const TextSpan span = expression.Elements[step.First + i];
                add(expression.Span(span), span.Start);
            }
        } else if (step.Kind == NotationStep::Kind::OneLine) {
            // All numbers of a bracket share the step's position. The text passed to add is a
            // temporary, so add must copy it to keep it.
            for (std::uint32_t n = 1; n <= step.Count; ++n)
                add(std::to_string(n), step.Position);
        }
    }
}

Permutation ProductIn(Permutation::Reading reading, const Permutation& a, const Permutation& b)
{
    return reading == Permutation::Reading::RightToLeft ? Compose(a, b) : Compose(b, a);
}

base::Outcome<Permutation> EvaluateNotation(const ParsedExpression& expression, const SharedPoints& points,
                                            Permutation::Reading reading, const NameLookup& lookup)
{
    const Evaluation evaluation(expression, points);
    std::vector<Images> stack;
    std::vector<Index> cycle;
    const std::vector<NotationStep>& steps = expression.Steps;
    for (std::size_t at = 0; at < steps.size(); ++at) {
        const NotationStep& step = steps[at];
        switch (step.Kind) {
        case NotationStep::Kind::Cycle: {
            evaluation.CyclePoints(step, cycle);
            // A cycle multiplied straight into the value before it, the
            // common case, is applied in place.
            const bool multiplied =
                at + 1 < steps.size() && steps[at + 1].Kind == NotationStep::Kind::Product;
            // Without a following product the cycle is an operand of its own, built on a fresh
            // identity. Otherwise the left factor is already on top of the stack.
            if (!multiplied)
                stack.push_back(evaluation.Identity());
            MultiplyByCycle(reading, stack.back(), cycle);
            // Skips the Product step that the in-place multiplication has already carried out;
            // running it too would pop a second operand.
            at += multiplied ? 1 : 0;
            break;
        }
        case NotationStep::Kind::OneLine:
            stack.push_back(evaluation.OneLine(step));
            break;
        case NotationStep::Kind::Identity:
            stack.push_back(evaluation.Identity());
            break;
        case NotationStep::Kind::Name: {
            // For a name, First and Count delimit text in the expression, not entries of Elements
            // or Images.
            base::Outcome<const Permutation*> value = lookup(expression.Span(step.First, step.Count));
            if (!value)
                return base::Fault{std::move(value).Error().Message, {}, step.Position};
            stack.push_back((*value)->Images());
            break;
        }
        case NotationStep::Kind::Power:
            stack.back() =
                Permutation::FromImages(points, std::move(stack.back()))->Power(step.Exponent).Images();
            break;
        case NotationStep::Kind::Product: {
            // The right factor was pushed last, so it comes off first; the left one's slot then
            // takes the result.
            Images right = std::move(stack.back());
            stack.pop_back();
            stack.back() = Product(reading, stack.back(), right);
            break;
        }
        case NotationStep::Kind::Commutator: {
            const Images y = std::move(stack.back());
            stack.pop_back();
            const Images x = std::move(stack.back());
            // x^-1 y^-1 x y, as a word read in the chosen reading.
            stack.back() = Product(reading, Product(reading, Product(reading, Inverse(x), Inverse(y)), x), y);
            break;
        }
        }
    }
    return *Permutation::FromImages(points, std::move(stack.back()));
}

}  // namespace workbench
