#include "analysis/product_tracing.h"

#include <cstdint>
#include <string>

#include "analysis/steps_text.h"

// The product is composed from right to left. In (1 2)(2 3) the rightmost
// cycle (2 3) acts first and leaves 1 alone, then (1 2) sends it to 2; so 1
// goes to 2 and its steps line is "1 1   1 2   >  1 2".

namespace {

// Where a scan of Source found an element: the cycle's number (0 when no
// scanned cycle holds it) and the element's first position in that cycle.
struct TTraceHit {
    std::int32_t CycleIndex = 0;
    std::int32_t Position = 0;
};

// Scans the cycles of Source from number start down to 1 and stops at the
// first that holds x. Appends to steps one pair per cycle scanned.
TTraceHit TraceThrough(const TCycleList& Source, std::int32_t start, const TElement& x, TStepsText& steps)
{
    steps.AppendElement(x);
    steps.AppendBlanks(1);
    for (std::int32_t i = start; i >= 1; --i) {
        const std::int32_t position = FindElement(Source.Cycle(i), x);
        if (position != 0) {
            steps.AppendElement(ImageInCycle(Source, i, position));
            steps.AppendBlanks(3);
            return {i, position};
        }
        steps.AppendElement(x);
        steps.AppendBlanks(3);
        if (i != 1) {
            steps.AppendElement(x);
            steps.AppendBlanks(1);
        }
    }
    return {0, 0};
}

}  // namespace

TElement TraceElement(ResultView& view, const TCycleList& Source, const TElement& x)
{
    TElement current = x;
    std::int32_t start = Source.Count;
    TStepsText steps;
    for (;;) {
        const TTraceHit hit = TraceThrough(Source, start, current, steps);
        if (hit.CycleIndex == 0)
            break;
        current = ImageInCycle(Source, hit.CycleIndex, hit.Position);
        if (hit.CycleIndex == 1)
            break;
        start = hit.CycleIndex - 1;
    }

    const std::string_view startElement = FirstWord(steps.Text());
    steps.Append(">  ");  // cut with the pairs at the capacity
    std::string line;
    line.reserve(TStepsText::Capacity + 2 * TElement::Capacity + 1);
    line.append(steps.Text());
    line.append(startElement);
    line.push_back(' ');
    line.append(current.Text());
    view.AddStepLine(line);
    return current;
}

std::string_view FirstWord(std::string_view text)
{
    return text.substr(0, text.find(' '));
}
