/*
 * Turns a permutation's computed details into labelled texts, ready to be shown in the window's
 * order. ProductFields formats the values and leaves the mathematics to the algebra functions,
 * while the two warning functions join the same kind of messages for a block of lines or for a
 * single line. The labels' list also covers entries that ProductFields doesn't fill, such as the
 * status, the warnings and the diagram.
 */
#include "presentation/details_fields.h"

#include <array>

namespace presentation::details {

const Label& Degree()
{
    // Built on the first call, since the largest degree has to be turned into text; static, as the
    // reference returned must stay valid.
    static const std::string hint = "Con n da 1 a " + std::to_string(algebra::MaxDegree) +
                                    " e ogni elemento un intero da 1 a n, i dettagli sono quelli della "
                                    "permutazione di 1, ..., n, che fissa gli interi che il testo non nomina";
    static const Label label{"grado", "Grado n", hint};
    return label;
}

std::span<const Label* const> Labels()
{
    // The size is written out: a label removed without lowering 18 would leave a null pointer at
    // the end for callers to follow.
    static const std::array<const Label*, 18> labels{&Status,
                                                     &Warnings,
                                                     &Disjoint,
                                                     &Degree(),
                                                     &Canonical,
                                                     &Inverse,
                                                     &Exponent,
                                                     &Power,
                                                     &CycleType,
                                                     &Moved,
                                                     &Fixed,
                                                     &Transpositions,
                                                     &TranspositionCount,
                                                     &TwoLine,
                                                     &Inversions,
                                                     &LeftToRight,
                                                     &LeftToRightOrder,
                                                     &Diagram};
    return labels;
}

FieldList ProductFields(const algebra::PermutationDetails& details, std::int64_t exponent,
                        std::optional<std::int32_t> degree)
{
    FieldList fields;
    // Room for the thirteen fields below and the optional degree.
    fields.reserve(14);
    // Tests presence, not value, so a degree of 0 still gets its row.
    if (degree)
        fields.emplace_back(Degree(), std::to_string(*degree));
    fields.emplace_back(Canonical, details.CanonicalText);
    fields.emplace_back(Inverse, details.InverseText);
    fields.emplace_back(Exponent, std::to_string(exponent));
    // Computed here from the permutation itself, with the same exponent the row above shows, so
    // the two can't disagree.
    fields.emplace_back(Power, algebra::PowerText(details.Value, exponent));
    fields.emplace_back(CycleType, algebra::CycleTypeText(details.CycleType));
    fields.emplace_back(Moved, std::to_string(details.MovedCount));
    fields.emplace_back(Fixed, algebra::JoinedText(details.FixedPoints));
    fields.emplace_back(Transpositions, details.TranspositionsText);
    fields.emplace_back(TranspositionCount, std::to_string(details.TranspositionCount));
    const algebra::AlignedRows rows = algebra::TwoLineRows(details.TwoLineTop, details.TwoLineBottom);
    // With no columns the field is left empty; joining two empty rows would leave a lone newline,
    // which counts as text.
    fields.emplace_back(TwoLine, rows.Top.empty() ? std::string() : rows.Top + "\n" + rows.Bottom);
    fields.emplace_back(Inversions, std::to_string(details.Inversions));
    fields.emplace_back(LeftToRight, details.LeftToRightText);
    fields.emplace_back(LeftToRightOrder, std::to_string(details.LeftToRightOrder));
    return fields;
}

std::string WarningsText(const algebra::PermutationDetails& details)
{
    std::string text;
    // The separator goes in front of a warning once there is text before it, so two warnings give
    // "a\nb" with no newline at the end.
    for (const std::string& warning : details.Warnings)
        text += (text.empty() ? "" : "\n") + warning;
    return text;
}

}  // namespace presentation::details

namespace presentation::details {

std::string WarningLine(const std::vector<std::string>& warnings)
{
    if (warnings.empty())
        return {};
    std::string line = std::string(Warnings.Caption) + ": ";
    // The index decides the separator here, because line already holds the caption and is never
    // empty: "Avviso: a; b".
    for (std::size_t i = 0; i < warnings.size(); ++i)
        line += (i == 0 ? "" : "; ") + warnings[i];
    return line;
}

}  // namespace presentation::details
