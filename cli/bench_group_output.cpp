/*
 * Puts an already evaluated group into two report forms, a JSON object and lines of Italian text.
 * Both functions copy or join the fields of BenchGroup, among them the order, which arrives as
 * text. They differ on a membership without an answer: the JSON keeps a null in its place, the
 * text skips it.
 */
#include "cli/bench_group_output.h"

#include <cstddef>
#include <optional>
#include <vector>

using namespace groups;
using namespace workbench;

using namespace algebra;

namespace cli {

namespace {

using Json = nlohmann::ordered_json;

std::string Joined(const std::vector<std::string>& items)
{
    std::string text;
    // The separator goes before an item, not after it, so one item stands bare and an empty list
    // gives an empty text.
    for (std::size_t i = 0; i < items.size(); ++i)
        text += (i == 0 ? "" : ", ") + items[i];
    return text;
}

}  // namespace

nlohmann::ordered_json BenchGroupJson(const BenchGroup& group)
{
    Json object;
    object["generatori"] = group.Generators;
    object["ordine"] = group.Order;
    object["catena"] = group.OrbitLengths;
    object["base"] = group.Base;
    object["orbite"] = group.Orbits;
    object["transitivo"] = group.Transitive;
    switch (group.Kind) {
    case GroupKind::Symmetric:
        object["riconoscimento"] = "simmetrico";
        break;
    case GroupKind::Alternating:
        object["riconoscimento"] = "alternante";
        break;
    case GroupKind::Other:
        // A JSON null, so that the key is there for an unnamed group too.
        object["riconoscimento"] = nullptr;
        break;
    }
    Json membership = Json::array();
    // An empty entry still adds an element, so position i stays that of expression i.
    for (const std::optional<bool>& member : group.Membership)
        membership.push_back(member ? Json(*member) : Json(nullptr));
    object["appartenenza"] = std::move(membership);
    // A group holds at least the identity, so an empty list means the elements were not listed.
    if (!group.Elements.empty())
        object["elementi"] = group.Elements;
    return object;
}

std::string BenchGroupText(const BenchGroup& group, const std::vector<std::string>& expressions)
{
    std::string out = "Gruppo generato";
    out += group.Generators.empty() ? " da nessuna riga" : " da " + Joined(group.Generators);
    out += ": ordine " + group.Order + "\n";
    out += group.Explanation + "\n";
    std::vector<std::string> orbits;
    for (const std::vector<std::string>& orbit : group.Orbits)
        orbits.push_back("{" + Joined(orbit) + "}");
    out += "Orbite: " + Joined(orbits) + (group.Transitive ? " (transitivo)\n" : " (non transitivo)\n");
    if (const std::string name = RecognitionText(group); !name.empty())
        out += "Riconoscimento: " + name + "\n";
    std::vector<std::string> members;
    // One index serves a membership and its expression's text, so the loop ends with the shorter
    // list.
    for (std::size_t i = 0; i < group.Membership.size() && i < expressions.size(); ++i)
        if (group.Membership[i])
            members.push_back(expressions[i] + (*group.Membership[i] ? " ∈ G" : " ∉ G"));
    if (!members.empty())
        out += "Appartenenza: " + Joined(members) + "\n";
    return out;
}

}  // namespace cli
