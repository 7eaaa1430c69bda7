/*
 * Builds one compact JSON line per analysed text by appending straight to the caller's string.
 * AppendJsonAnalysis runs the analysis, which fills the reused capture, then hands both to
 * AppendJsonReport, which takes the main texts from the capture and the rest from the analysis
 * details. ObjectWriter supplies braces, commas and colons; nested objects are further writers on
 * the same string, so each must be ended before its parent writes again. A refused text gets a
 * shorter object without the detail members.
 */
#include "cli/json_output.h"

#include <cstdint>
#include <vector>

#include "algebra/permutation_details.h"
#include "cli/json_text.h"

using namespace analysis;
using namespace algebra;

namespace cli {

namespace {

// One JSON object's members in the order written, the order the manual
// lists them in, compact: {"a":1,"b":[2,3]}.
class ObjectWriter {
public:
    explicit ObjectWriter(std::string& out) : out_(out) { out_.push_back('{'); }

    // Starts a member; its value is appended next.
    std::string& Key(std::string_view key)
    {
        // The comma goes before every member but the first, so nothing has to be taken back at the
        // end.
        if (!first_)
            out_.push_back(',');
        first_ = false;
        AppendJsonString(out_, key);
        out_.push_back(':');
        return out_;
    }

    void String(std::string_view key, std::string_view text) { AppendJsonString(Key(key), text); }
    void Integer(std::string_view key, std::int64_t value) { AppendJsonInteger(Key(key), value); }
    void Unsigned(std::string_view key, std::uint64_t value) { AppendJsonInteger(Key(key), value); }

    void Strings(std::string_view key, const std::vector<std::string>& texts)
    {
        // Key returns the output string itself, so the bracket lands right after the colon; an
        // empty list comes out as [].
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

    // No destructor closes the object: without this call the brace stays open and the line does
    // not parse.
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
    object.String("stato", shown.Status);
    // Written before the test for details, so a refused text carries its degree too. Presence is
    // tested, not the value, so degree 0 is written as well.
    if (options.Degree)
        object.Integer("grado", *options.Degree);
    if (analysed.Details) {
        const PermutationDetails& details = *analysed.Details;
        object.String("cicli_disgiunti", shown.DisjointText);
        object.String("parita", shown.ParityText);
        object.Unsigned("ordine", details.Value.Order());
        object.Strings("passaggi", shown.Steps);
        object.String("forma_canonica", details.CanonicalText);
        object.String("inversa", details.InverseText);
        {
            // Key has already put the outer comma, name and colon, so this writer's opening brace
            // starts the member's value. Its own first_ starts true, which keeps a comma from
            // following the brace.
            ObjectWriter power(object.Key("potenza"));
            power.Integer("esponente", options.Exponent);
            power.String("cicli_disgiunti", PowerText(details.Value, options.Exponent));
            power.End();
        }
        object.Integers("tipo_ciclico", details.CycleType);
        object.Integer("elementi_mossi", details.MovedCount);
        object.Strings("elementi_fissi", details.FixedPoints);
        {
            ObjectWriter transpositions(object.Key("trasposizioni"));
            transpositions.Integer("numero", details.TranspositionCount);
            transpositions.String("prodotto", details.TranspositionsText);
            transpositions.End();
        }
        {
            ObjectWriter twoLine(object.Key("due_righe"));
            twoLine.Strings("sopra", details.TwoLineTop);
            twoLine.Strings("sotto", details.TwoLineBottom);
            twoLine.End();
        }
        object.Integer("inversioni", details.Inversions);
        {
            ObjectWriter leftToRight(object.Key("da_sinistra_a_destra"));
            leftToRight.String("cicli_disgiunti", details.LeftToRightText);
            leftToRight.Integer("ordine", details.LeftToRightOrder);
            leftToRight.End();
        }
        object.Strings("avvisi", details.Warnings);
    }
    object.End();
    out += '\n';
}

Answered AppendJsonAnalysis(std::string& out, std::string_view line, ResultCapture& shown,
                            const ReportOptions& options)
{
    AnalysedText analysed = AnalyseText(line, shown, options);
    Answered answered{analysed.Details.has_value(), {}};
    // Copied before analysed is moved into the report below; read afterwards, the warnings could
    // be gone.
    if (analysed.Details)
        answered.Warnings = analysed.Details->Warnings;
    AppendJsonReport(out, std::move(analysed), shown, options);
    return answered;
}

}  // namespace cli
