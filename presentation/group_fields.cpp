/*
 * Turns a BenchGroup into what is shown: a list of captioned fields, and a Cayley table as a view,
 * plain text or CSV. GroupFields gathers the fields and calls OrbitsText, RecognitionText and
 * NameText for those that need wording. CayleyOf builds a CayleyView, and CayleyText and CayleyCsv
 * both print from it, so they agree on names and rule. ElementName ties the parts together: a name
 * depends only on the element's index in group.Elements, so the element list, the classes and the
 * table use the same letters without sharing a map.
 */
#include "presentation/group_fields.h"

#include <algorithm>
#include <array>

#include "base/integer.h"
#include "presentation/subscripts.h"

using namespace workbench;

namespace presentation::group {

namespace {

std::string Joined(const std::vector<std::string>& items, std::string_view separator = ", ")
{
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0)
            text += separator;
        text += items[i];
    }
    return text;
}

// e for the identity, then the other letters a, b, c, d, f, ..., z, then
// a1, b1, ...
std::string ElementName(std::size_t index)
{
    // The 25 letters lack e, which is kept for the identity; with it here, index 5 would be called
    // e as well.
    static constexpr std::string_view Letters = "abcdfghijklmnopqrstuvwxyz";
    if (index == 0)
        return "e";
    // Index 0 has returned above, so index - 1 cannot wrap. Index 25 gives letter 24, round 0: z;
    // index 26 gives letter 0, round 1: a1.
    const std::size_t letter = (index - 1) % Letters.size();
    const std::size_t round = (index - 1) / Letters.size();
    std::string name(1, Letters[letter]);
    if (round > 0)
        name += std::to_string(round);
    return name;
}

