#pragma once

// Exact integers of any size, for the orders of groups, the sizes of
// classes and the numbers of solutions: GMP through Boost.Multiprecision on
// the desktop, Boost's own cpp_int where GMP cannot go (the page, in
// WebAssembly). Both are the same Boost number type, so every caller
// writes the same code for either.

#include <cstdint>
#include <string>

#if defined(__EMSCRIPTEN__)
#include <boost/multiprecision/cpp_int.hpp>
#else
#include <boost/multiprecision/gmp.hpp>
#endif

namespace base {

#if defined(__EMSCRIPTEN__)
using Integer = boost::multiprecision::cpp_int;
#else
using Integer = boost::multiprecision::mpz_int;
#endif

// n!. O(n) multiplications.
Integer Factorial(std::uint64_t n);

// base^exponent. O(log exponent) multiplications.
Integer Power(const Integer& base, std::uint64_t exponent);

// In decimal, with a minus sign when negative and no separators.
std::string DecimalText(const Integer& value);

// The natural logarithm of a positive value, as a double: for comparing
// sizes that no double could hold.
double NaturalLog(const Integer& value);

}  // namespace base
