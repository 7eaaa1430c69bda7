// The options of a sheet: the kinds list, the limits, the formats.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exercises/options.h"
#include "exercises/sheet.h"
#include "exercises/sheet_output.h"

using namespace exercises;

namespace {

// The round trip also shows that no two kinds share a name, since a shared one could read back as
// only one of them. Capitals are not folded: "Prodotto" names nothing.
TEST(KindsTest, EveryNameReadsBack)
{
    for (const Kind kind : AllKinds)
        EXPECT_EQ(KindNamed(KindName(kind)), kind);
    EXPECT_EQ(KindNamed("Prodotto"), std::nullopt);
}

TEST(KindsTest, ReadsAListOfKinds)
{
    // Order is kept as written, and spaces around a name are ignored.
    const struct {
        std::string list;
        std::vector<Kind> kinds;
    } accepted[] = {
        {"prodotto", {Kind::Product}},
        {"prodotto,inversa", {Kind::Product, Kind::Inverse}},
        {" radice , conta_ordine ", {Kind::Root, Kind::CountOfOrder}},
        // A kind named twice is taken once, where first named.
        {"inversa,prodotto,inversa", {Kind::Inverse, Kind::Product}},
    };
    for (const auto& c : accepted) {
        const base::Outcome<std::vector<Kind>> kinds = ReadKinds(c.list);
        ASSERT_TRUE(kinds.Ok()) << c.list << ": " << kinds.Error().Message;
        EXPECT_EQ(*kinds, c.kinds) << c.list;
    }

    // The position is where the offending piece starts, counted from 0. "prodotto," takes up 0 to
    // 8, so "cubo", the gap between two commas and the gap after a trailing comma are all reported
    // at 9. A wholly empty list has its own message, at 0.
    const struct {
        std::string list;
        std::string message;
        std::size_t position;
    } refused[] = {
        {"",
         "Nessun tipo di esercizio: i tipi sono prodotto, inversa, potenza, ordine, parita, tipo_ciclico, "
         "coniugato, coniugante, equazione, radice, commutatore, ordine_gruppo, appartenenza, conta_ordine",
         0},
        {"prodotto,cubo",
         "Tipo di esercizio sconosciuto: cubo; i tipi sono prodotto, inversa, potenza, ordine, "
         "parita, tipo_ciclico, coniugato, coniugante, equazione, radice, commutatore, "
         "ordine_gruppo, appartenenza, conta_ordine",
         9},
        {"prodotto,,inversa", "Manca un tipo di esercizio tra due virgole", 9},
        {"prodotto,", "Manca un tipo di esercizio tra due virgole", 9},
    };
    for (const auto& c : refused) {
        const base::Outcome<std::vector<Kind>> kinds = ReadKinds(c.list);
        ASSERT_FALSE(kinds.Ok()) << c.list;
        // The fault is compared whole, so the wording, the option blamed and the position are all
        // pinned; a new kind changes the two messages that list the names.
        EXPECT_EQ(kinds.Error(), base::Fault(c.message, "--tipi", c.position)) << c.list;
    }
}

// Options as the defaults but for one change.
Options With(void (*change)(Options&))
{
    // The parameter is a plain function pointer, so a lambda passed here must capture nothing.
    // Constants such as MaxExercises can be used without a capture.
    Options options;
    change(options);
    return options;
}

// Each limit is tried one step outside either end, then the ends themselves are shown to pass.
TEST(OptionsTest, LimitsAreChecked)
{
    const struct {
        Options options;
        base::Fault fault;
    } refused[] = {
        {With([](Options& o) { o.Count = 0; }), {"Il numero di esercizi va da 1 a 1000", "--esercizi"}},
        {With([](Options& o) { o.Count = MaxExercises + 1; }),
         {"Il numero di esercizi va da 1 a 1000", "--esercizi"}},
        {With([](Options& o) { o.Degree = MinDegree - 1; }), {"Il grado va da 3 a 12", "--grado"}},
        {With([](Options& o) { o.Degree = MaxDegree + 1; }), {"Il grado va da 3 a 12", "--grado"}},
        {With([](Options& o) { o.Level = 0; }), {"Il livello va da 1 a 3", "--livello"}},
        {With([](Options& o) { o.Level = 4; }), {"Il livello va da 1 a 3", "--livello"}},
        {With([](Options& o) {
             // ReadKinds drops repeats, but options filled in directly can still hold them, and
             // here they are refused. The two are not adjacent, so comparing neighbours would not
             // find them.
             o.Kinds = {Kind::Root, Kind::Order, Kind::Root};
         }),
         {"Il tipo radice è scelto due volte", "--tipi"}},
    };
    for (const auto& c : refused) {
        const base::Outcome<void> check = CheckOptions(c.options);
        ASSERT_FALSE(check.Ok()) << c.fault.Message;
        EXPECT_EQ(check.Error(), c.fault);
        // Neither a sheet nor one exercise of it is made.
        EXPECT_EQ(MakeSheet(c.options).Error(), c.fault);
        // Exercise number 1 is valid in itself, so the fault can only come from the options.
        EXPECT_EQ(MakeExercise(c.options, 1).Error(), c.fault);
    }
    // The four corners of degree and level, each with the largest count, must all be accepted.
    for (const std::int32_t degree : {MinDegree, MaxDegree}) {
        for (const std::int32_t level : {MinLevel, MaxLevel}) {
            Options options;
            options.Count = MaxExercises;
            options.Degree = degree;
            options.Level = level;
            EXPECT_TRUE(CheckOptions(options).Ok());
        }
    }
    // Exercises are numbered from 1. With default options only the number 0 is at fault, and it is
    // blamed on the same field as a bad count.
    EXPECT_EQ(MakeExercise({}, 0).Error().Field, "--esercizi");
}

// Each format's name must read back to that format, and an unknown name is refused with a message
// listing the names that exist, so adding a format changes the expected text.
TEST(OptionsTest, FormatsByName)
{
    for (const Format format : AllFormats)
        EXPECT_EQ(ReadFormat(FormatName(format)).Value(), format);
    const base::Outcome<Format> unknown = ReadFormat("pdf");
    ASSERT_FALSE(unknown.Ok());
    EXPECT_EQ(unknown.Error(),
              base::Fault("Formato sconosciuto: pdf; i formati sono testo, json, markdown, latex, moodle",
                          "--formato"));
}

}  // namespace
