#include "workbench/equations.h"

#include <map>
#include <numeric>
#include <span>
#include <vector>

using namespace algebra;

namespace workbench {

namespace {

using Index = Permutation::Index;

// The part of k made of the primes that divide length: the size of the
// groups in which x^k leaves cycles of that length.
std::uint64_t GroupSize(std::uint64_t length, std::uint64_t k)
{
    std::uint64_t rest = k;
    for (std::uint64_t common = std::gcd(length, rest); common > 1; common = std::gcd(length, rest))
        rest /= common;
    return k / rest;
}

// "(1 2 3 4)(5 6)": the cycles named, in the textbooks' form.
std::string CyclesText(const Permutation& p, const std::vector<std::span<const Index>>& cycles)
{
    std::string text;
    for (const auto cycle : cycles) {
        text += '(';
        for (std::size_t i = 0; i < cycle.size(); ++i) {
            if (i > 0)
                text += ' ';
            text += p.Name(cycle[i]);
        }
        text += ')';
    }
    return text;
}

using ByLength = std::map<std::size_t, std::vector<std::span<const Index>>>;

ByLength GroupedByLength(const CycleList& cycles)
{
    ByLength byLength;
    for (const auto cycle : cycles)
        byLength[cycle.size()].push_back(cycle);
    return byLength;
}

}  // namespace

Permutation SolveProduct(const Permutation& p, const Permutation& r, const Permutation& q,
                         Permutation::Reading reading)
{
    // The reading only changes which group is used, its opposite or not:
    // in either, p x r = q gives x = p⁻¹ q r⁻¹.
    const auto product = [reading](const Permutation& a, const Permutation& b) {
        return reading == Permutation::Reading::RightToLeft ? Compose(a, b) : Compose(b, a);
    };
    return product(product(p.Inverse(), q), r.Inverse());
}

RootResult FindRoot(const Permutation& q, std::int64_t k)
{
    if (k == 0) {
        if (q.IsIdentity())
            return {q, {}};
        return {std::nullopt, "Nessuna soluzione: x^0 è l'identità per ogni x, e q non lo è."};
    }
    // x^k = q exactly when x^|k| = q⁻¹ for k < 0.
    const std::uint64_t magnitude = k < 0 ? 0 - static_cast<std::uint64_t>(k) : static_cast<std::uint64_t>(k);
    const Permutation target = k < 0 ? q.Inverse() : q;

    // q's own cycles name the reason; its inverse's, of the same lengths,
    // build the root.
    const CycleList qCycles = q.Cycles();
    const CycleList cycles = target.Cycles();
    const auto byLength = GroupedByLength(cycles);

    std::string reason;
    for (const auto& [length, list] : GroupedByLength(qCycles)) {
        const std::uint64_t group = GroupSize(length, magnitude);
        if (list.size() % group == 0)
            continue;
        if (!reason.empty())
            reason += "; ";
        const std::string lengthText = "lunghezza " + std::to_string(length);
        reason += "q ha " + std::to_string(list.size()) + (list.size() == 1 ? " ciclo di " : " cicli di ") +
                  lengthText + ", " + CyclesText(q, list) + ", ma x^" + std::to_string(k) +
                  " dà i cicli di " + lengthText + " solo a gruppi di " + std::to_string(group);
    }
    if (!reason.empty())
        return {std::nullopt, "Nessuna soluzione: " + reason + "."};

    // Each group of g cycles (b_j0 ... b_j,L-1) of length L becomes one
    // cycle (a_0 ... a_gL-1) of x with a_(j + t k mod gL) = b_jt: its k-th
    // power steps by k, through exactly these cycles since gcd(gL, k) = g.
    std::vector<Index> images(target.Size());
    std::vector<Index> big;
    for (const auto& [length, list] : byLength) {
        const std::uint64_t group = GroupSize(length, magnitude);
        const std::uint64_t size = group * length;
        const std::uint64_t step = magnitude % size;
        for (std::size_t first = 0; first < list.size(); first += group) {
            big.assign(size, 0);
            for (std::uint64_t j = 0; j < group; ++j)
                for (std::uint64_t t = 0; t < length; ++t)
                    big[(j + t * step) % size] = list[first + j][t];
            for (std::uint64_t i = 0; i < size; ++i)
                images[big[i]] = big[(i + 1) % size];
        }
    }
    return {*Permutation::FromImages(target.Points(), std::move(images)), {}};
}

}  // namespace workbench
