/*
 * Prints place, reason and failed condition on stderr, then aborts, so control never returns.
 */
#include "base/contract.h"

#include <cstdio>
#include <cstdlib>

namespace base::detail {

void ContractBroken(const char* condition, const char* why, const char* file, int line)
{
    std::fprintf(stderr, "%s:%d: contract broken: %s (%s)\n", file, line, why, condition);
    std::abort();
}

}  // namespace base::detail
