#include "analysis/product_tracing.h"

#include <cstdint>
#include <cstring>
#include <string>

#include "analysis/steps_text.h"

namespace analysis {

// The product is composed from right to left. In (1 2)(2 3) the rightmost
// cycle (2 3) acts first and leaves 1 alone, then (1 2) sends it to 2; so 1
// goes to 2 and its steps line is "1 1   1 2   >  1 2".

namespace {

// Where a scan of Source found an element: the cycle's number (0 when no
// scanned cycle holds it), and the position after the element's first one
// in that cycle, which holds its image.
struct TTraceHit {
    std::int32_t CycleIndex = 0;
    std::int32_t ImagePosition = 0;
};

// How a trace finds the element it follows in a cycle: by scanning the
// cycle, or by looking it up in SourcePositions.
struct Scanning {
    const TCycleList& Source;
    std::int32_t Find(std::int32_t k, const TElement& x) const { return FindElement(Source.Cycle(k), x); }
    void MoveTo(std::int32_t, std::int32_t) const {}
};

struct LookingUp {
    const TCycleList& Source;
    const SourcePositions& Positions;
    std::uint8_t Number;  // the element followed

    std::int32_t Find(std::int32_t k, const TElement&) const { return Positions.PositionIn(k, Number); }
    // The element followed is now the one at position in cycle k.
    void MoveTo(std::int32_t k, std::int32_t position) { Number = Positions.NumberAt(k, position); }
};

// Scans the cycles of Source from number start down to 1 and stops at the
// first that holds x. Appends to steps one pair per cycle scanned.
template <typename Finder>
TTraceHit TraceThrough(const TCycleList& Source, std::int32_t start, const TElement& x, const Finder& finder,
                       StepsText& steps)
{
    steps.AppendElement(x);
    steps.AppendBlanks(1);
    for (std::int32_t i = start; i >= 1; --i) {
        const std::int32_t position = finder.Find(i, x);
        if (position != 0) {
            const std::int32_t imagePosition = position % Source.Cycle(i).Count + 1;
            steps.AppendElement(Source.Cycle(i).Item(imagePosition));
            steps.AppendBlanks(3);
            return {i, imagePosition};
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

template <typename Finder>
TElement Trace(ResultView& view, const TCycleList& Source, const TElement& x, Finder finder)
{
    // The element followed, x or a slot of Source: never copied.
    const TElement* current = &x;
    std::int32_t start = Source.Count;
    StepsText steps;
    for (;;) {
        const TTraceHit hit = TraceThrough(Source, start, *current, finder, steps);
        if (hit.CycleIndex == 0)
            break;
        current = &Source.Cycle(hit.CycleIndex).Item(hit.ImagePosition);
        finder.MoveTo(hit.CycleIndex, hit.ImagePosition);
        if (hit.CycleIndex == 1)
            break;
        start = hit.CycleIndex - 1;
    }

    const std::string_view startElement = FirstWord(steps.Text());
    steps.Append(">  ");  // cut with the pairs at the capacity
    std::string line;
    line.reserve(StepsText::Capacity + 2 * TElement::Capacity + 1);
    line.append(steps.Text());
    line.append(startElement);
    line.push_back(' ');
    line.append(current->Text());
    view.AddStepLine(line);
    return *current;
}

}  // namespace

TElement TraceElement(ResultView& view, const TCycleList& Source, const TElement& x)
{
    return Trace(view, Source, x, Scanning{Source});
}

TElement TraceElement(ResultView& view, const TCycleList& Source, const SourcePositions& positions,
                      const TElement& x)
{
    return Trace(view, Source, x, LookingUp{Source, positions, positions.NumberOf(x)});
}

SourcePositions::SourcePositions(const TCycleList& Source)
{
    for (std::int32_t k = 0; k < Source.Count; ++k) {
        const TCycle& cycle = Source.Cycles[k];
        std::memset(positions_[k], 0, sizeof positions_[k]);  // the rows of cycles alone
        for (std::int32_t position = 0; position < cycle.Count; ++position) {
            std::uint8_t number = index_.Add(cycle.Items[position]);
            if (number == ElementIndex::Full)
                number = NotHeld;  // more elements than allowed: none is found
            numbers_[k][position] = number;
            if (positions_[k][number] == 0 && number != NotHeld)
                positions_[k][number] = static_cast<std::uint8_t>(position + 1);
        }
    }
}

std::uint8_t SourcePositions::NumberOf(const TElement& x) const
{
    const std::uint8_t number = index_.Find(x);
    return number == ElementIndex::Full ? NotHeld : number;
}

std::string_view FirstWord(std::string_view text)
{
    return text.substr(0, text.find(' '));
}

}  // namespace analysis
