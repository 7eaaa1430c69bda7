/*
 * Builds the inputs of the group tests from plain integers, turning each point into its decimal
 * name, since permutations and orbits are compared by point names.
 */
#include "tests/groups/integer_cycles.h"

#include <memory>

using namespace algebra;

Permutation OfCycles(const IntegerCycles& cycles)
{
    std::vector<std::string> names;
    CycleList list;
    for (const std::vector<int>& cycle : cycles) {
        list.Open();
        for (const int point : cycle) {
            // The next free index is the number of names so far, so {{1, 2, 3}, {4, 5}} uses 0 to
            // 4 in order of mention.
            list.Push(static_cast<PointSet::Index>(names.size()));
            names.push_back(std::to_string(point));
        }
    }
    return *Permutation::FromCycles(std::make_shared<const PointSet>(names), list);
}

// Empty when last is below first.
std::vector<std::string> Range(int first, int last)
{
    std::vector<std::string> names;
    for (int point = first; point <= last; ++point)
        names.push_back(std::to_string(point));
    return names;
}

IntegerCycles LongCycle(int first, int last)
{
    std::vector<int> cycle;
    for (int point = first; point <= last; ++point)
        cycle.push_back(point);
    return {cycle};
}
