/*
 * Compares the group's order with the factorial of its moved-point count.
 */
#include "groups/recognition.h"

using namespace algebra;

namespace groups {

GroupKind Recognise(const PermutationGroup& group)
{
    const std::uint64_t moved = group.MovedPoints().size();
    // The trivial group moves nothing, and 0! = 1 would make it Symmetric.
    if (moved < 2)
        return GroupKind::Other;
    const base::Integer factorial = base::Factorial(moved);
    if (group.Order() == factorial)
        return GroupKind::Symmetric;
    if (group.Order() * 2 == factorial)
        return GroupKind::Alternating;
    return GroupKind::Other;
}

}  // namespace groups
