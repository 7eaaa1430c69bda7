/*
 * Writes one JSON line per analysed text by appending straight to the caller's string, with no
 * document tree in between. AppendJsonAnalysis runs the analysis, which fills shown, and then
 * hands both to AppendJsonReport. The members come out in the order of the calls, so moving a call
 * changes the format. Texts the window shows come from shown, and the remaining details from the
 * analysed product.
 */
#include "presentation/details_json.h"

#include <cstdint>
#include <vector>

#include "algebra/permutation_details.h"
#include "presentation/details_fields.h"
#include "presentation/json_text.h"

using namespace analysis;
using namespace algebra;

namespace presentation {

namespace {

// One JSON object's members in the order written, the order the manual
// lists them in, compact: {"a":1,"b":[2,3]}.
class ObjectWriter {
public:
    // Opens the object at once. No destructor closes it, so every writer needs its End call.
    explicit ObjectWriter(std::string& out) : out_(out) { out_.push_back('{'); }

    // Starts a member; its value is appended next.
    std::string& Key(std::string_view key)
    {
        // The comma goes before every member but the first, so the writer needn't know which one
        // is last.
        if (!first_)
            out_.push_back(',');
        first_ = false;
        AppendJsonString(out_, key);
        out_.push_back(':');
        return out_;
    }

    void String(std::string_view key, std::string_view text) { AppendJsonString(Key(key), text); }
    void Integer(std::string_view key, std::int64_t value) { AppendJsonInteger(Key(key), value); }
    // Kept apart from Integer so that values above 2^63 - 1 don't turn negative.
    void Unsigned(std::string_view key, std::uint64_t value) { AppendJsonInteger(Key(key), value); }

    void Strings(std::string_view key, const std::vector<std::string>& texts)
    {
        // Key returns the same string as out_, so the bracket lands right after the colon.
        Key(key).push_back('[');
        for (std::size_t i = 0; i < texts.size(); ++i) {
            if (i > 0)
                out_.push_back(',');
            AppendJsonString(out_, texts[i]);
        }
        out_.push_back(']');
    }

    void Integers(std::string_view key, const std::vector<std::int32_t>& values)
    {
        Key(key).push_back('[');
        for (std::size_t i = 0; i < values.size(); ++i) {
            if (i > 0)
                out_.push_back(',');
            AppendJsonInteger(out_, std::int64_t{values[i]});
        }
        out_.push_back(']');
    }

    void End() { out_.push_back('}'); }

private:
    std::string& out_;
    bool first_ = true;
};

}  // namespace

void AppendJsonReport(std::string& out, AnalysedText analysed, const ResultCapture& shown,
                      const ReportOptions& options)
{
    ObjectWriter object(out);
    object.String("testo", analysed.Text);
    object.String(details::Status.Key, shown.Status);
    // Written before the test for details, so a refused text reports its degree as well.
    if (options.Degree)
        object.Integer(details::Degree().Key, *options.Degree);
    if (analysed.Details) {
        // Refers into analysed, which this function owns by value, so it stays valid to the end.
        const PermutationDetails& product = *analysed.Details;
        object.String(details::Disjoint.Key, shown.DisjointText);
        object.String("parita", shown.ParityText);
        object.Unsigned("ordine", product.Value.Order());
        object.Strings("passaggi", shown.Steps);
        object.String(details::Canonical.Key, product.CanonicalText);
        object.String(details::Inverse.Key, product.InverseText);
        {
            // The nested writer appends to the same string, starting where the value belongs. It
            // has to End before object writes again, or the members of the two would mix. Its own
            // first_ flag starts the commas afresh.
            ObjectWriter power(object.Key(details::Power.Key));
            power.Integer(details::Exponent.Key, options.Exponent);
            // The key was used above for the product itself; inside the nested object it names the
            // power's cycles, so the two don't clash.
            power.String(details::Disjoint.Key, PowerText(product.Value, options.Exponent));
            power.End();
        }
        object.Integers(details::CycleType.Key, product.CycleType);
        object.Integer(details::Moved.Key, product.MovedCount);
        object.Strings(details::Fixed.Key, product.FixedPoints);
        {
            ObjectWriter transpositions(object.Key(details::Transpositions.Key));
            transpositions.Integer("numero", product.TranspositionCount);
            transpositions.String("prodotto", product.TranspositionsText);
            transpositions.End();
        }
        {
            ObjectWriter twoLine(object.Key(details::TwoLine.Key));
            twoLine.Strings("sopra", product.TwoLineTop);
            twoLine.Strings("sotto", product.TwoLineBottom);
            twoLine.End();
        }
        object.Integer(details::Inversions.Key, product.Inversions);
        {
            ObjectWriter leftToRight(object.Key(details::LeftToRight.Key));
            leftToRight.String(details::Disjoint.Key, product.LeftToRightText);
            leftToRight.Integer("ordine", product.LeftToRightOrder);
            leftToRight.End();
        }
        // Written even when there are no warnings, as an empty array, so an accepted text always
        // has this member.
        object.Strings(details::Warnings.Key, product.Warnings);
    }
    object.End();
    out += '\n';
}

Answered AppendJsonAnalysis(std::string& out, std::string_view line, ResultCapture& shown,
                            const ReportOptions& options)
{
    // Has to come first: the report reads from shown what this call writes there.
    AnalysedText analysed = AnalyseText(line, shown, options);
    Answered answered{analysed.Details.has_value(), {}};
    // Copied before analysed is moved into the report below; a refused text leaves the warnings
    // empty.
    if (analysed.Details)
        answered.Warnings = analysed.Details->Warnings;
    AppendJsonReport(out, std::move(analysed), shown, options);
    return answered;
}

}  // namespace presentation
