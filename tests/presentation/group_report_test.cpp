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

// The group is built from the rows' results and the generator names, so the bench has to be
// evaluated first. A bench that sets no Generators is generated by all its rows, which the later
// tests rely on.
BenchGroup GroupOf(Bench bench)
{
    const BenchResults results = EvaluateBench(bench);
    return EvaluateBenchGroup(bench, results, GeneratorNames(bench));
}

TEST(BenchGroupOutputTest, S3ListedWithMembership)
{
    Bench bench;
    // Row c is defined but left out of the generators, and it moves points 4 and 5, which the
    // group never touches. It therefore serves as the expression that is not a member.
    bench.Rows = {{"a", "(1 2 3)"}, {"b", "(1 2)"}, {"c", "(4 5)"}};
    bench.Generators = {"a", "b"};
    // The last expression lacks its closing parenthesis. It keeps its place in the JSON membership
    // list as null, while the text line leaves it out.
    bench.Expressions = {"a b", "c", "(1 2"};
    const BenchGroup group = GroupOf(bench);
    // Elements come in the order of their image lists: () is 1 2 3, (2 3) is 1 3 2, (1 2) is 2 1
    // 3, and so on up to (1 3), which is 3 2 1. Comparing the dumped text also fixes the order of
    // the keys.
    EXPECT_EQ(BenchGroupJson(group).dump(),
              R"j({"generatori":["a","b"],"ordine":"6","catena":[3,2],"base":["1","2"],)j"
              R"j("orbite":[["1","2","3"]],"transitivo":true,"riconoscimento":"simmetrico",)j"
              R"j("appartenenza":[true,false,null],)j"
              R"j("elementi":["()","(2 3)","(1 2)","(1 2 3)","(1 3 2)","(1 3)"],)j"
              R"j("nome":"S₃, simmetrico su {1, 2, 3}","classi":[)j"
              R"j({"rappresentante":"()","elementi":1,"ordine":1,"tipo_ciclico":[1,1,1]},)j"
              R"j({"rappresentante":"(2 3)","elementi":3,"ordine":2,"tipo_ciclico":[2,1]},)j"
              R"j({"rappresentante":"(1 2 3)","elementi":2,"ordine":3,"tipo_ciclico":[3]}]})j");
    std::string text;
    AppendFieldLines(text, group::GroupFields(group, bench.Expressions));
    // The letters name the elements in listed order and are unrelated to the row names: row a is
    // (1 2 3), which is the element c here. The letter e is kept for the identity, so d is
    // followed by f.
    EXPECT_EQ(text, "Generatori: a, b\n"
                    "Ordine del gruppo: 6\n"
                    "Spiegazione: base 1, 2; |G| = 3 · 2 = 6\n"
                    "Orbite: {1, 2, 3} (transitivo)\n"
                    "Riconoscimento: gruppo simmetrico su {1, 2, 3}\n"
                    "Nome: S₃, simmetrico su {1, 2, 3}\n"
                    "Appartenenza: a b ∈ G, c ∉ G\n"
                    "Elementi:\n"
                    "  e = ()\n"
                    "  a = (2 3)\n"
                    "  b = (1 2)\n"
                    "  c = (1 2 3)\n"
                    "  d = (1 3 2)\n"
                    "  f = (1 3)\n"
                    "Classi di coniugio:\n"
                    "  e = (): 1 elemento, ordine 1, tipo ciclico [1, 1, 1]\n"
                    "  a = (2 3): 3 elementi, ordine 2, tipo ciclico [2, 1]\n"
                    "  c = (1 2 3): 2 elementi, ordine 3, tipo ciclico [3]\n");
    const std::optional<group::CayleyView> table = group::CayleyOf(group, bench.Reading);
    // Asserted, not expected, because the next line dereferences the table.
    ASSERT_TRUE(table);
    // Row a, column b is (2 3) after (1 2): 1 goes to 2 then 3, 3 stays and then goes to 2, 2 goes
    // to 1, which gives (1 3 2), the element d. Row b, column a gives c, so swapping the two
    // factors would show.
    EXPECT_EQ(group::CayleyText(*table),
              "riga · colonna, letto da destra a sinistra: agisce prima la colonna\n"
              "  | e a b c d f\n"
              "--+------------\n"
              "e | e a b c d f\n"
              "a | a e d f b c\n"
              "b | b c e a f d\n"
              "c | c b f d e a\n"
              "d | d f a e c b\n"
              "f | f d c b a e");
}

// Each name as the course writes it, from the rows that generate the group.
TEST(BenchGroupOutputTest, NamesTheTextbooksGroups)
{
    // D₄ and Q₈ both have order 8, so the order alone cannot choose the name. The last case is A₄
    // with a separate swap of 5 and 6, a group of order 24 that gets no name.
    const struct {
        std::vector<BenchRow> rows;
        std::string name;
    } cases[] = {
        {{{"r", "(1 2 3 4)"}, {"s", "(1 3)"}}, "D₄, diedrale di ordine 8"},
        {{{"a", "(1 2)(3 4)"}, {"b", "(1 3)(2 4)"}}, "V₄, il gruppo di Klein C₂ × C₂"},
        {{{"i", "(1 2 4 7)(3 6 8 5)"}, {"j", "(1 3 4 8)(2 5 7 6)"}}, "Q₈, il gruppo dei quaternioni"},
        {{{"a", "(1 2)"}, {"b", "(3 4 5 6 7 8)"}}, "C₂ × C₆, abeliano di ordine 12"},
        {{{"a", "(1 2 3 4 5 6 7 8 9 10 11 12)"}}, "C₁₂, ciclico di ordine 12"},
        {{{"a", "(1 2 3)"}, {"b", "(2 3 4)"}}, "A₄, alternante su {1, 2, 3, 4}"},
        {{{"a", "()"}}, "il gruppo banale {e}"},
        {{{"a", "(1 2 3)"}, {"b", "(1 2)(3 4)"}, {"c", "(5 6)"}}, ""},
    };
    for (const auto& c : cases) {
        Bench bench;
        bench.Rows = c.rows;
        const BenchGroup group = GroupOf(bench);
        EXPECT_EQ(group::NameText(group), c.name) << c.rows.front().Definition;
        const nlohmann::ordered_json json = BenchGroupJson(group);
        // A group without a name is an empty string in the text but null in the JSON.
        EXPECT_EQ(json["nome"],
                  c.name.empty() ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(c.name));
    }
}

TEST(BenchGroupOutputTest, LargeGroupsListNoElements)
{
    Bench bench;
    // A 6-cycle and a swap of two neighbours on it generate all of S₆, hence 6! = 720. At that
    // size the key for the elements is absent from the object.
    bench.Rows = {{"r", "(1 2 3 4 5 6)"}, {"t", "(1 2)"}};
    const BenchGroup group = GroupOf(bench);
    const nlohmann::ordered_json json = BenchGroupJson(group);
    EXPECT_EQ(json["generatori"], nlohmann::ordered_json({"r", "t"}));
    EXPECT_EQ(json["ordine"], "720");
    EXPECT_EQ(json["riconoscimento"], "simmetrico");
    EXPECT_FALSE(json.contains("elementi"));

    // A single 4-cycle generates only 4 of the 24 permutations of its points, so the group is not
    // recognised as symmetric.
    bench.Rows = {{"r", "(1 2 3 4)"}};
    EXPECT_EQ(BenchGroupJson(GroupOf(bench))["riconoscimento"], nullptr);
}

}  // namespace
