// Seeded random tasks of 2 to 6 factors on up to 12 points, read both
// ways: each usual mistake made on the right answer is diagnosed as
// itself unless an earlier diagnosis also holds, worked out here from the
// mistakes' own definitions; the right answer written in any equivalent
// way is right; a step changed in a right trace is caught at that step.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <numeric>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "algebra/permutation_text.h"
#include "verification/permutation_check.h"
#include "workbench/bench.h"
#include "workbench/notation_value.h"

using namespace verification;
using algebra::Permutation;

namespace {

using Cycles = std::vector<std::vector<std::string>>;
// A permutation as the images of the points it moves.
using Map = std::map<std::string, std::string>;

// Indexed by round % 2 in the tests, so the two readings take turns.
constexpr Permutation::Reading Readings[] = {Permutation::Reading::RightToLeft,
                                             Permutation::Reading::LeftToRight};

Permutation::Reading Other(Permutation::Reading reading)
{
    return reading == Readings[0] ? Readings[1] : Readings[0];
}

// A number from 0 to n - 1. n must be positive, since the remainder by 0 is undefined.
int Below(std::mt19937& random, int n)
{
    return static_cast<int>(random() % static_cast<unsigned>(n));
}

// The points 1 to n in random order. What std::shuffle does with a given generator depends on the
// standard library, so a seed repeats the same tasks only with the same library.
std::vector<int> Shuffled(std::mt19937& random, int n)
{
    std::vector<int> points(n);
    std::iota(points.begin(), points.end(), 1);
    std::shuffle(points.begin(), points.end(), random);
    return points;
}

// Writes the cycles just as they are given, without sorting or rotating them, so that unusual
// forms reach the check unchanged. An empty list is the identity, written ().
std::string Text(const Cycles& cycles)
{
    std::string text;
    for (const auto& cycle : cycles) {
        text += "(";
        for (std::size_t i = 0; i < cycle.size(); ++i)
            text += (i > 0 ? " " : "") + cycle[i];
        text += ")";
    }
    return text.empty() ? "()" : text;
}

// A cycle of 2 to 5 distinct points, or at most n when n is smaller. n must be at least 2: for n =
// 1 the call to Below would get 0.
std::string RandomCycle(std::mt19937& random, int n)
{
    const std::vector<int> points = Shuffled(random, n);
    std::vector<std::string> cycle;
    // The length is drawn once, before the loop. With n = 3 it is 2 + Below(2), so 2 or 3; taking
    // the first points of a shuffled list keeps them distinct.
    for (int i = 0, length = 2 + Below(random, std::min(n, 5) - 1); i < length; ++i)
        cycle.push_back(std::to_string(points[i]));
    return Text({cycle});
}

// The image of point i is the i-th number, and a shuffle of 1 to n uses each number once, so the
// text is always a permutation. Each number is followed by a space, the last one too.
std::string RandomOneLine(std::mt19937& random, int n)
{
    std::string text = "[";
    for (const int image : Shuffled(random, n))
        text += std::to_string(image) + " ";
    return text + "]";
}

// One factor of each kind the notation has, rows a and b included.
std::string RandomFactor(std::mt19937& random, int n)
{
    // The exponents 0 and 1 are left out, as they would give only the identity or the base itself.
    constexpr int Exponents[] = {-2, -1, 2, 3};
    // Eight equally likely draws: a plain cycle takes two of them, and 7 matches no case and falls
    // out to id.
    switch (Below(random, 8)) {
    case 0:
    case 1:
        return RandomCycle(random, n);
    case 2:
        return Below(random, 2) ? "a" : "b";
    case 3:
        return (Below(random, 2) ? "a" : RandomCycle(random, n)) + "^" +
               std::to_string(Exponents[Below(random, 4)]);
    case 4:
        return RandomOneLine(random, n);
    case 5:
        return "[a, " + RandomCycle(random, n) + "]";
    case 6:
        return "[" + RandomCycle(random, n) + " b]";
    }
    return "id";
}

// Only the points that move are kept, so the identity gives an empty list. Names replace the inner
// indices, which lets the result be compared with written answers.
Cycles CyclesOf(const Permutation& p)
{
    Cycles cycles;
    for (const auto cycle : p.Cycles()) {
        if (cycle.size() < 2)
            continue;
        cycles.emplace_back();
        for (const auto point : cycle)
            cycles.back().emplace_back(p.Name(point));
    }
    return cycles;
}

// Two lists of disjoint cycles are the same permutation exactly when their maps are equal,
// whatever the order or starting points. The cycles must be disjoint, because a repeated point
// would overwrite its earlier image.
Map MapOf(const Cycles& cycles)
{
    Map map;
    // The remainder closes the cycle: (1 3 2) gives 1 to 3, 3 to 2 and 2 to 1. One-point cycles
    // are skipped, otherwise writing a fixed point would make equal permutations look different.
    for (const auto& cycle : cycles)
        for (std::size_t i = 0; cycle.size() > 1 && i < cycle.size(); ++i)
            map[cycle[i]] = cycle[(i + 1) % cycle.size()];
    return map;
}

// Swapping the pairs loses nothing, since no two points of a permutation share an image.
Map Inverse(const Map& map)
{
    Map inverse;
    for (const auto& [point, image] : map)
        inverse[image] = point;
    return inverse;
}

// cycles with each integer moved by step; nothing past 0.
std::optional<Cycles> Shifted(Cycles cycles, int step)
{
    // The parameter is a copy, so the caller's cycles stay as they were.
    for (auto& cycle : cycles)
        for (auto& point : cycle) {
            // Each point must be an integer, because std::stoi throws on a word. The random tasks
            // use no other points.
            const int moved = std::stoi(point) + step;
            if (moved < 0)
                return std::nullopt;
            point = std::to_string(moved);
        }
    return cycles;
}

// cycles without the points left, and the cycles left with one point.
Cycles Without(const Cycles& cycles, const std::vector<std::string>& left)
{
    Cycles kept;
    for (const auto& cycle : cycles) {
        std::vector<std::string> rest;
        for (const auto& point : cycle)
            if (std::find(left.begin(), left.end(), point) == left.end())
                rest.push_back(point);
        // A single point left over moves nowhere. Without 2, 4 and 5, (1 2 3 4)(5 6) becomes (1
        // 3), and 6 goes with its cycle.
        if (rest.size() > 1)
            kept.push_back(rest);
    }
    return kept;
}

// The first diagnosis that holds for answer against the right cycles,
// each from its definition.
Diagnosis FirstDiagnosis(const Cycles& right, const Map& other, const Cycles& answer)
{
    // Works on images alone and calls none of the checking code, so it is an independent
    // expectation. The order of the tests below is the order of precedence, and moving one changes
    // which diagnosis is expected.
    const Map expected = MapOf(right), given = MapOf(answer);
    if (given == other)
        return Diagnosis::Convention;
    if (given == Inverse(expected))
        return Diagnosis::Inverse;
    // Tries the cycles one at a time, so an answer with two or more long cycles reversed does not
    // match here.
    for (std::size_t c = 0; c < right.size(); ++c) {
        Cycles reversed = right;
        std::reverse(reversed[c].begin(), reversed[c].end());
        // A 2-cycle read backwards is the same cycle, so only lengths from 3 count.
        if (right[c].size() >= 3 && MapOf(reversed) == given)
            return Diagnosis::ReversedCycle;
    }
    std::vector<std::string> left;
    // Points that the result moves and the answer does not.
    for (const auto& [point, image] : expected)
        if (!given.contains(point))
            left.push_back(point);
    // The identity leaves out every point but is not counted as this mistake, hence the test that
    // given is not empty. The rest of the answer must also agree: with right (1 2 3 4), (1 2 4)
    // qualifies but (1 4 2) does not.
    if (!left.empty() && !given.empty() && MapOf(Without(right, left)) == given)
        return Diagnosis::MissingPoint;
    // Step 1 is for an answer counted from 0, step -1 for one counted from 1 in a task that starts
    // at 0. With step -1, an answer containing 0 cannot shift and is passed over.
    for (const int step : {1, -1})
        if (const auto shifted = Shifted(answer, step); shifted && MapOf(*shifted) == expected)
            return Diagnosis::ZeroBased;
    return Diagnosis::Other;
}

// A task kept together with what the tests need to judge answers to it, so that the expectations
// do not come from the check under test.
struct RandomTask {
    std::string Text;
    std::vector<std::string> Factors;  // as written
    workbench::Bench Bench;            // the rows, the reading and 1..n
    // Expressions[0] is the whole task and Expressions[i] is Factors[i - 1]. The value in the
    // other reading comes from a separate evaluation and is held in OtherValue.
    workbench::BenchResults Results;   // the task, then each factor, then the task read the other way
    Permutation Value, OtherValue;
};

// Builds the text factor by factor, then lets the bench evaluate the whole and each factor under
// the same rows, reading and degree.
RandomTask MakeTask(std::mt19937& random, Permutation::Reading reading)
{
    // From 2 to 12 points. RandomCycle needs at least 2, and so does the test that must find a
    // different value for a step.
    const int n = 2 + Below(random, 11);
    RandomTask task;
    for (int i = 0, count = 2 + Below(random, 5); i < count; ++i) {
        task.Factors.push_back(RandomFactor(random, n));
        // About one gap in three is written with a star and the others with a space; both mean a
        // product.
        task.Text += (i == 0 ? "" : Below(random, 3) == 0 ? " * " : " ") + task.Factors.back();
    }
    task.Bench.Reading = reading;
    // The degree puts 1 to n among the points even if no factor mentions them, which the tests
    // rely on when they look a point up in a factor and use the result directly.
    task.Bench.Degree = n;
    task.Bench.Rows = {{"a", RandomOneLine(random, n)}, {"b", RandomOneLine(random, n)}};
    task.Bench.Expressions = {task.Text};
    task.Bench.Expressions.insert(task.Bench.Expressions.end(), task.Factors.begin(), task.Factors.end());
    task.Results = workbench::EvaluateBench(task.Bench);
    // An expectation and not an assertion, because a fatal assertion cannot be used in a function
    // that returns a value.
    EXPECT_FALSE(task.Results.AnyError()) << task.Text;
    task.Value = task.Results.Expressions[0]->Value;
    // Only the reading and the list of expressions change; the rows stay, so both values belong to
    // the same task.
    workbench::Bench other = task.Bench;
    other.Reading = Other(reading);
    other.Expressions = {task.Text};
    task.OtherValue = workbench::EvaluateBench(other).Expressions[0]->Value;
    return task;
}

// Checks against the task's own bench, so the names a and b mean the rows drawn for it.
base::Outcome<PermutationVerdict> CheckAnswer(const RandomTask& task, const std::string& answer,
                                              std::vector<std::string> trace = {})
{
    return CheckPermutation({task.Text, answer, std::move(trace)}, Setting(task.Bench, task.Results));
}

// The factors' values in the order they act.
std::vector<Permutation> Acting(const RandomTask& task)
{
    // Index 0 is the whole task, so the factors start at 1. They are stored as written, which is
    // the acting order only from left to right; the other reading needs the reversal.
    std::vector<Permutation> acting;
    for (std::size_t i = 1; i <= task.Factors.size(); ++i)
        acting.push_back(task.Results.Expressions[i]->Value);
    if (task.Bench.Reading == Permutation::Reading::RightToLeft)
        std::reverse(acting.begin(), acting.end());
    return acting;
}

// Makes each usual mistake on purpose, then compares the diagnosis, the first wrong element and
// its trace with values worked out in this test.
TEST(VerificationPropertyTest, EachMistakeIsDiagnosedAsTheFirstThatHolds)
{
    std::mt19937 random(2024);
    // Counts how often a mistake is also the diagnosis expected for it; the last loop uses the
    // counts.
    std::map<Diagnosis, int> asItself;
    for (int round = 0; round < 400; ++round) {
        const RandomTask task = MakeTask(random, Readings[round % 2]);
        const Cycles right = CyclesOf(task.Value);
        // The identity has no cycle to reverse, shift or shorten.
        if (right.empty())
            continue;
        // Shifting by -1 cannot fail here, since the points start at 1 and the least becomes 0, so
        // the optional can be read at once.
        std::vector<std::pair<Diagnosis, Cycles>> mistakes = {
            {Diagnosis::Convention, CyclesOf(task.OtherValue)},
            {Diagnosis::Inverse, CyclesOf(task.Value.Inverse())},
            {Diagnosis::ZeroBased, *Shifted(right, -1)},
        };
        // Only cycles of at least 3 points change when reversed, so one is picked among these, if
        // there are any.
        std::vector<std::size_t> long_;
        for (std::size_t c = 0; c < right.size(); ++c)
            if (right[c].size() >= 3)
                long_.push_back(c);
        if (!long_.empty()) {
            Cycles reversed = right;
            auto& cycle = reversed[long_[Below(random, static_cast<int>(long_.size()))]];
            std::reverse(cycle.begin(), cycle.end());
            mistakes.emplace_back(Diagnosis::ReversedCycle, reversed);
        }
        std::vector<std::string> moved;
        for (const auto& cycle : right)
            moved.insert(moved.end(), cycle.begin(), cycle.end());
        std::shuffle(moved.begin(), moved.end(), random);
        // Between one and all of the moved points are left out.
        moved.resize(1 + Below(random, static_cast<int>(moved.size())));
        // If nothing remains, the answer would be the identity, which has another diagnosis, so it
        // is not added as a missing point.
        if (const Cycles missing = Without(right, moved); !missing.empty())
            mistakes.emplace_back(Diagnosis::MissingPoint, missing);

        const Map other = MapOf(CyclesOf(task.OtherValue));
        const std::vector<Permutation> acting = Acting(task);
        for (const auto& [made, answer] : mistakes) {
            // For example, a result made of 2-cycles only is its own inverse, so that answer would
            // be right.
            if (MapOf(answer) == MapOf(right))
                continue;  // the other reading or the inverse may be the answer itself
            SCOPED_TRACE(task.Text + " -> " + Text(answer));
            const auto verdict = CheckAnswer(task, Text(answer));
            ASSERT_TRUE(verdict.Ok()) << verdict.Error().Message;
            ASSERT_EQ(verdict->Verdict, Verdict::Wrong);
            // A mistake may look like an earlier one: a lone 3-cycle reversed is also the inverse.
            // The expectation is therefore worked out from the answer, not taken from the way it
            // was made.
            const Diagnosis expected = FirstDiagnosis(right, other, answer);
            EXPECT_EQ(verdict->Diagnosis, expected);
            if (expected == made)
                ++asItself[made];
            // The first element sent wrong, in natural order, and its way
            // through the factors.
            const Map given = MapOf(answer), wanted = MapOf(right);
            // The maps hold moved points only, so a point that is absent is its own image.
            const auto image = [](const Map& map, const std::string& point) {
                const auto found = map.find(point);
                return found == map.end() ? point : found->second;
            };
            // Counts upwards as a number, so 10 comes after 9, and starts from 0 because the
            // shifted answers contain it. The loop ends because the two maps are known to differ
            // and their points are small integers.
            int first = 0;
            while (image(given, std::to_string(first)) == image(wanted, std::to_string(first)))
                ++first;
            const WrongElement& wrong = *verdict->FirstWrong;
            EXPECT_EQ(wrong.Element, std::to_string(first));
            EXPECT_EQ(wrong.GivenImage, image(given, wrong.Element));
            EXPECT_EQ(wrong.ExpectedImage, image(wanted, wrong.Element));
            if (first == 0)
                continue;  // 0 is no point of the task: fixed all the way
            std::string value = wrong.Element;
            std::vector<std::string> values{value};
            // Follows the element through the factors by name, looking it up in each factor's own
            // points and noting where it arrives.
            for (const Permutation& factor : acting)
                values.push_back(value =
                                     std::string(factor.Name(factor.Image(*factor.Points()->Find(value)))));
            EXPECT_EQ(wrong.Trace.Values, values);
        }
    }
    // Guards the test itself: if a mistake were rarely expected as itself, the comparisons above
    // would say little about its diagnosis.
    for (const Diagnosis diagnosis : {Diagnosis::Convention, Diagnosis::Inverse, Diagnosis::ReversedCycle,
                                      Diagnosis::MissingPoint, Diagnosis::ZeroBased})
        EXPECT_GT(asItself[diagnosis], 20)
            << "the rounds seldom make this mistake: " << static_cast<int>(diagnosis);
}

// Rewrites the right answer in three ways that keep its value, and expects a plain Right only for
// the textbook form.
TEST(VerificationPropertyTest, TheRightAnswerWrittenAnyWayIsRight)
{
    std::mt19937 random(77);
    for (int round = 0; round < 300; ++round) {
        const Permutation::Reading reading = Readings[round % 2];
        RandomTask task = MakeTask(random, reading);
        const int n = task.Bench.Degree;
        Cycles cycles = CyclesOf(task.Value);
        std::string answer;
        switch (round % 3) {
        case 0:  // rotated, shuffled, with 1-cycles
            // Starting a cycle from another of its points does not change it: (1 2 3) and (2 3 1)
            // are the same.
            for (auto& cycle : cycles)
                std::rotate(cycle.begin(), cycle.begin() + Below(random, static_cast<int>(cycle.size())),
                            cycle.end());
            // Each fixed point is added with an even chance, as a one-point cycle.
            for (int point = 1; point <= n; ++point)
                if (task.Value.Image(*task.Value.Points()->Find(std::to_string(point))) ==
                        *task.Value.Points()->Find(std::to_string(point)) &&
                    Below(random, 2))
                    cycles.push_back({std::to_string(point)});
            // Disjoint cycles commute, so their order does not affect the value.
            std::shuffle(cycles.begin(), cycles.end(), random);
            answer = Text(cycles);
            break;
        case 1: {  // two products of disjoint cycles whose product is the task's value
            workbench::Bench bench = task.Bench;
            // Reuses the task's bench, so that r has the same points 1 to n as the task's value
            // and the two can be multiplied.
            bench.Expressions = {RandomOneLine(random, n)};
            const Permutation r = workbench::EvaluateBench(bench).Expressions[0]->Value;
            // Since x is the value times the inverse of r, x times r gives back the value. Both
            // products must use the same reading, or the factors would not cancel.
            const Permutation x = workbench::ProductIn(reading, task.Value, r.Inverse());
            answer = algebra::CanonicalText(x) + " " + algebra::CanonicalText(r);
            break;
        }
        default:  // the textbooks' form
            answer = algebra::CanonicalText(task.Value);
        }
        SCOPED_TRACE(task.Text + " -> " + answer);
        const auto verdict = CheckAnswer(task, answer);
        ASSERT_TRUE(verdict.Ok()) << verdict.Error().Message;
        EXPECT_NE(verdict->Verdict, Verdict::Wrong);
        // Right is expected exactly when the text equals the textbook form, and RightBut
        // otherwise. The rotated or multiplied forms may happen to equal it, so the text is
        // compared instead of the case number.
        EXPECT_EQ(verdict->Verdict == Verdict::Right, answer == verdict->ExpectedText) << verdict->Message;
    }
}

// Submits two traces of the same element, one correct and one with a single value changed, and
// expects only the second to be faulted, at the changed step.
TEST(VerificationPropertyTest, AStepChangedIsCaughtAtThatStep)
{
    std::mt19937 random(5);
    for (int round = 0; round < 300; ++round) {
        const RandomTask task = MakeTask(random, Readings[round % 2]);
        const int n = task.Bench.Degree;
        const std::vector<Permutation> acting = Acting(task);
        std::vector<std::string> values{std::to_string(1 + Below(random, n))};
        // Each value is the image of the previous one, so the line has one entry more than there
        // are factors.
        for (const Permutation& factor : acting)
            values.push_back(std::string(factor.Name(factor.Image(*factor.Points()->Find(values.back())))));
        const auto join = [](const std::vector<std::string>& line, const std::string& between) {
            std::string text = line[0];
            for (std::size_t i = 1; i < line.size(); ++i)
                text += between + line[i];
            return text;
        };
        // Runs from 1 to the number of factors. Entry 0 is the starting point, which no factor
        // produces, so it is left alone.
        const std::size_t step = 1 + Below(random, static_cast<int>(acting.size()));
        std::vector<std::string> changed = values;
        // Draws again until the value differs; with at least two points there is another one to
        // find.
        do
            changed[step] = std::to_string(1 + Below(random, n));
        while (changed[step] == values[step]);
        SCOPED_TRACE(task.Text + ": " + join(changed, " "));
        // The answer () is only a filler here, since the steps are what is tested. The two lines
        // use different arrows, and both must be understood.
        const auto verdict = CheckAnswer(task, "()", {join(values, " → "), join(changed, " -> ")});
        ASSERT_TRUE(verdict.Ok()) << verdict.Error().Message;
        // Must hold before the entries are read by index.
        ASSERT_EQ(verdict->Steps.size(), 2u);
        EXPECT_TRUE(verdict->Steps[0].Right) << verdict->Steps[0].Message;
        EXPECT_FALSE(verdict->Steps[1].Right);
        // The values after the changed one are still those of the correct way, so the next step
        // may not follow from it either; the first bad step is the one to report.
        EXPECT_EQ(verdict->Steps[1].Step, step);
        // The factor named is the one written in the task.
        const std::size_t written =
            task.Bench.Reading == Permutation::Reading::RightToLeft ? acting.size() - step : step - 1;
        // Step 1 belongs to the last written factor when reading right to left: with 4 factors
        // that is index 4 - 1 = 3. Left to right it is index 0.
        EXPECT_EQ(verdict->Steps[1].Factor, task.Factors[written]);
    }
}

}  // namespace
