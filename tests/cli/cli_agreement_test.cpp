/*
 * Checks the program's JSON output against the library it is tested with, on random texts. For
 * each exponent, a seeded generator makes 400 texts, which go to a single run as lines of standard
 * input. Each output line is then compared with the JSON that Expected builds in-process for the
 * same text. Lines are paired with texts by position alone, so the program must answer every line,
 * in order.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "algebra/permutation_details.h"
#include "algebra/product_reading.h"
#include "algebra/result_capture.h"
#include "analysis/analysis.h"
#include "tests/cli/cli_process.h"

using namespace analysis;
using namespace algebra;

// Seeded random texts through ciclomastro-cli --json, each line parsed back
// and checked against the analysis and the details computed in-process.

namespace {

// RandomText gives the last entry a role of its own, so the 31-letter name has to stay at the end.
const std::vector<std::string> Names = {"1",
                                        "2",
                                        "3",
                                        "4",
                                        "5",
                                        "10",
                                        "01",
                                        "a",
                                        "A",
                                        "xy",
                                        "\xc3\xa9",
                                        "\xce\xb1",
                                        std::string(30, 'L'),
                                        std::string(31, 'T')};

// Mostly well-formed products over a few names, some with a fault: a stray
// or missing parenthesis, a repeated element, a name too long, many groups.
std::string RandomText(std::mt19937& random)
{
    // Both bounds are included, so pick(n) gives 0 to n - 1 and pick(n) == 0 comes up about once
    // in n draws.
    auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    std::string text;
    // One text in eight has 31 groups, the others 0 to 5; with none the text is empty and its
    // input line blank.
    const int groups = pick(8) == 0 ? 31 : pick(6);
    for (int g = 0; g < groups; ++g) {
        text += pick(40) == 0 ? ")" : "(";
        // Size 0 gives an empty pair of parentheses. Names are drawn independently, so a longer
        // cycle can repeat one.
        const int size = pick(5);
        for (int i = 0; i < size; ++i) {
            // The - 1 keeps the last, overlong name out of the ordinary draw; it comes in only
            // through the one-in-thirty case below.
            std::string name = Names[pick(static_cast<int>(Names.size()) - 1)];
            if (pick(30) == 0)
                name = Names.back();
            text += (i > 0 ? (pick(3) == 0 ? "\t" : " ") : "") + name;
        }
        if (pick(30) != 0)
            text += ")";
    }
    return text;
}

// The line the program should print for text. The keys are kept in insertion order, so the order
// of the assignments below is part of what is compared.
std::string Expected(const std::string& text, std::int64_t exponent)
{
    ResultCapture shown(text);
    const std::optional<Product> product = RunAnalysis(shown);
    nlohmann::ordered_json object{{"testo", text}, {"stato", shown.Status}};
    // Without a product the object ends after testo and stato, and the program's line must hold
    // nothing more either.
    if (product) {
        const PermutationDetails details = ComputeDetails(*product);
        object["cicli_disgiunti"] = shown.DisjointText;
        object["parita"] = product->EvenParity ? "Pari" : "Dispari";
        object["ordine"] = product->Order;
        object["passaggi"] = shown.Steps;
        object["forma_canonica"] = details.CanonicalText;
        object["inversa"] = details.InverseText;
        object["potenza"]["esponente"] = exponent;
        object["potenza"]["cicli_disgiunti"] = PowerText(details.Value, exponent);
        object["tipo_ciclico"] = details.CycleType;
        object["elementi_mossi"] = details.MovedCount;
        object["elementi_fissi"] = details.FixedPoints;
        object["trasposizioni"]["numero"] = details.TranspositionCount;
        object["trasposizioni"]["prodotto"] = details.TranspositionsText;
        object["due_righe"]["sopra"] = details.TwoLineTop;
        object["due_righe"]["sotto"] = details.TwoLineBottom;
        object["inversioni"] = details.Inversions;
        object["da_sinistra_a_destra"]["cicli_disgiunti"] = details.LeftToRightText;
        object["da_sinistra_a_destra"]["ordine"] = details.LeftToRightOrder;
        object["avvisi"] = details.Warnings;
    }
    return object.dump();
}

TEST(CliAgreement, JsonLinesAgreeWithTheAnalysisInProcess)
{
    // A small power, a negative one and 2^62, which needs 64 bits.
    for (const std::int64_t exponent : {std::int64_t{2}, std::int64_t{-7}, std::int64_t{1} << 62}) {
        // The low 16 bits plus 11 give the seeds 13, 65540 and 11, so each exponent gets its own
        // repeatable texts.
        std::mt19937 random(static_cast<unsigned>(exponent & 0xffff) + 11);
        std::vector<std::string> texts;
        std::string input;
        for (int i = 0; i < 400; ++i) {
            texts.push_back(RandomText(random));
            input += texts.back() + "\n";
        }
        const TCliRun run = RunCli({"--json", "--potenza", std::to_string(exponent)}, input);
        std::istringstream lines(run.Output);
        std::string line;
        int refused = 0;
        for (const std::string& text : texts) {
            // Stops when output runs short; otherwise the parse below would work on a line that
            // was never read.
            ASSERT_TRUE(std::getline(lines, line)) << text;
            // Parsed back and written again in its key order, so that a
            // difference shows as text.
            const auto parsed = nlohmann::ordered_json::parse(line);
            EXPECT_EQ(parsed.dump(), Expected(text, exponent)) << text;
            refused += parsed["stato"] != "Nessun errore";
        }
        // No output may be left over once each text has had its line.
        EXPECT_FALSE(std::getline(lines, line)) << line;
        // A single refused text is enough to turn the whole run's status into 1.
        EXPECT_EQ(run.Status, refused > 0 ? 1 : 0);
        // Both kinds of text come up.
        EXPECT_GT(refused, 20);
        // Of 400 texts, at least 21 must be refused and at least 21 accepted.
        EXPECT_LT(refused, 380);
    }
}

}  // namespace
