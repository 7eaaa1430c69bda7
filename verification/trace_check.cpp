/*
 * Turns the student's typed steps into one StepCheck for each line that holds values. TraceLines
 * cuts the text; CheckTrace takes the lines in order, has ValuesOf split each into values with
 * their byte positions, finds the first value among the points and lets Check follow that element
 * through the factors. A line that cannot be read ends the whole check with a fault, dropping the
 * results so far, whereas a wrong step is an ordinary result and later lines are still checked.
 */
#include "verification/trace_check.h"

#include "base/contract.h"
#include "verification/catalogue.h"
#include "verification/verdict.h"

using namespace algebra;

namespace verification {

namespace {

constexpr std::string_view Arrow = "→";
constexpr std::string_view AsciiArrow = "->";

bool Separates(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == ',';
}

// The length of the arrow at at, 0 when there is none.
std::size_t ArrowAt(std::string_view line, std::size_t at)
{
    // Reads line[at] directly, so at must be below line.size(); both callers test that first.
    if (line[at] != Arrow[0] && line[at] != AsciiArrow[0])
        return 0;
    if (line.substr(at, Arrow.size()) == Arrow)
        return Arrow.size();
    if (line.substr(at, AsciiArrow.size()) == AsciiArrow)
        return AsciiArrow.size();
    // A '-' without '>' is no arrow and stays in its value: "a-b" is one value, "a->b" two.
    return 0;
}

// Text is a view into the line, so the line must outlive it; Position is its byte offset, kept for
// faults.
struct Value {
    std::string_view Text;
    std::size_t Position = 0;
};

base::Fault TraceFault(Text text, std::initializer_list<std::string_view> args, std::size_t line,
                       std::size_t position)
{
    return base::Fault{Say(text, args), std::string(field::Trace), position, line};
}

// The values of line; a fault for a value too long or an arrow missing
// one.
base::Outcome<std::vector<Value>> ValuesOf(std::string_view line, std::size_t number)
{
    std::vector<Value> values;
    std::optional<std::size_t> arrow;  // an arrow still waiting for its value
    for (std::size_t at = 0; at < line.size();) {
        if (Separates(line[at])) {
            ++at;
            continue;
        }
        if (const std::size_t length = ArrowAt(line, at); length > 0) {
            // Blanks do not clear a waiting arrow, so "1 -> -> 2" fails at the second one.
            if (values.empty() || arrow)
                return TraceFault(Text::TraceNoValueBefore, {}, number, at);
            arrow = at;
            at += length;
            continue;
        }
        const std::size_t start = at;
        // The byte at start is neither separator nor arrow, so this takes at least one byte and no
        // value is empty. "1->2" gives "1" at 0 and "2" at 3.
        while (at < line.size() && !Separates(line[at]) && ArrowAt(line, at) == 0)
            ++at;
        if (at - start > workbench::MaxElementBytes)
            return TraceFault(Text::TraceElementTooLong, {std::to_string(workbench::MaxElementBytes)}, number,
                              start);
        values.push_back({line.substr(start, at - start), start});
        arrow.reset();
    }
    if (arrow)
        return TraceFault(Text::TraceNoValueAfter, {}, number, *arrow);
    return values;
}

std::string FactorCount(std::size_t count)
{
    return count == 1 ? Say(Text::OneFactor) : Say(Text::SeveralFactors, {std::to_string(count)});
}

// The check of one line's values against the task.
StepCheck Check(const std::vector<Value>& values, PointSet::Index element, const ActingFactors& factors,
                std::size_t number)
{
    StepCheck check;
    check.Line = number;
    const std::size_t count = factors.Values.size();
    PointSet::Index value = element;
    // values[0] is the element, so values[step] is what the student wrote after step factors. For
    // (2 3) acting before (1 2), the line "1 1 2" passes: 1 stays 1, then goes to 2.
    for (std::size_t step = 1; step <= count; ++step) {
        const Permutation& factor = factors.Values[step - 1];
        const PointSet::Index next = factor.Image(value);
        // Tested before values[step] is read, which keeps the index in range.
        if (step >= values.size()) {
            check.Step = step;
            check.Factor = factors.Texts[step - 1];
            check.Message = step == count
                                ? Say(Text::StepMissing, {std::to_string(step), FactorCount(count)})
                                : Say(Text::StepsMissing,
                                      {std::to_string(step), std::to_string(count), FactorCount(count)});
            return check;
        }
        if (values[step].Text != factor.Name(next)) {
            check.Step = step;
            check.Factor = factors.Texts[step - 1];
            check.Message = Say(Text::StepWrong, {std::to_string(step), factors.Descriptions[step - 1],
                                                  factor.Name(value), factor.Name(next), values[step].Text});
            return check;
        }
        value = next;
    }
    // Reached only when the first count steps are right, so a wrong value is reported before an
    // excess one. Factor stays empty here.
    if (values.size() > count + 1) {
        check.Step = count + 1;
        check.Message = Say(Text::StepsExtra, {FactorCount(count), std::to_string(count + 1)});
        return check;
    }
    check.Right = true;
    check.Message = Say(Text::StepsRight);
    return check;
}

}  // namespace

std::vector<std::string> TraceLines(std::string_view text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        std::string_view line =
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        // The rest after the last '\n' is also a line, even when empty: "a\n" gives "a" and "",
        // and an empty text gives one empty line.
        lines.emplace_back(line);
        if (end == std::string_view::npos)
            return lines;
        start = end + 1;
    }
}

base::Outcome<std::vector<StepCheck>> CheckTrace(const std::vector<std::string>& lines,
                                                 const ActingFactors& factors, const PointSet& points)
{
    CICLOMASTRO_EXPECT(factors.Values.size() == factors.Texts.size() &&
                           factors.Values.size() == factors.Descriptions.size(),
                       "each factor with its text");
    std::vector<StepCheck> checks;
    if (lines.size() > MaxTraceLines)
        return TraceFault(Text::TooManyTraceLines, {std::to_string(MaxTraceLines)}, MaxTraceLines + 1, 0);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::size_t number = i + 1;
        // A line of exactly the limit passes; the fault points at the first byte beyond it.
        if (lines[i].size() > MaxTraceLineBytes)
            return TraceFault(Text::TraceLineTooLong, {std::to_string(MaxTraceLineBytes)}, number,
                              MaxTraceLineBytes);
        base::Outcome<std::vector<Value>> values = ValuesOf(lines[i], number);
        if (!values)
            return std::move(values).Error();
        // Skipped lines still count in number, so StepCheck::Line matches the student's own lines.
        if (values->empty())
            continue;
        const Value& first = values->front();
        const std::optional<PointSet::Index> element = points.Find(first.Text);
        if (!element)
            return TraceFault(Text::TraceElementUnknown, {first.Text}, number, first.Position);
        // The index found in points is used on the factors' values, which is why they must be on
        // the same points.
        checks.push_back(Check(*values, *element, factors, number));
    }
    return checks;
}

}  // namespace verification
