/*
 * Computes factorials through GMP or a plain product loop, powers by repeated squaring, and
 * logarithms from the leading bits.
 */
#include "base/integer.h"

#include <cmath>

#include "base/contract.h"

namespace base {

Integer Factorial(std::uint64_t n)
{
#if defined(__EMSCRIPTEN__)
    Integer product = 1;
    for (std::uint64_t k = 2; k <= n; ++k)
        product *= k;
    return product;
#else
    Integer product;
    mpz_fac_ui(product.backend().data(), static_cast<unsigned long>(n));
    return product;
#endif
}

Integer Power(const Integer& base, std::uint64_t exponent)
{
    Integer result = 1;
    Integer square = base;
    // Exponent 5 is binary 101: result takes base, skips base^2, then takes base^4. Exponent 0
    // gives 1.
    while (exponent > 0) {
        if (exponent & 1)
            result *= square;
        exponent >>= 1;
        // The squaring after the last bit would be the largest and go unused.
        if (exponent > 0)
            square *= square;
    }
    return result;
}

std::string DecimalText(const Integer& value)
{
    return value.str();
}

double NaturalLog(const Integer& value)
{
    CICLOMASTRO_EXPECT(value > 0, "the logarithm of a positive number");
    // The top 53 bits as a double, and the bits below them as a power of 2.
    const std::uint64_t bits = boost::multiprecision::msb(value) + 1;
    // For 2^60, bits is 61, dropped is 8 and top is 2^52, which a double holds exactly.
    const std::uint64_t dropped = bits > 53 ? bits - 53 : 0;
    const double top = static_cast<double>(Integer(value >> dropped).convert_to<std::uint64_t>());
    return std::log(top) + static_cast<double>(dropped) * std::log(2.0);
}

}  // namespace base
