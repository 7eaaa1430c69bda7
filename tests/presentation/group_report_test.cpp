// The group a bench's rows generate, as its JSON object and its fields, on
// small benches whose groups are known.

#include <gtest/gtest.h>

#include "presentation/bench_report.h"
#include "presentation/group_fields.h"
#include "presentation/text_lines.h"

using namespace workbench;

using namespace algebra;
using namespace presentation;

namespace {

BenchGroup GroupOf(Bench bench)
{
    const BenchResults results = EvaluateBench(bench);
    return EvaluateBenchGroup(bench, results, GeneratorNames(bench));
}

TEST(BenchGroupOutputTest, S3ListedWithMembership)
{
    Bench bench;
    bench.Rows = {{"a", "(1 2 3)"}, {"b", "(1 2)"}, {"c", "(4 5)"}};
    bench.Generators = {"a", "b"};
    bench.Expressions = {"a b", "c", "(1 2"};
    const BenchGroup group = GroupOf(bench);
    EXPECT_EQ(BenchGroupJson(group).dump(),
              R"j({"generatori":["a","b"],"ordine":"6","catena":[3,2],"base":["1","2"],)j"
              R"j("orbite":[["1","2","3"],["4"],["5"]],"transitivo":false,"riconoscimento":"simmetrico",)j"
              R"j("appartenenza":[true,false,null],)j"
              R"j("elementi":["()","(2 3)","(1 2)","(1 2 3)","(1 3 2)","(1 3)"]})j");
    std::string text;
    AppendFieldLines(text, group::GroupFields(group, bench.Expressions));
    EXPECT_EQ(text, "Generatori: a, b\n"
                    "Ordine del gruppo: 6\n"
                    "Spiegazione: base 1, 2; |G| = 3 · 2 = 6\n"
                    "Orbite: {1, 2, 3}, {4}, {5} (non transitivo)\n"
                    "Riconoscimento: gruppo simmetrico su {1, 2, 3}\n"
                    "Appartenenza: a b ∈ G, c ∉ G\n"
                    "Elementi:\n"
                    "  e = ()\n"
                    "  a = (2 3)\n"
                    "  b = (1 2)\n"
                    "  c = (1 2 3)\n"
                    "  d = (1 3 2)\n"
                    "  f = (1 3)\n");
}

TEST(BenchGroupOutputTest, LargeGroupsListNoElements)
{
    Bench bench;
    bench.Rows = {{"r", "(1 2 3 4 5 6)"}, {"t", "(1 2)"}};
    const BenchGroup group = GroupOf(bench);
    const nlohmann::ordered_json json = BenchGroupJson(group);
    EXPECT_EQ(json["generatori"], nlohmann::ordered_json({"r", "t"}));
    EXPECT_EQ(json["ordine"], "720");
    EXPECT_EQ(json["riconoscimento"], "simmetrico");
    EXPECT_FALSE(json.contains("elementi"));

    bench.Rows = {{"r", "(1 2 3 4)"}};
    EXPECT_EQ(BenchGroupJson(GroupOf(bench))["riconoscimento"], nullptr);
}

}  // namespace
