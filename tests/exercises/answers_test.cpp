// Every kind's answers, recomputed from the JSON sheet's "dati" alone
// through the bench (its expressions, equations, conjugacy and group) or
// by brute force over S_n, on seeded sheets of every level, several
// degrees and both conventions.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "algebra/natural_order.h"
#include "algebra/permutation_text.h"
#include "exercises/json_writer.h"
#include "exercises/sheet.h"
#include "groups/cycle_types.h"
#include "workbench/bench.h"
#include "workbench/bench_group.h"

using namespace exercises;
using algebra::Permutation;
using Json = nlohmann::json;

namespace {

// The same written product names two permutations, one per convention, so each sheet is drawn and
// checked under both. Worked right factor first, (1 2)(2 3) is (1 2 3); left factor first it is (1
// 3 2).
constexpr auto RightToLeft = Permutation::Reading::RightToLeft;
constexpr auto LeftToRight = Permutation::Reading::LeftToRight;

// What the bench must share with a sheet to read its texts alike. Inside this namespace the name
// hides exercises::Sheet, which is why the tests below spell that one out in full.
struct Sheet {
    Permutation::Reading Reading;
    std::int32_t Degree;
};

// Leaves equations and conjugacy pairs at their defaults; a caller that needs them sets them on
// the returned bench before evaluating it.
workbench::Bench BenchOf(const Sheet& sheet, std::vector<workbench::BenchRow> rows,
                         std::vector<std::string> expressions)
{
    workbench::Bench bench;
    bench.Reading = sheet.Reading;
    bench.Degree = sheet.Degree;
    bench.Rows = std::move(rows);
    bench.Expressions = std::move(expressions);
    return bench;
}

// The value of expression on a bench of the rows, or the bench's fault.
workbench::BenchValue ValueOf(const Sheet& sheet, std::vector<workbench::BenchRow> rows,
                              const std::string& expression)
{
    const workbench::BenchResults results = EvaluateBench(BenchOf(sheet, std::move(rows), {expression}));
    // A bad row is reported under its own message, and since EXPECT does not stop the function the
    // expression is still looked at. The streamed Error() is evaluated only when the check fails.
    for (const workbench::RowResult& row : results.Rows)
        EXPECT_TRUE(row.Ok()) << row.Error().Message;
    const workbench::ExpressionResult& value = results.Expressions.at(0);
    EXPECT_TRUE(value.Ok()) << expression << ": " << value.Error().Message;
    // The failure is already recorded, so a default value lets the caller's comparison run on
    // without dereferencing a failed result.
    return value.Ok() ? *value : workbench::BenchValue{};
}

// Throws when the key is absent or its value is not a string, which GoogleTest reports as a failed
// test. Numeric data such as "esponente" are therefore read directly and not through here.
std::string Text(const Json& exercise, const char* key)
{
    return exercise.at("dati").at(key).get<std::string>();
}

// Every permutation of 1..n, as an image vector, calling visit on each.
void ForEachPermutation(std::int32_t n, const std::function<void(const Permutation&)>& visit)
{
    std::vector<std::string> names;
    for (std::int32_t point = 1; point <= n; ++point)
        names.push_back(std::to_string(point));
    const auto points = std::make_shared<const algebra::PointSet>(names);
    std::vector<Permutation::Index> images(static_cast<std::size_t>(n));
    // next_permutation reaches all n! orders only from the ascending one. Indices count from 0
    // while the names count from 1: for n = 3 the walk is 0 1 2, 0 2 1, 1 0 2, 1 2 0, 2 0 1, 2 1
    // 0.
    std::iota(images.begin(), images.end(), 0u);
    // Visiting before stepping keeps the identity, the starting order, in the walk.
    do
        visit(*Permutation::FromImages(points, images));
    while (std::next_permutation(images.begin(), images.end()));
}

// Where one answer is right it is recomputed and compared; where several may be, as for a
// conjugator, the given one is put back into the relation it must satisfy. A failed ASSERT leaves
// only this function, so the caller goes on to the next exercise.
void CheckAnswer(const Sheet& sheet, const Json& exercise)
{
    const std::string kind = exercise.at("tipo");
    const Json& answer = exercise.at("risposta");
    // Adds the whole exercise to each failure below, those raised inside ValueOf included.
    SCOPED_TRACE(exercise.dump());
    if (kind == "prodotto") {
        EXPECT_EQ(ValueOf(sheet, {}, Text(exercise, "prodotto")).CanonicalText, answer);
    } else if (kind == "inversa") {
        EXPECT_EQ(ValueOf(sheet, {{"p", Text(exercise, "permutazione")}}, "p^-1").CanonicalText, answer);
    } else if (kind == "potenza") {
        const std::int64_t k = exercise.at("dati").at("esponente");
        EXPECT_GE(k, -20);
        EXPECT_LE(k, 1000);
        // The exponent goes into the expression as text, sign and all: k = -3 gives "p^-3".
        EXPECT_EQ(
            ValueOf(sheet, {{"p", Text(exercise, "permutazione")}}, "p^" + std::to_string(k)).CanonicalText,
            answer);
    } else if (kind == "ordine") {
        EXPECT_EQ(ValueOf(sheet, {}, Text(exercise, "permutazione")).Order, answer.get<std::uint64_t>());
    } else if (kind == "parita") {
        EXPECT_EQ(ValueOf(sheet, {}, Text(exercise, "permutazione")).Parity, answer);
    } else if (kind == "tipo_ciclico") {
        EXPECT_EQ(exercise.at("dati").at("grado"), sheet.Degree);
        std::string type;
        // Rebuilds the bench's notation from the array, so 4, 2, 1 becomes "[4, 2, 1]". The
        // comparison is of text, so the lengths must also come in the bench's order.
        for (const Json& length : answer)
            type += (type.empty() ? "" : ", ") + std::to_string(length.get<int>());
        EXPECT_EQ(ValueOf(sheet, {}, Text(exercise, "permutazione")).CycleTypeText, "[" + type + "]");
    } else if (kind == "coniugato") {
        EXPECT_EQ(ValueOf(sheet, {{"sigma", Text(exercise, "sigma")}, {"x", Text(exercise, "x")}},
                          "sigma x sigma^-1")
                      .CanonicalText,
                  answer);
    } else if (kind == "coniugante") {
        // Many s can carry x to y, so the answer is substituted and the result compared with y,
        // which the sheet must give in canonical form.
        EXPECT_EQ(ValueOf(sheet, {{"s", answer}, {"x", Text(exercise, "x")}}, "s x s^-1").CanonicalText,
                  Text(exercise, "y"));
    } else if (kind == "equazione") {
        // The answer takes the place of x in p x r = q. Both sides are evaluated, so q need not be
        // written canonically.
        const std::vector<workbench::BenchRow> rows = {
            {"p", Text(exercise, "p")}, {"r", Text(exercise, "r")}, {"x", answer}};
        EXPECT_EQ(ValueOf(sheet, rows, "p x r").CanonicalText,
                  ValueOf(sheet, {}, Text(exercise, "q")).CanonicalText);
    } else if (kind == "radice") {
        const std::int64_t k = exercise.at("dati").at("k");
        const std::string q = Text(exercise, "q");
        const std::vector<std::string> solutions = answer;
        EXPECT_LE(solutions.size(), 24u);
        // A repeated solution would shrink the set and show up as a difference in size.
        EXPECT_EQ(std::set<std::string>(solutions.begin(), solutions.end()).size(), solutions.size());
        for (const std::string& solution : solutions)
            EXPECT_EQ(ValueOf(sheet, {{"x", solution}}, "x^" + std::to_string(k)).CanonicalText, q);
        // The loop above proves nothing when the list is empty. The bench's own root equation
        // settles whether a solution exists, so an empty list passes only if the bench finds none
        // either.
        workbench::Bench bench = BenchOf(sheet, {}, {});
        bench.Equations = {{.Kind = workbench::BenchEquation::Kind::Root, .P = "", .R = "", .Q = q, .K = k}};
        const workbench::EquationResult root = EvaluateBench(bench).Equations.at(0);
        ASSERT_TRUE(root.Ok());
        EXPECT_EQ(root->Solution.has_value(), !solutions.empty());
        // Up to degree 6 there are at most 720 permutations, few enough to try each as x and
        // require the list to be complete. At higher degrees only the checks above apply.
        if (sheet.Degree <= 6) {
            const Permutation target = ValueOf(sheet, {}, q).Value;
            std::set<std::string> all;
            ForEachPermutation(sheet.Degree, [&](const Permutation& x) {
                if (x.Power(k) == target)
                    all.insert(algebra::CanonicalText(x));
            });
            EXPECT_EQ(all, std::set<std::string>(solutions.begin(), solutions.end()));
        }
    } else if (kind == "commutatore") {
        const std::vector<workbench::BenchRow> rows = {{"a", Text(exercise, "a")},
                                                       {"b", Text(exercise, "b")}};
        EXPECT_EQ(ValueOf(sheet, rows, "a^-1 b^-1 a b").CanonicalText, answer);
        // The bracket must follow the same convention as the product written out above; a b a^-1
        // b^-1 is in general another permutation.
        EXPECT_EQ(ValueOf(sheet, rows, "[a, b]").CanonicalText, answer);
    } else if (kind == "ordine_gruppo" || kind == "appartenenza") {
        const std::vector<std::string> generators = exercise.at("dati").at("generatori");
        // Has to stop here on failure, since both generators are indexed just below.
        ASSERT_EQ(generators.size(), 2u);
        // The membership question is asked of the bench's single expression. For the group's order
        // "id" merely fills that place, and its membership is not read.
        const workbench::Bench bench =
            BenchOf(sheet, {{"g", generators[0]}, {"h", generators[1]}},
                    {kind == "appartenenza" ? Text(exercise, "elemento") : std::string("id")});
        const workbench::BenchGroup group =
            workbench::EvaluateBenchGroup(bench, EvaluateBench(bench), workbench::GeneratorNames(bench));
        // Membership is compared as an optional: an empty one equals neither true nor false, so a
        // bench without a verdict fails the check.
        if (kind == "ordine_gruppo")
            EXPECT_EQ(group.Order, answer);
        else
            EXPECT_EQ(group.Membership.at(0), std::optional<bool>(answer.get<bool>()));
    } else if (kind == "conta_ordine") {
        const std::int32_t n = exercise.at("dati").at("grado");
        const std::uint64_t order = exercise.at("dati").at("ordine");
        EXPECT_EQ(n, sheet.Degree);
        // Brute force visits at most 7! = 5040 permutations. Beyond that the sizes of the cycle
        // types of the wanted order are summed: for order 2 in degree 8, 28 + 210 + 420 + 105 =
        // 763.
        if (n <= 7) {
            std::uint64_t count = 0;
            ForEachPermutation(n, [&](const Permutation& p) { count += p.Order() == order; });
            // The sheet gives the count as decimal text, so the number is turned into text before
            // comparing.
            EXPECT_EQ(std::to_string(count), answer);
        } else {
            base::Integer count = 0;
            for (const groups::CycleTypeRow& row :
                 groups::CycleTypesOfSymmetric(static_cast<std::uint32_t>(n)).Rows)
                if (row.Order == order)
                    count += row.Count;
            EXPECT_EQ(base::DecimalText(count), answer);
        }
    } else {
        // A kind added without a branch here fails instead of passing unchecked.
        ADD_FAILURE() << "unknown kind " << kind;
    }
}

// Permutation answers in the textbooks' form: the bench's canonical text
// of the same permutation.
void CheckTextbookForm(const Sheet& sheet, const Json& exercise)
{
    const std::string kind = exercise.at("tipo");
    const Json& answer = exercise.at("risposta");
    // Stays empty for answers that are not permutations, and the loop then checks nothing. The
    // is_string test must come first because get would throw on a number, a boolean or an array; a
    // string not opening with a parenthesis is passed over.
    std::vector<std::string> permutations;
    if (kind == "radice")
        permutations = answer.get<std::vector<std::string>>();
    else if (answer.is_string() && answer.get<std::string>().starts_with("("))
        permutations = {answer.get<std::string>()};
    for (const std::string& text : permutations)
        EXPECT_EQ(ValueOf(sheet, {}, text).CanonicalText, text) << exercise.dump();
}

// Each kind gets a sheet of two exercises for every mix of degree, level and convention. The seed
// depends on degree and level alone, 3 * 31 + 1 = 94 for the first, so both conventions start from
// the same seed.
TEST(ExerciseAnswersTest, EveryKindAgreesWithTheBench)
{
    for (const Kind kind : AllKinds) {
        for (const std::int32_t degree : {3, 5, 8, 12}) {
            for (std::int32_t level = MinLevel; level <= MaxLevel; ++level) {
                for (const Permutation::Reading reading : {RightToLeft, LeftToRight}) {
                    const Options options{.Count = 2,
                                          .Kinds = {kind},
                                          .Degree = degree,
                                          .Level = level,
                                          .Convention = reading,
                                          .Seed = static_cast<std::uint64_t>(degree * 31 + level)};
                    const base::Outcome<exercises::Sheet> sheet = MakeSheet(options);
                    ASSERT_TRUE(sheet.Ok());
                    // Reading back the written text puts the JSON writer under test along with the
                    // answers.
                    const Json json = Json::parse(WriteJson(*sheet));
                    EXPECT_EQ(json.at("opzioni").at("convenzione"), ConventionName(reading));
                    for (const Json& exercise : json.at("esercizi")) {
                        EXPECT_EQ(exercise.at("tipo"), KindName(kind));
                        CheckAnswer({reading, degree}, exercise);
                        CheckTextbookForm({reading, degree}, exercise);
                    }
                }
            }
        }
    }
}

// Where more than one answer is right, the list a checker takes holds
// every one: the coniugante's σ as many as x's centraliser's elements.
TEST(ExerciseAnswersTest, EveryConjugatorIsAccepted)
{
    for (const std::int32_t degree : {3, 6, 9, 12}) {
        for (const Permutation::Reading reading : {RightToLeft, LeftToRight}) {
            const Options options{.Count = 4,
                                  .Kinds = {Kind::Conjugator},
                                  .Degree = degree,
                                  .Level = 3,
                                  .Convention = reading,
                                  .Seed = 5};
            const base::Outcome<exercises::Sheet> sheet = MakeSheet(options);
            ASSERT_TRUE(sheet.Ok());
            for (const Exercise& exercise : sheet->Exercises) {
                const std::string x = std::get<std::string>(DatumOf(exercise, "x"));
                const std::string y = std::get<std::string>(DatumOf(exercise, "y"));
                workbench::Bench bench = BenchOf({reading, degree}, {}, {});
                bench.Conjugacy = {{x, y}};
                const workbench::ConjugacyResult pair = EvaluateBench(bench).Conjugacy.at(0);
                ASSERT_TRUE(pair.Ok());
                // If s and t both carry x to y, then s^-1 t commutes with x, so there are as many
                // conjugators as elements in the centraliser. For x = (1 2 3) in degree 6 that is
                // 3 * 3! = 18.
                EXPECT_EQ(std::to_string(exercise.Accepted.size()), pair->CentraliserOrder);
                EXPECT_EQ(std::set<std::string>(exercise.Accepted.begin(), exercise.Accepted.end()).size(),
                          exercise.Accepted.size());
                EXPECT_NE(std::find(exercise.Accepted.begin(), exercise.Accepted.end(),
                                    std::get<std::string>(exercise.Answer)),
                          exercise.Accepted.end());
                // With the size and distinctness checked above, each entry being right proves that
                // the list is complete.
                for (const std::string& sigma : exercise.Accepted)
                    EXPECT_EQ(ValueOf({reading, degree}, {{"s", sigma}, {"x", x}}, "s x s^-1").CanonicalText,
                              y);
            }
        }
    }
}

}  // namespace