// A CSV field, quoted when it must be.
std::string CsvField(const std::string& text)
{
    if (text.find_first_of(",\"\r\n") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (const char c : text) {
        // A quote inside the field is doubled, so that a reader does not take it for the closing
        // one.
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

}  // namespace

const Label& Elements()
{
    // Label holds only string views, so the text built here must be static and come before label;
    // a local string would leave Hint dangling after the return.
    static const std::string hint =
        "Gli elementi di G in forma canonica, numerati, l'identità per prima; solo fino "
        "a " +
        std::to_string(MaxListedGroupOrder) + " elementi";
    static const Label label{"elementi", "Elementi", hint};
    return label;
}

std::span<const Label* const> Labels()
{
    // Elements() makes its label at run time, so the array is static const, filled on the first
    // call; being static, it outlives the span returned.
    static const std::array labels{&Section,    &Generators, &Order, &Explanation, &Orbits, &Recognition,
                                   &Membership, &Elements(), &Name,  &Classes,     &Cayley, &CopyCsv};
    return labels;
}

const Panel& AnswerPanel()
{
    static const std::array labels{&Generators, &Order,      &Explanation, &Orbits, &Recognition,
                                   &Name,       &Membership, &Elements(),  &Classes};
    // Recognition and Membership are not optional here: when GroupFields leaves them out, the
    // panel still shows their captions, with no text.
    static constexpr std::array optional{Name.Key, Classes.Key};
    static const Panel panel{labels, optional};
    return panel;
}

std::string OrbitsText(const BenchGroup& group)
{
    std::vector<std::string> orbits;
    for (const std::vector<std::string>& orbit : group.Orbits)
        orbits.push_back("{" + Joined(orbit) + "}");
    // With no orbits nothing is said about transitivity.
    if (orbits.empty())
        return "nessun punto";
    return Joined(orbits) + (group.Transitive ? " (transitivo)" : " (non transitivo)");
}

std::string NameText(const BenchGroup& group)
{
    // An unset Name and the kind None both give an empty text, which GroupFields takes as no
    // field.
    if (!group.Name)
        return {};
    const groups::GroupName& name = *group.Name;
    const std::string order = std::to_string(name.Order);
    const std::string moved = "{" + Joined(group.MovedPoints) + "}";
    switch (name.Kind) {
    case groups::GroupNameKind::None:
        return {};
    case groups::GroupNameKind::Trivial:
        return "il gruppo banale {e}";
    case groups::GroupNameKind::Cyclic:
        return "C" + Subscript(name.Subscript) + ", ciclico di ordine " + order;
    case groups::GroupNameKind::Klein:
        return "V₄, il gruppo di Klein C₂ × C₂";
    case groups::GroupNameKind::Abelian: {
        // Invariants 2, 2, 4 with order 16 give "C₂ × C₂ × C₄, abeliano di ordine 16".
        std::vector<std::string> factors;
        for (const std::uint64_t factor : name.Invariants)
            factors.push_back("C" + Subscript(factor));
        return Joined(factors, " × ") + ", abeliano di ordine " + order;
    }
    case groups::GroupNameKind::Quaternion:
        return "Q₈, il gruppo dei quaternioni";
    case groups::GroupNameKind::Dihedral:
        return "D" + Subscript(name.Subscript) + ", diedrale di ordine " + order;
    case groups::GroupNameKind::Symmetric:
        return "S" + Subscript(name.Subscript) + ", simmetrico su " + moved;
    case groups::GroupNameKind::Alternating:
        return "A" + Subscript(name.Subscript) + ", alternante su " + moved;
    }
    return {};
}

std::string RecognitionText(const BenchGroup& group)
{
    if (group.Kind == groups::GroupKind::Other)
        return {};
    // Other has returned above, so whatever is not Symmetric is worded as alternating; a new
    // GroupKind would need its own branch.
    return std::string(group.Kind == groups::GroupKind::Symmetric ? "gruppo simmetrico su {"
                                                                  : "gruppo alternante su {") +
           Joined(group.MovedPoints) + "}";
}

FieldList GroupFields(const BenchGroup& group, const std::vector<std::string>& expressions)
{
    FieldList fields;
    fields.emplace_back(Generators, group.Generators.empty() ? "nessuno: G è il gruppo banale"
                                                             : Joined(group.Generators));
    fields.emplace_back(Order, group.Order);
    fields.emplace_back(Explanation, group.Base.empty()
                                         ? group.Explanation
                                         : "base " + Joined(group.Base) + "; " + group.Explanation);
    fields.emplace_back(Orbits, OrbitsText(group));
    // Before "::" the lookup of group ignores the parameter of that name and finds the namespace.
    if (std::string name = group::RecognitionText(group); !name.empty())
        fields.emplace_back(Recognition, std::move(name));
    if (std::string name = NameText(group); !name.empty())
        fields.emplace_back(Name, std::move(name));
    std::vector<std::string> members;
    // Membership and expressions match by index, and the loop stops at the shorter. An entry may
    // be unset, which is tested before it is dereferenced.
    for (std::size_t i = 0; i < group.Membership.size() && i < expressions.size(); ++i)
        if (group.Membership[i])
            members.push_back(expressions[i] + (*group.Membership[i] ? " ∈ G" : " ∉ G"));
    if (!members.empty())
        fields.emplace_back(Membership, Joined(members));
    std::string elements;
    // Table decides whether the elements are listed. CayleyOf makes the same test, so the list and
    // the table are given for the same groups.
    if (group.Table) {
        for (std::size_t i = 0; i < group.Elements.size(); ++i)
            elements += (i == 0 ? "" : "\n") + ElementName(i) + " = " + group.Elements[i];
    } else {
        elements = "G ha più di " + std::to_string(MaxListedGroupOrder) + " elementi: troppi da elencare";
    }
    fields.emplace_back(Elements(), std::move(elements));
    std::string classes;
    for (const groups::ConjugacyClass& found : group.Classes) {
        std::vector<std::string> lengths;
        for (const std::int32_t length : found.CycleType)
            lengths.push_back(std::to_string(length));
        // Representative indexes group.Elements and must be below its size, as nothing checks it
        // here. The same index gives the name, so a class is headed as its element is in the list
        // above.
        classes += (classes.empty() ? "" : "\n") + ElementName(found.Representative) + " = " +
                   group.Elements[found.Representative] + ": " + std::to_string(found.Size) +
                   (found.Size == 1 ? " elemento" : " elementi") + ", ordine " +
                   std::to_string(found.ElementOrder) + ", tipo ciclico [" + Joined(lengths) + "]";
    }
    if (!classes.empty())
        fields.emplace_back(Classes, std::move(classes));
    return fields;
}

std::optional<CayleyView> CayleyOf(const BenchGroup& group, algebra::Permutation::Reading reading)
{
    if (!group.Table)
        return std::nullopt;
    CayleyView view;
    for (std::size_t i = 0; i < group.Elements.size(); ++i)
        view.Names.push_back(ElementName(i));
    view.Forms = group.Elements;
    // The reading only picks the sentence; the entries are taken as they stand, so it must be the
    // reading the table was computed with.
    view.Rule = reading == algebra::Permutation::Reading::RightToLeft
                    ? "riga · colonna, letto da destra a sinistra: agisce prima la colonna"
                    : "riga · colonna, letto da sinistra a destra: agisce prima la riga";
    for (const std::vector<std::uint32_t>& row : *group.Table) {
        std::vector<std::string>& names = view.Entries.emplace_back();
        // An entry is the index of the product in Elements, so Names must be complete before this
        // loop starts.
        for (const std::uint32_t entry : row)
            names.push_back(view.Names[entry]);
    }
    return view;
}

std::string CayleyText(const CayleyView& view)
{
    // Size counts bytes, which equals columns because the names from ElementName are ASCII.
    std::size_t width = 0;
    for (const std::string& name : view.Names)
        width = std::max(width, name.size());
    // The subtraction cannot wrap as long as each entry is one of view.Names, over which width is
    // the maximum.
    const auto padded = [width](const std::string& name) {
        return std::string(width - name.size(), ' ') + name;
    };
    std::string text = view.Rule + "\n" + std::string(width, ' ') + " |";
    for (const std::string& name : view.Names)
        text += " " + padded(name);
    // The dashes match the header: with two names of width 1, both lines are 1 + 2 + 2 × 2 = 7
    // characters long.
    text += "\n" + std::string(width, '-') + "-+" + std::string(view.Names.size() * (width + 1), '-');
    for (std::size_t row = 0; row < view.Entries.size(); ++row) {
        text += "\n" + padded(view.Names[row]) + " |";
        for (const std::string& entry : view.Entries[row])
            text += " " + padded(entry);
    }
    return text;
}

std::string CayleyCsv(const CayleyView& view)
{
    // The rule holds a comma, so it goes through CsvField; the names are letters and digits and
    // are written bare.
    std::string csv = CsvField(view.Rule) + "\r\n";
    // The comma before the first name leaves an empty cell above the column of row names.
    for (const std::string& name : view.Names)
        csv += "," + name;
    csv += "\r\n";
    for (std::size_t row = 0; row < view.Entries.size(); ++row) {
        csv += view.Names[row];
        for (const std::string& entry : view.Entries[row])
            csv += "," + entry;
        csv += "\r\n";
    }
    // The last row has already ended its line, so this leading CRLF makes the blank line before
    // the legend.
    csv += "\r\nnome,forma canonica\r\n";
    for (std::size_t i = 0; i < view.Names.size(); ++i)
        csv += view.Names[i] + "," + CsvField(view.Forms[i]) + "\r\n";
    return csv;
}

}  // namespace presentation::group
