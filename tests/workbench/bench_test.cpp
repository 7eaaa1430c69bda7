// A whole bench: rows that name each other, the bench's points, what each
// value shows, and each refusal kept to its own entry.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "workbench/bench.h"

using namespace algebra;
using namespace workbench;

namespace {

using testing::HasSubstr;

// Only Rows is set; reading, degree, expressions, pairs and equations stay at their defaults, so
// the tests that start here see the effect of rows alone.
Bench RowsBench(std::vector<BenchRow> rows)
{
    Bench bench;
    bench.Rows = std::move(rows);
    return bench;
}

// Each row's canonical form, or "errore <field> <position>: <message>".
std::vector<std::string> RowTexts(const BenchResults& results)
{
    // One text per row, in bench order, so that a single comparison checks the values, the
    // refusals and which row each belongs to. A fault outside the name field is written as "def".
    std::vector<std::string> texts;
    for (const RowResult& row : results.Rows) {
        if (row)
            texts.push_back(row->CanonicalText);
        else
            texts.push_back(std::string("errore ") + (row.Error().Field == field::Name ? "nome " : "def ") +
                            std::to_string(row.Error().Position) + ": " + row.Error().Message);
    }
    return texts;
}

// Rows may use names defined further down: c comes first and needs both a and b. By hand, a^-1 b a
// with a acting first sends 1 to 2, then 3, then 3, so the answer starts (1 3. In d, id and c^0
// are both the identity, which leaves the bare commutator.
TEST(BenchTest, RowsNameEachOtherInAnyOrder)
{
    const BenchResults results = EvaluateBench(RowsBench({
        {"c", "a^-1 b a"},
        {"a", "(1 2 5 4)"},
        {"b", "(1 2 3)(4 5)"},
        {"d", "[a, b] id c^0"},
    }));
    EXPECT_EQ(RowTexts(results),
              (std::vector<std::string>{"(1 3 4)(2 5)", "(1 2 5 4)", "(1 2 3)(4 5)", "(1 5 3 4 2)"}));
    EXPECT_FALSE(results.AnyError());
}

// Positions count from 0 inside the refused field, while the row number in a message counts from
// 1. On a circle the position is that of the name that leads into it: f stands at 2 in "a f", e at
// 6 in "(5 6) e". Each row on the circle tells the path from itself, whereas i, which only leans
// on e, is told that e has an error.
TEST(BenchTest, RefusesEachWrongRowWithItsOwnMessage)
{
    const BenchResults results = EvaluateBench(RowsBench({
        {"a", "(1 2)"},
        {"a", "(3 4)"},  // the name taken: the first row keeps it
        {"b", "a z"},    // no row is z
        {"c", "(1 2"},   // does not parse
        {"d", "c a"},    // names a refused row
        {"e", "a f"},    // e -> f -> g -> e
        {"f", "g^2"},
        {"g", "(5 6) e"},
        {"h", "h"},       // itself
        {"i", "e a"},     // depends on the circle
        {"2x", "(1 2)"},  // no name
        {"id", "(1 2)"},
        {"j", ""},
    }));
    EXPECT_EQ(RowTexts(results), (std::vector<std::string>{
                                     "(1 2)",
                                     "errore nome 0: Il nome a è già della permutazione 1",
                                     "errore def 2: Nessuna permutazione si chiama z",
                                     "errore def 0: Manca la parentesi tonda che chiude il ciclo",
                                     "errore def 0: La permutazione c ha un errore",
                                     "errore def 2: La definizione dipende da se stessa: e → f → g → e",
                                     "errore def 0: La definizione dipende da se stessa: f → g → e → f",
                                     "errore def 6: La definizione dipende da se stessa: g → e → f → g",
                                     "errore def 0: La definizione dipende da se stessa: h → h",
                                     "errore def 0: La permutazione e ha un errore",
                                     "errore nome 0: Un nome comincia con una lettera",
                                     "errore nome 0: Il nome id è l'identità: scegline un altro",
                                     "errore def 0: Espressione vuota",
                                 }));
    EXPECT_TRUE(results.AnyError());
}

TEST(BenchTest, AtMost64Rows)
{
    std::vector<BenchRow> rows;
    // 65 rows with distinct names, so that the taken-name refusal can't hide the one under test.
    // Index 63 is the 64th row and the last one allowed; index 64 is refused.
    for (int row = 0; row < 65; ++row)
        rows.push_back({"r" + std::to_string(row), "(1 2)"});
    const BenchResults results = EvaluateBench(RowsBench(rows));
    EXPECT_TRUE(results.Rows[63].Ok());
    ASSERT_FALSE(results.Rows[64].Ok());
    EXPECT_EQ(results.Rows[64].Error().Message, "Il banco ha al massimo 64 permutazioni");
}

std::vector<std::string> Names(const BenchValue& value)
{
    return value.Points()->Names();
}

// A value's points are those its text names, directly or through the rows it uses, and not the
// whole bench's. A fixed point counts in the cycle type, so the set of points changes the answer:
// row e is the identity, but on 1, 2 and 10 it shows [1, 1, 1].
TEST(BenchTest, EachValueIsOnThePointsItsInputsName)
{
    Bench bench;
    bench.Rows = {
        {"a", "(1 2 3)"},
        {"b", "(6 7)"},
        {"c", "a^2"},                  // a's points, through a
        {"d", "c (x y)"},              // and through c
        {"e", "(1 2)(1 2) (10 2)^2"},  // points named, though fixed
    };
    // id names no point, so its set is empty and its cycle type is []. The one-line [2 1] names 1
    // and 2 by its length.
    bench.Expressions = {"a", "a b", "d", "id", "[2 1]"};
    const BenchResults results = EvaluateBench(bench);
    ASSERT_FALSE(results.AnyError());
    const struct {
        // Refers into results, which must therefore outlive the table.
        const BenchValue& value;
        std::vector<std::string> points;
        std::string cycleType;
    } cases[] = {
        {*results.Rows[0], {"1", "2", "3"}, "[3]"},
        {*results.Rows[2], {"1", "2", "3"}, "[3]"},
        {*results.Rows[3], {"1", "2", "3", "x", "y"}, "[3, 2]"},
        {*results.Rows[4], {"1", "2", "10"}, "[1, 1, 1]"},
        {*results.Expressions[0], {"1", "2", "3"}, "[3]"},
        {*results.Expressions[1], {"1", "2", "3", "6", "7"}, "[3, 2]"},
        {*results.Expressions[2], {"1", "2", "3", "x", "y"}, "[3, 2]"},
        {*results.Expressions[3], {}, "[]"},
        {*results.Expressions[4], {"1", "2"}, "[2]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.CanonicalText);
        EXPECT_EQ(Names(c.value), c.points);
        EXPECT_EQ(c.value.CycleTypeText, c.cycleType);
    }
    // The bench's points are all of them; every answer shares one set of
    // points with those on the same points.
    EXPECT_EQ(results.Points->Names(), (std::vector<std::string>{"1", "2", "3", "6", "7", "10", "x", "y"}));
    // This compares the handles that Points() returns, not the names behind them: the row and the
    // expression must hold the same set of points.
    EXPECT_EQ(results.Rows[0]->Points(), results.Expressions[0]->Points());
    // Degree n adds 1..n to every answer.
    bench.Degree = 4;
    // Degree 4 turns the type of (1 2 3) from [3] to [3, 1], because 4 is now a fixed point.
    // Points beyond the degree stay and gaps are not filled: "a b" gets 1..4 with 6 and 7, but no
    // 5.
    const BenchResults inS4 = EvaluateBench(bench);
    EXPECT_EQ(Names(*inS4.Expressions[0]), (std::vector<std::string>{"1", "2", "3", "4"}));
    EXPECT_EQ(inS4.Expressions[0]->CycleTypeText, "[3, 1]");
    EXPECT_EQ(Names(*inS4.Expressions[1]), (std::vector<std::string>{"1", "2", "3", "4", "6", "7"}));
    EXPECT_EQ(Names(*inS4.Expressions[3]), (std::vector<std::string>{"1", "2", "3", "4"}));
}

// Class sizes and centraliser orders depend on the group, so each pair and each equation gets its
// own points, untouched by what other entries name.
TEST(BenchTest, APairAndAnEquationAreInTheSymmetricGroupOnTheirOwnPoints)
{
    // x = (1 2 3)(4 5), y = (2 5 4)(1 3) with a 6 and a 9 elsewhere: class
    // 20 and centraliser 6, those of S5.
    Bench bench;
    bench.Rows = {{"a", "(5 6)"}};
    bench.Expressions = {"(8 9)"};
    bench.Conjugacy = {{"(1 2 3)(4 5)", "(2 5 4)(1 3)"}, {"a", "(1 2)"}};
    // Inside a cycle a is a point, even though a row is also called a. That is why the product
    // below lies on 1, 2, a and b and not on 5 and 6.
    bench.Equations = {{.Kind = BenchEquation::Kind::Root, .P = "", .R = "", .Q = "(1 2 3)(4 5 6)", .K = 2},
                       {.Kind = BenchEquation::Kind::Product, .P = "(a b)", .R = "", .Q = "(1 2)", .K = 1}};
    const BenchResults results = EvaluateBench(bench);
    ASSERT_FALSE(results.AnyError());
    const ConjugacyAnswer& pair = *results.Conjugacy[0];
    EXPECT_TRUE(pair.Conjugate);
    // Type [3, 2] has a centraliser of 3 * 2 = 6 elements, and 5! / 6 = 20. If the 6 or the 9 used
    // elsewhere in the bench leaked in, both figures would change.
    EXPECT_EQ(pair.ClassSize, "20");
    EXPECT_EQ(pair.CentraliserOrder, "6");
    EXPECT_EQ(SymmetricDegree(*pair.Points), 5u);
    EXPECT_EQ(pair.X.CycleTypeText, "[3, 2]");
    for (const BenchValue* value : {&pair.X, &pair.Y, &*pair.Conjugator})
        EXPECT_EQ(value->Points(), pair.Points);
    // Through a row: a's points join the pair's.
    const ConjugacyAnswer& throughRow = *results.Conjugacy[1];
    // The row brings 5 and 6 and the other side brings 1 and 2, so the group is that of four
    // points: 6 transpositions, each with a centraliser of 24 / 6 = 4.
    EXPECT_EQ(throughRow.Points->Names(), (std::vector<std::string>{"1", "2", "5", "6"}));
    EXPECT_EQ(throughRow.ClassSize, "6");
    EXPECT_EQ(throughRow.CentraliserOrder, "4");
    const EquationAnswer& root = *results.Equations[0];
    EXPECT_EQ(SymmetricDegree(*root.Points), 6u);
    // The two 3-cycles either have one square root each, which gives one solution, or come from a
    // 6-cycle that interleaves them, which can be lined up in 3 ways: 1 + 3 = 4.
    EXPECT_EQ(root.Count, 4);
    const EquationAnswer& product = *results.Equations[1];
    EXPECT_EQ(product.Points->Names(), (std::vector<std::string>{"1", "2", "a", "b"}));
    EXPECT_EQ(SymmetricDegree(*product.Points), std::nullopt);
    // (a b) x = (1 2) gives x = (a b)(1 2). The canonical form puts numbers before words, so the
    // factors come out the other way round.
    EXPECT_EQ(product.Solution->CanonicalText, "(1 2)(a b)");
    EXPECT_EQ(product.Solution->CycleTypeText, "[2, 2]");
    // With Degree 9, S9's figures.
    bench.Degree = 9;
    const BenchResults withDegree = EvaluateBench(bench);
    const ConjugacyAnswer& inS9 = *withDegree.Conjugacy[0];
    EXPECT_EQ(SymmetricDegree(*inS9.Points), 9u);
    // On nine points the type is [3, 2, 1, 1, 1, 1]. The four fixed points multiply the
    // centraliser by 4!, so 6 * 24 = 144 and 9! / 144 = 2520.
    EXPECT_EQ(inS9.ClassSize, "2520");
    EXPECT_EQ(inS9.CentraliserOrder, "144");
}

// The points must be exactly 1..m. The empty set counts as degree 0, a gap or a word gives no
// degree, and "01" is a different point from "1". The set up to 11 checks that 10 and 11 count as
// numbers, since sorted as text they would come before 2.
TEST(BenchTest, SymmetricDegreeIsMOnlyForOneToM)
{
    const struct {
        std::vector<std::string> points;
        std::optional<std::size_t> degree;
    } cases[] = {
        {{}, 0},
        {{"1"}, 1},
        {{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"}, 11},
        {{"2"}, std::nullopt},
        {{"1", "2", "4"}, std::nullopt},
        {{"01", "1", "2"}, std::nullopt},
        {{"1", "a"}, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SymmetricDegree(PointSet(c.points)), c.degree) << c.points.size();
}

// The first expression takes 200 points. The second repeats 190..200 and then adds new ones, so
// 256 still fits and 257 is the first that doesn't; its byte offset is the position expected.
TEST(BenchTest, AnEntryPastThe256thPointIsRefusedAlone)
{
    std::string cycle = "(";
    for (int point = 1; point <= 200; ++point)
        cycle += std::to_string(point) + " ";
    cycle += ")";
    std::string more = "(";
    for (int point = 190; point <= 270; ++point)
        more += std::to_string(point) + " ";
    more += ")";
    Bench bench;
    bench.Expressions = {cycle, more, "(1 2)"};
    // The point past the limit stands in the pair's y and in the
    // equation's q: each is refused there, not at its first field.
    bench.Conjugacy = {{"(1 2)", "x " + more}};
    // x is not a row here, yet the pair above is expected to be refused for its points, 2 bytes
    // further on because of "x ". The equation has a valid P, so its fault must name Q.
    bench.Equations = {{.Kind = BenchEquation::Kind::Product, .P = "(1 2)", .R = "", .Q = more}};
    // 1..50 are already among the 200 points, so the degree uses up none of the limit.
    bench.Degree = 50;
    const BenchResults results = EvaluateBench(bench);
    EXPECT_TRUE(results.Expressions[0].Ok());
    const struct {
        const base::Fault& fault;
        std::string_view field;
        std::size_t position;
    } refused[] = {
        {results.Expressions[1].Error(), field::Expression, more.find("257")},
        {results.Conjugacy[0].Error(), field::Y, 2 + more.find("257")},
        {results.Equations[0].Error(), field::Q, more.find("257")},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.field);
        EXPECT_EQ(r.fault.Message, "Troppi elementi nel banco: al massimo 256");
        EXPECT_EQ(r.fault.Field, r.field);
        EXPECT_EQ(r.fault.Position, r.position);
    }
    // (1 2) comes after the refused entry and still gets its answer, on 1..50: one 2-cycle and
    // then fixed points. The start of the text is enough to show it.
    EXPECT_EQ(results.Expressions[2]->CycleTypeText.substr(0, 7), "[2, 1, ");
    // Refused entries leave nothing behind: 201..256 would have fitted, but they came with an
    // entry that failed.
    EXPECT_EQ(results.Points->Size(), 200u);
}

TEST(BenchTest, ExpressionsOverManyRowsStayCheap)
{
    // 64 rows, each the product of the previous one with itself: a chain
    // 64 deep, evaluated once each.
    std::vector<BenchRow> rows{{"r0", "(1 2 3 4 5 6 7)"}};
    // Row i is r0 to the power 2^i, so the exponents grow far beyond what is written: r3 is r0^8,
    // which is r0 again on a 7-cycle. The 64 rows are also the most that a bench takes.
    for (int row = 1; row < 64; ++row)
        rows.push_back({"r" + std::to_string(row), "r" + std::to_string(row - 1) + "^2"});
    Bench bench = RowsBench(rows);
    bench.Expressions = {"r63"};
    const BenchResults results = EvaluateBench(bench);
    // 2^63 = 1 mod 7... 2^3 = 1 mod 7, so 2^63 = (2^3)^21 = 1.
    EXPECT_EQ(results.Expressions[0]->CanonicalText, "(1 2 3 4 5 6 7)");
}

}  // namespace
