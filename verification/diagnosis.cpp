#include "verification/diagnosis.h"

#include <algorithm>
#include <optional>
#include <unordered_map>

#include "base/contract.h"
#include "verification/catalogue.h"

using namespace algebra;

namespace verification {

namespace {

using Index = PointSet::Index;

// "(1 2 3)": the cycle of p through point, from its least point (the
// lowest index: the points are in natural order).
std::string CycleThrough(const Permutation& p, Index point)
{
    Index least = point;
    for (Index at = p.Image(point); at != point; at = p.Image(at))
        least = std::min(least, at);
    std::string text = "(";
    text.append(p.Name(least));
    for (Index at = p.Image(least); at != least; at = p.Image(at)) {
        text.push_back(' ');
        text.append(p.Name(at));
    }
    return text + ")";
}

// The first point expected and given send apart; given differs.
Index FirstDifference(const Permutation& expected, const Permutation& given)
{
    Index point = 0;
    while (expected.Image(point) == given.Image(point))
        ++point;
    return point;
}

// When given is expected with the cycle through the first point they
// differ on run backwards, and that cycle has 3 points or more: the
// message.
std::optional<std::string> ReversedCycle(const Permutation& expected, const Permutation& given)
{
    const Index start = FirstDifference(expected, given);
    std::vector<bool> inCycle(expected.Size(), false);
    std::size_t length = 0;
    Index at = start;
    do {
        inCycle[at] = true;
        ++length;
        at = expected.Image(at);
    } while (at != start);
    if (length < 3)
        return std::nullopt;
    for (Index point = 0; point < expected.Size(); ++point) {
        // On the cycle given goes back where expected goes on; elsewhere
        // they agree.
        const bool fits = inCycle[point] ? expected.Image(given.Image(point)) == point
                                         : given.Image(point) == expected.Image(point);
        if (!fits)
            return std::nullopt;
    }
    return Say(Text::ReversedCycle, {CycleThrough(expected, start), CycleThrough(given, start)});
}

// When given is expected with the points it fixes but expected moves
// taken out of their cycles, and moves something: the message naming them.
std::optional<std::string> MissingPoints(const Permutation& expected, const Permutation& given)
{
    if (given.IsIdentity())
        return std::nullopt;
    std::vector<bool> left(expected.Size(), false);
    std::vector<std::string> names;
    for (Index point = 0; point < expected.Size(); ++point)
        if (expected.Image(point) != point && given.Image(point) == point) {
            left[point] = true;
            names.emplace_back(expected.Name(point));
        }
    if (names.empty())
        return std::nullopt;
    for (Index point = 0; point < expected.Size(); ++point) {
        if (left[point])
            continue;
        // Each left point is skipped from the one point before it that was
        // kept: O(points) in all.
        Index next = expected.Image(point);
        while (left[next])
            next = expected.Image(next);
        if (given.Image(point) != next)
            return std::nullopt;
    }
    return Say(Text::MissingPoint,
               {Say(names.size() == 1 ? Text::OnePoint : Text::SeveralPoints, {ListText(names)})});
}

bool IsPlainInteger(std::string_view name)
{
    return !name.empty() &&
           std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; }) &&
           (name.size() == 1 || name[0] != '0');
}

// name with an integer moved by step (1 or -1), other names as they are;
// nothing for 0 - 1.
std::optional<std::string> Shifted(std::string_view name, int step)
{
    std::string digits(name);
    if (!IsPlainInteger(name))
        return digits;
    if (step > 0) {
        std::size_t at = digits.size();
        while (at > 0 && digits[at - 1] == '9')
            digits[--at] = '0';
        if (at == 0)
            digits.insert(digits.begin(), '1');
        else
            ++digits[at - 1];
        return digits;
    }
    if (digits == "0")
        return std::nullopt;
    std::size_t at = digits.size();
    while (digits[at - 1] == '0')
        digits[--at] = '9';
    --digits[at - 1];
    if (digits.size() > 1 && digits[0] == '0')
        digits.erase(0, 1);
    return digits;
}

// True when given with each integer point moved by step is expected, and
// some point it moves is an integer.
bool ShiftedIs(const Permutation& expected, const Permutation& given, int step)
{
    std::unordered_map<std::string, std::string> renamed;
    bool integers = false;
    for (Index point = 0; point < given.Size(); ++point) {
        if (given.Image(point) == point)
            continue;
        integers = integers || IsPlainInteger(given.Name(point));
        std::optional<std::string> from = Shifted(given.Name(point), step);
        std::optional<std::string> to = Shifted(given.Name(given.Image(point)), step);
        if (!from || !to)
            return false;
        renamed.emplace(std::move(*from), std::move(*to));
    }
    if (!integers)
        return false;
    std::size_t moved = 0;
    for (Index point = 0; point < expected.Size(); ++point) {
        if (expected.Image(point) == point)
            continue;
        ++moved;
        const auto found = renamed.find(std::string(expected.Name(point)));
        if (found == renamed.end() || found->second != expected.Name(expected.Image(point)))
            return false;
    }
    return moved == renamed.size();
}

}  // namespace

Diagnosed Diagnose(const Permutation& expected, const Permutation& otherReading, const Permutation& given,
                   Permutation::Reading reading)
{
    CICLOMASTRO_EXPECT(expected.Points() == given.Points() && expected.Points() == otherReading.Points(),
                       "one set of points");
    CICLOMASTRO_EXPECT(expected.Images() != given.Images(), "a wrong answer");
    if (given.Images() == otherReading.Images()) {
        const bool rightToLeft = reading == Permutation::Reading::RightToLeft;
        return {Diagnosis::Convention,
                Say(Text::Convention, {Say(rightToLeft ? Text::LeftToRightWay : Text::RightToLeftWay),
                                       Say(rightToLeft ? Text::RightSide : Text::LeftSide)})};
    }
    if (given.Images() == expected.Inverse().Images())
        return {Diagnosis::Inverse, Say(Text::Inverse)};
    if (std::optional<std::string> message = ReversedCycle(expected, given))
        return {Diagnosis::ReversedCycle, std::move(*message)};
    if (std::optional<std::string> message = MissingPoints(expected, given))
        return {Diagnosis::MissingPoint, std::move(*message)};
    if (ShiftedIs(expected, given, 1))
        return {Diagnosis::ZeroBased, Say(Text::ZeroBased, {"0", "1"})};
    if (ShiftedIs(expected, given, -1))
        return {Diagnosis::ZeroBased, Say(Text::ZeroBased, {"1", "0"})};
    return {Diagnosis::Other, Say(Text::Other)};
}

}  // namespace verification
