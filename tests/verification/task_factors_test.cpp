// A task's top-level factors: where each lies in the text, which kind it
// is, and that their values compose to the task's.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "algebra/permutation.h"
#include "verification/task_factors.h"
#include "workbench/bench.h"

using namespace verification;
using algebra::Permutation;
using Kind = FactorKind;

namespace {

TEST(TaskFactorsTest, FactorsAsWritten)
{
    // A power counts as Other even when its base is a name or a cycle, so b^2 and (1 2 3)^-1 are
    // not Name and Cycle. Outer brackets are looked through for the kind and for splitting, yet a
    // lone factor keeps them in its text: "[a]" gives the text "[a]" with the kind Name.
    const struct {
        std::string task;
        std::vector<std::string> texts;
        std::vector<Kind> kinds;
    } cases[] = {
        {"(1 2)(2 3)", {"(1 2)", "(2 3)"}, {Kind::Cycle, Kind::Cycle}},
        {"(1,2)", {"(1,2)"}, {Kind::Cycle}},
        {"a b^2 (1 2 3)^-1", {"a", "b^2", "(1 2 3)^-1"}, {Kind::Name, Kind::Other, Kind::Other}},
        {"[a, b] * c · id", {"[a, b]", "c", "id"}, {Kind::Other, Kind::Name, Kind::Identity}},
        // A bracket that groups is one factor, with its exponent.
        {"[a b] c", {"[a b]", "c"}, {Kind::Other, Kind::Name}},
        {"c [a b]", {"c", "[a b]"}, {Kind::Name, Kind::Other}},
        {"[ a b ]^( -1 )  d", {"[ a b ]^( -1 )", "d"}, {Kind::Other, Kind::Name}},
        {"[[a b] c]^2 [2 3 1]", {"[[a b] c]^2", "[2 3 1]"}, {Kind::Other, Kind::Other}},
        {"[[a b]]^2 c", {"[[a b]]^2", "c"}, {Kind::Other, Kind::Name}},
        {"[a b, c d] (1 2)", {"[a b, c d]", "(1 2)"}, {Kind::Other, Kind::Cycle}},
        // Brackets around the whole task are looked through.
        {"[(1 2)(2 3)]", {"(1 2)", "(2 3)"}, {Kind::Cycle, Kind::Cycle}},
        {" [ [a b] c ] ", {"[a b]", "c"}, {Kind::Other, Kind::Name}},
        {"[a]", {"[a]"}, {Kind::Name}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.task);
        const auto parsed = workbench::ParseNotation(c.task);
        ASSERT_TRUE(parsed.Ok());
        const std::vector<TaskFactor> factors = TopLevelFactors(*parsed);
        std::vector<std::string> texts;
        std::vector<Kind> kinds;
        for (const TaskFactor& factor : factors) {
            // A factor holds a place in the task, not its own text, so parsed has to outlive the
            // factors read through it.
            texts.emplace_back(parsed->Span(factor.Text));
            kinds.push_back(factor.Kind);
        }
        EXPECT_EQ(texts, c.texts);
        EXPECT_EQ(kinds, c.kinds);
        // The factors' steps are the task's, each once, in order.
        std::uint32_t next = 0;
        for (const TaskFactor& factor : factors) {
            // Steps form half-open ranges: EndStep is the first step past a factor. The next range
            // may start there or later, so a gap passes, but an overlap or a step backwards fails.
            EXPECT_GE(factor.FirstStep, next);
            next = factor.EndStep;
        }
    }
}

TEST(TaskFactorsTest, ValuesComposeToTheTask)
{
    workbench::Bench bench;
    bench.Rows = {{"a", "(1 2 3)"}, {"b", "(3 4)"}};
    bench.Degree = 5;
    const std::string task = "a [b a]^3 [a, b] (4 5) [2 1 3] b^-1";
    for (const Permutation::Reading reading :
         {Permutation::Reading::RightToLeft, Permutation::Reading::LeftToRight}) {
        bench.Reading = reading;
        bench.Expressions = {task};
        const workbench::BenchResults results = workbench::EvaluateBench(bench);
        ASSERT_FALSE(results.AnyError());
        // The lookup hands out pointers into results, which therefore has to live until
        // FactorValues is done. Only a and b occur as names in the task, so whatever is not a is
        // taken as b.
        const auto lookup = [&](std::string_view name) -> base::Outcome<const Permutation*> {
            return &results.Rows[name == "a" ? 0 : 1]->Value;
        };
        const auto parsed = workbench::ParseNotation(task);
        const std::vector<TaskFactor> factors = TopLevelFactors(*parsed);
        ASSERT_EQ(factors.size(), 6u);
        // The values are built on results.Points, the points the whole task was evaluated on, so
        // that the final comparison is between permutations of the same points.
        const auto values = FactorValues(*parsed, factors, results.Points, reading, lookup);
        ASSERT_TRUE(values.Ok());
        Permutation product = values->front();
        // Factors are multiplied in written order under both readings; ProductIn alone decides
        // which side acts first. Starting from the first value avoids the need for an identity on
        // these points.
        for (std::size_t i = 1; i < values->size(); ++i)
            product = workbench::ProductIn(reading, product, (*values)[i]);
        EXPECT_EQ(product, results.Expressions[0]->Value);
    }
}

}  // namespace
