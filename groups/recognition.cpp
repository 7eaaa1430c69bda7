#include "groups/recognition.h"

using namespace algebra;

namespace groups {

GroupKind Recognise(const PermutationGroup& group)
{
    const unsigned long moved = group.MovedPoints().size();
    if (moved < 2)
        return GroupKind::Other;
    mpz_class factorial;
    mpz_fac_ui(factorial.get_mpz_t(), moved);
    if (group.Order() == factorial)
        return GroupKind::Symmetric;
    if (group.Order() * 2 == factorial)
        return GroupKind::Alternating;
    return GroupKind::Other;
}

}  // namespace groups
