/*
 * Collects the notes on a right answer's form in separate passes over its cycles, one for each
 * kind of departure. The passes run in the order of NoteKind, so the notes need no sorting. Each
 * stops at its first example, except the one for fixed points, which gathers them all into one
 * note.
 */
#include "verification/answer_form.h"

#include <algorithm>
#include <span>

#include "verification/catalogue.h"

using namespace algebra;

namespace verification {

namespace {

using Index = PointSet::Index;

// "(2 3 1)": the cycle as written, blanks between its points.
std::string CycleText(std::span<const Index> cycle, const PointSet& points)
{
    std::string text = "(";
    for (std::size_t i = 0; i < cycle.size(); ++i) {
        if (i > 0)
            text.push_back(' ');
        text.append(points.Name(cycle[i]));
    }
    return text + ")";
}

Index Least(std::span<const Index> cycle)
{
    // A lower index is a lesser point. The cycle must hold a point, because the minimum is
    // dereferenced.
    return *std::min_element(cycle.begin(), cycle.end());
}

}  // namespace

std::vector<Note> FormNotes(const CycleList& written, const PointSet& points)
{
    std::vector<Note> notes;
    std::vector<std::uint32_t> cyclesOf(points.Size(), 0);
    for (const Index point : written.Points())
        ++cyclesOf[point];
    // In (1 2)(2 3) the counts are 1, 2, 1, so the note names point 2 and says "due".
    const auto shared = std::find_if(cyclesOf.begin(), cyclesOf.end(), [](std::uint32_t n) { return n > 1; });
    const bool disjoint = shared == cyclesOf.end();
    if (!disjoint) {
        const auto point = static_cast<Index>(shared - cyclesOf.begin());
        notes.push_back(
            {NoteKind::NotDisjoint, Say(Text::NotDisjoint, {points.Name(point), CountWord(*shared)})});
    }

    for (const std::span<const Index> cycle : written)
        if (cycle.size() > 1 && cycle.front() != Least(cycle)) {
            notes.push_back({NoteKind::NotFromLeast, Say(Text::NotFromLeast, {CycleText(cycle, points)})});
            break;
        }

    std::string fixed;
    for (const std::span<const Index> cycle : written)
        if (cycle.size() == 1)
            fixed += CycleText(cycle, points);
    if (!fixed.empty())
        notes.push_back({NoteKind::FixedPoints, Say(Text::FixedPoints, {fixed})});

    // A cycle with no point standing alone is how the identity is written, so it gets no note.
    if (written.Count() > 1)
        for (const std::span<const Index> cycle : written)
            if (cycle.empty()) {
                notes.push_back({NoteKind::EmptyCycle, Say(Text::EmptyCycle)});
                break;
            }

    if (disjoint) {
        std::span<const Index> previous;
        for (const std::span<const Index> cycle : written) {
            if (cycle.size() < 2)
                continue;
            // An empty previous means that no cycle of two points or more has come yet. In (1 4)(3
            // 5)(2 6) the least points are 1, 3, 2, so the note puts (2 6) before (3 5).
            if (!previous.empty() && Least(cycle) < Least(previous)) {
                notes.push_back({NoteKind::OutOfOrder, Say(Text::OutOfOrder, {CycleText(cycle, points),
                                                                              CycleText(previous, points)})});
                break;
            }
            previous = cycle;
        }
    }
    return notes;
}

}  // namespace verification
