#pragma once

// CICLOMASTRO_EXPECT(condition, why): a contract of the code, not a check
// of input. Checked in debug and sanitizer builds, where a broken one ends
// the program at once with the place and the reason on standard error;
// compiled out elsewhere, where the condition is not even evaluated. Input
// is never checked this way: bad input is a base::Fault.

#if defined(CICLOMASTRO_CHECK_CONTRACTS) || !defined(NDEBUG)

namespace base::detail {
[[noreturn]] void ContractBroken(const char* condition, const char* why, const char* file, int line);
}

#define CICLOMASTRO_EXPECT(condition, why)                                                                   \
    ((condition) ? static_cast<void>(0) : ::base::detail::ContractBroken(#condition, why, __FILE__, __LINE__))

#else

#define CICLOMASTRO_EXPECT(condition, why) static_cast<void>(0)

#endif
