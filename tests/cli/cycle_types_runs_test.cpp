// ciclomastro-cli --tipi-ciclici N: the table of the cycle types of S_n or
// A_n, as text and as JSON, and its usage errors.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cctype>
#include <string>
#include <vector>

#include "tests/cli/cli_process.h"

namespace {

// One run of the table option. There is no input field, as these runs pass nothing on standard
// input.
struct TCycleTypesCase {
    const char* Name;
    std::vector<std::string> Arguments;
    std::string Output;
    std::string Error;
    int Status;
};

const std::string Usage = " (vedi --help)\n";

// The counts of a table add up to the size of the group: 1 + 3 + 2 = 6 for S3, and 1 + 3 + 8 = 12
// for A4, where the odd types [2,1,1] and [4] are left out. In JSON the counts are strings while
// orders and lengths are numbers. The rows for 0 and 31 lie just outside the accepted range of 1
// to 30.
const TCycleTypesCase Cases[] = {
    {"S3 as text",
     {"--tipi-ciclici", "3"},
     "Tipi ciclici di S3: 3 tipi, 6 elementi\n"
     "Tipo       Numero  Ordine  Parità\n"
     "[1, 1, 1]       1       1  Pari\n"
     "[2, 1]          3       2  Dispari\n"
     "[3]             2       3  Pari\n"
     "\n"
     "Elementi per ordine:\n"
     "Ordine  Numero\n"
     "     1  1\n"
     "     2  3\n"
     "     3  2\n",
     "",
     0},
    {"A4 as JSON",
     {"--json", "--tipi-ciclici=4", "--alterno"},
     R"j({"n":4,"righe":[{"tipo":[1,1,1,1],"numero":"1","ordine":1,"parita":"Pari"},)j"
     R"j({"tipo":[2,2],"numero":"3","ordine":2,"parita":"Pari"},)j"
     R"j({"tipo":[3,1],"numero":"8","ordine":3,"parita":"Pari"}],"per_ordine":{"1":"1","2":"3","3":"8"}})j"
     "\n",
     "",
     0},
    {"S1",
     {"--json", "--tipi-ciclici", "1"},
     R"j({"n":1,"righe":[{"tipo":[1],"numero":"1","ordine":1,"parita":"Pari"}],"per_ordine":{"1":"1"}})j"
     "\n",
     "",
     0},
    {"n above 30",
     {"--tipi-ciclici", "31"},
     "",
     "ciclomastro-cli: --tipi-ciclici vuole un intero da 1 a 30, non \"31\"" + Usage,
     2},
    {"n zero",
     {"--tipi-ciclici=0"},
     "",
     "ciclomastro-cli: --tipi-ciclici vuole un intero da 1 a 30, non \"0\"" + Usage,
     2},
    {"n not a number",
     {"--tipi-ciclici", "sei"},
     "",
     "ciclomastro-cli: --tipi-ciclici vuole un intero da 1 a 30, non \"sei\"" + Usage,
     2},
    {"n missing",
     {"--tipi-ciclici"},
     "",
     "ciclomastro-cli: manca il valore di --tipi-ciclici (un intero da 1 a 30)" + Usage,
     2},
    {"texts beside the table",
     {"--tipi-ciclici", "3", "(1 2)"},
     "",
     "ciclomastro-cli: --tipi-ciclici non analizza testi: togli \"(1 2)\"" + Usage,
     2},
    {"--alterno alone",
     {"--alterno", "(1 2)"},
     "",
     "ciclomastro-cli: --alterno vale solo con --tipi-ciclici" + Usage,
     2},
};

class CycleTypesRunTest : public testing::TestWithParam<TCycleTypesCase> {};

TEST_P(CycleTypesRunTest, WritesAndEndsAsExpected)
{
    const TCycleTypesCase& c = GetParam();
    const TCliRun run = RunCli(c.Arguments);
    EXPECT_EQ(run.Output, c.Output);
    EXPECT_EQ(run.Error, c.Error);
    EXPECT_EQ(run.Status, c.Status);
}

// Turns each Name into a valid GoogleTest name, so names must stay distinct once punctuation has
// become underscores: "--alterno alone" is run as __alterno_alone.
INSTANTIATE_TEST_SUITE_P(Runs, CycleTypesRunTest, testing::ValuesIn(Cases), [](const auto& info) {
    std::string name;
    for (const char c : std::string(info.param.Name))
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
});

TEST(CycleTypesRun, S30CountsAreExactDecimalStrings)
{
    const TCliRun run = RunCli({"--tipi-ciclici", "30", "--json"});
    // ASSERT, since parsing the output of a failed run would throw and hide the real cause.
    ASSERT_EQ(run.Status, 0);
    const nlohmann::json table = nlohmann::json::parse(run.Output);
    // The number of partitions of 30, one row for each cycle type.
    EXPECT_EQ(table["righe"].size(), 5604u);
    // Rows run from the identity, thirty cycles of length 1, to the single cycle of length 30.
    EXPECT_EQ(table["righe"][0]["tipo"], nlohmann::json(std::vector<int>(30, 1)));
    EXPECT_EQ(table["righe"].back()["tipo"], nlohmann::json({30}));
    // There are 30! / 30 cycles of full length. The number is far beyond 64 bits, and a JSON
    // reader that uses doubles would round it, hence strings. In the check below the five lengths
    // are distinct and multiply to 4620, so the count is 30! / 4620.
    EXPECT_EQ(table["righe"].back()["numero"], "8841761993739701954543616000000");  // 29!
    // Landau's g(30) = 4620 comes from the type [11, 7, 5, 4, 3] alone.
    EXPECT_EQ(table["per_ordine"]["4620"], "57414038920387675029504000000");
}

}  // namespace
