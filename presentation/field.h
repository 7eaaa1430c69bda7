#pragma once

// A result as every front end shows it: a list of fields, each with its
// key, caption, hint and text. The captions and hints are written once, in
// the label catalogues beside each list's maker; the windows, the command
// line and the page only lay the list out.

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace presentation {

// What a field is called: its key (the JSON key and the page's element id,
// stable), the caption shown beside it (and its accessible name), and the
// hint (tooltip and accessible description).
struct Label {
    std::string_view Key;
    std::string_view Caption;
    std::string_view Hint;
};

struct Field {
    Field(const Label& label, std::string text)
        : Key(label.Key), Caption(label.Caption), Hint(label.Hint), Text(std::move(text))
    {
    }
    // A caption that says more than the label's for this one answer
    // ("Classe in S₅" for "Classe di coniugio").
    Field(const Label& label, std::string caption, std::string text)
        : Key(label.Key), Caption(std::move(caption)), Hint(label.Hint), Text(std::move(text))
    {
    }

    std::string_view Key;
    std::string Caption;
    std::string_view Hint;
    std::string Text;
};

using FieldList = std::vector<Field>;

// The field of list with key; null when there is none. O(fields).
const Field* Find(const FieldList& list, std::string_view key);

// The text of the field with key; empty when there is none.
std::string_view TextOf(const FieldList& list, std::string_view key);

// What a front end lays out for one kind of answer: its labels in order,
// and those of them shown only when the answer gives them text.
struct Panel {
    std::span<const Label* const> Labels;
    std::span<const std::string_view> Optional = {};
};

// The fields of answer that panel shows, in the panel's order: each
// label's field of answer as it is (its caption too, which may say more
// than the label's), or the label with no text; an optional label left out
// where answer gives it no text. O(labels × fields).
FieldList PanelFields(const Panel& panel, const FieldList& answer);

// A catalogue of labels: its name ("main", "details", "windows", ...) and
// its labels, whose keys are distinct within it.
struct Catalogue {
    std::string_view Name;
    std::span<const Label* const> Labels;
};

// Every catalogue, for the page's build (which writes the captions and hints
// into its HTML) and for the test that keeps keys unique.
std::span<const Catalogue> Catalogues();

// The label of catalogue with key; null when there is none.
const Label* FindLabel(std::string_view catalogue, std::string_view key);

}  // namespace presentation
