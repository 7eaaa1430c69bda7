// Sheets: the same options and seed give the same bytes; one exercise made
// alone is the sheet's; the kinds take their turns; the random stream is
// SplitMix64's on every platform.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "exercises/random.h"
#include "exercises/sheet.h"
#include "exercises/sheet_output.h"

using namespace exercises;
using algebra::Permutation;

namespace {

// The reference values of SplitMix64 from seed 1234567, and our range
// reduction of them: any change here changes every sheet.
TEST(RandomTest, SplitMixAndItsRanges)
{
    Random random(1234567);
    for (const std::uint64_t expected :
         {6457827717110365317ULL, 3203168211198807973ULL, 9817491932198370423ULL, 4593380528125082431ULL,
          16408922859458223821ULL})
        EXPECT_EQ(random.Next(), expected);

    Random ranges(2026);
    std::vector<std::uint64_t> below;
    for (int i = 0; i < 8; ++i)
        below.push_back(ranges.Below(10));
    EXPECT_EQ(below, (std::vector<std::uint64_t>{1, 1, 4, 6, 1, 9, 6, 7}));

    // Every value of a range, and nothing outside it.
    Random wide(7);
    std::vector<int> seen(41, 0);
    for (int i = 0; i < 4000; ++i) {
        const std::int64_t value = wide.Between(-20, 20);
        ASSERT_GE(value, -20);
        ASSERT_LE(value, 20);
        ++seen[static_cast<std::size_t>(value + 20)];
    }
    EXPECT_THAT(seen, testing::Each(testing::Gt(0)));
    EXPECT_EQ(wide.Between(5, 5), 5);
}

// A sheet pinned down: its first exercises' data, which every platform
// must draw alike.
TEST(SheetTest, PinnedData)
{
    const base::Outcome<std::string> json = WriteSheet(
        Options{.Count = 4, .Kinds = {Kind::Product, Kind::Power}, .Degree = 7, .Level = 3, .Seed = 2026},
        Format::Json);
    ASSERT_TRUE(json.Ok());
    const nlohmann::ordered_json sheet = nlohmann::ordered_json::parse(*json);
    std::vector<std::string> data;
    for (const nlohmann::ordered_json& exercise : sheet.at("esercizi"))
        data.push_back(exercise.at("dati").dump());
    EXPECT_EQ(data, (std::vector<std::string>{
                        R"j({"prodotto":"(6 1 7 4 3 2)(6 3 7 4 5)(7 1 6)(4 3)"})j",
                        R"j({"prodotto":"(4 7 6 2 3 1)(3 5)(5 3 7 4 1 6)(1 2 4 6)(1 3)"})j",
                        R"j({"permutazione":"(6 4)(1 2 5 7)","esponente":868})j",
                        R"j({"permutazione":"(4 2 6)(7 5 3 1)","esponente":812})j",
                    }));
}

TEST(SheetTest, SameOptionsSameBytes)
{
    for (const Permutation::Reading reading :
         {Permutation::Reading::RightToLeft, Permutation::Reading::LeftToRight}) {
        const Options options{
            .Count = 28, .Kinds = {}, .Degree = 9, .Level = 3, .Convention = reading, .Seed = 99};
        for (const Format format : AllFormats) {
            SCOPED_TRACE(std::string(FormatName(format)));
            const base::Outcome<std::string> first = WriteSheet(options, format);
            const base::Outcome<std::string> second = WriteSheet(options, format);
            ASSERT_TRUE(first.Ok());
            ASSERT_TRUE(second.Ok());
            EXPECT_EQ(*first, *second);
        }
        // Another seed, another sheet.
        Options other = options;
        other.Seed = 100;
        EXPECT_NE(WriteSheet(options, Format::Json).Value(), WriteSheet(other, Format::Json).Value());
    }
}

TEST(SheetTest, OneExerciseAloneIsTheSheets)
{
    const Options options{.Count = 20,
                          .Kinds = {Kind::Root, Kind::Membership, Kind::Conjugator},
                          .Degree = 7,
                          .Level = 2,
                          .Convention = Permutation::Reading::LeftToRight,
                          .Seed = 4};
    const base::Outcome<Sheet> sheet = MakeSheet(options);
    ASSERT_TRUE(sheet.Ok());
    ASSERT_EQ(sheet->Exercises.size(), options.Count);
    for (std::size_t number = 1; number <= options.Count; ++number) {
        EXPECT_EQ(sheet->Exercises[number - 1].Number, number);
        EXPECT_EQ(MakeExercise(options, number).Value(), sheet->Exercises[number - 1]) << number;
    }
    // Past the sheet, practice goes on with the same turns of kinds.
    const base::Outcome<Exercise> later = MakeExercise(options, options.Count + 1);
    ASSERT_TRUE(later.Ok());
    EXPECT_EQ(later->Number, options.Count + 1);
    EXPECT_EQ(later->Kind, Kind::Root);
}

TEST(SheetTest, KindsTakeTheirTurns)
{
    const auto kindsOf = [](std::size_t count, std::vector<Kind> kinds) {
        std::vector<Kind> taken;
        Options options;
        options.Count = count;
        options.Kinds = std::move(kinds);
        for (std::size_t number = 1; number <= 2 * count; ++number)
            taken.push_back(KindOf(options, number));
        return taken;
    };
    const Kind a = Kind::Product, b = Kind::Root, c = Kind::CountOfOrder;
    EXPECT_EQ(kindsOf(7, {a, b, c}), (std::vector<Kind>{a, a, a, b, b, c, c, a, a, a, b, b, c, c}));
    EXPECT_EQ(kindsOf(3, {a, b, c}), (std::vector<Kind>{a, b, c, a, b, c}));
    EXPECT_EQ(kindsOf(2, {a, b, c}), (std::vector<Kind>{a, b, a, b}));
    // No kinds chosen: every kind, once each in a sheet of fourteen.
    const std::vector<Kind> every = kindsOf(AllKinds.size(), {});
    EXPECT_TRUE(std::equal(AllKinds.begin(), AllKinds.end(), every.begin()));
}

// What every exercise holds, whatever its kind: a text, its data, a
// working that reaches the answer for a permutation, the answers a
// checker takes.
TEST(SheetTest, EveryExerciseIsWhole)
{
    for (std::int32_t level = MinLevel; level <= MaxLevel; ++level) {
        const base::Outcome<Sheet> sheet = MakeSheet({.Count = 56,
                                                      .Kinds = {},
                                                      .Degree = 12,
                                                      .Level = level,
                                                      .Seed = static_cast<std::uint64_t>(level)});
        ASSERT_TRUE(sheet.Ok());
        for (const Exercise& exercise : sheet->Exercises) {
            SCOPED_TRACE(PlainText(exercise.Text));
            EXPECT_FALSE(exercise.Text.Empty());
            EXPECT_FALSE(exercise.Data.empty());
            EXPECT_FALSE(exercise.Working.empty());
            EXPECT_FALSE(exercise.Accepted.empty());
            EXPECT_LE(exercise.Accepted.size(), 24u);
            const std::vector<std::string> lines = PlainLines(exercise.Working);
            if (AnswerIsPermutation(exercise.Kind) && exercise.Kind != Kind::Root) {
                EXPECT_THAT(lines,
                            testing::Contains(testing::HasSubstr(std::get<std::string>(exercise.Answer))));
            }
        }
    }
}

}  // namespace
