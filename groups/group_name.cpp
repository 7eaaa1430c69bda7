#include "groups/group_name.h"

#include <algorithm>
#include <optional>

#include "groups/element_orders.h"

using namespace algebra;

namespace groups {

namespace {

bool IsAbelian(const CayleyTable& table)
{
    for (std::size_t a = 0; a < table.size(); ++a)
        for (std::size_t b = a + 1; b < table.size(); ++b)
            if (table[a][b] != table[b][a])
                return false;
    return true;
}

// The invariant factors of an abelian group of the given order whose
// elements have these orders, increasing. For each prime p of the order,
// the elements of order dividing p^i are p^(s_i) with s_i the sum over the
// cyclic p-factors p^e of min(i, e): so s_i - s_(i-1) of them have e >= i.
std::vector<std::uint64_t> InvariantFactors(std::uint64_t order, const std::vector<std::uint64_t>& orders)
{
    std::vector<std::vector<std::uint64_t>> powersByPrime;  // each prime's p^e, largest first
    std::uint64_t rest = order;
    for (std::uint64_t p = 2; rest > 1; ++p) {
        if (rest % p != 0)
            continue;
        std::uint64_t top = 1;  // the largest power of p that divides the order
        while (rest % p == 0) {
            rest /= p;
            top *= p;
        }
        // atLeast[i - 1]: how many cyclic factors have p^i or more.
        std::vector<std::uint64_t> atLeast;
        std::uint64_t before = 1;  // elements of order dividing p^(i-1)
        for (std::uint64_t power = p; power <= top; power *= p) {
            const auto count = static_cast<std::uint64_t>(std::count_if(
                orders.begin(), orders.end(), [power](std::uint64_t o) { return power % o == 0; }));
            std::uint64_t factors = 0;
            for (std::uint64_t ratio = count / before; ratio > 1; ratio /= p)
                ++factors;
            if (factors == 0)
                break;
            atLeast.push_back(factors);
            before = count;
        }
        std::vector<std::uint64_t> powers;
        std::uint64_t power = 1;
        for (std::size_t i = 0; i < atLeast.size(); ++i)
            power *= p;
        for (std::size_t i = atLeast.size(); i > 0; --i, power /= p) {
            const std::uint64_t exactly = atLeast[i - 1] - (i < atLeast.size() ? atLeast[i] : 0);
            powers.insert(powers.end(), exactly, power);
        }
        powersByPrime.push_back(std::move(powers));
    }
    std::size_t count = 0;
    for (const auto& powers : powersByPrime)
        count = std::max(count, powers.size());
    std::vector<std::uint64_t> invariants(count, 1);
    for (const auto& powers : powersByPrime)
        for (std::size_t j = 0; j < powers.size(); ++j)
            invariants[count - 1 - j] *= powers[j];
    return invariants;
}

std::uint64_t MovedPointCount(const std::vector<Permutation>& elements)
{
    if (elements.empty())
        return 0;
    std::uint64_t moved = 0;
    for (Permutation::Index point = 0; point < elements.front().Size(); ++point)
        moved += std::any_of(elements.begin(), elements.end(),
                             [point](const Permutation& g) { return g.Image(point) != point; });
    return moved;
}

// n! when it is at most limit, else nothing.
std::optional<std::uint64_t> FactorialUpTo(std::uint64_t n, std::uint64_t limit)
{
    std::uint64_t factorial = 1;
    for (std::uint64_t i = 2; i <= n; ++i) {
        factorial *= i;
        if (factorial > limit)
            return std::nullopt;
    }
    return factorial;
}

// An element r of order |G|/2 whose powers leave out only elements of
// order 2.
bool IsDihedral(const CayleyTable& table, const std::vector<std::uint64_t>& orders, std::uint32_t identity)
{
    const std::uint64_t m = table.size() / 2;
    const auto r = std::find(orders.begin(), orders.end(), m);
    if (m < 3 || table.size() % 2 != 0 || r == orders.end())
        return false;
    const auto rotation = static_cast<std::uint32_t>(r - orders.begin());
    std::vector<bool> isRotation(table.size(), false);
    std::uint32_t power = identity;
    do {
        isRotation[power] = true;
        power = table[power][rotation];
    } while (power != identity);
    for (std::uint32_t g = 0; g < table.size(); ++g)
        if (!isRotation[g] && orders[g] != 2)
            return false;
    return true;
}

}  // namespace

GroupName NameGroup(const std::vector<Permutation>& elements, const CayleyTable& table)
{
    GroupName name;
    const std::uint64_t order = elements.size();
    name.Order = order;
    if (order <= 1) {
        name.Kind = GroupNameKind::Trivial;
        return name;
    }
    const std::uint32_t identity = IdentityIndex(elements);
    const std::vector<std::uint64_t> orders = ElementOrders(table, identity);
    if (IsAbelian(table)) {
        name.Invariants = InvariantFactors(order, orders);
        if (name.Invariants.size() == 1) {
            name.Kind = GroupNameKind::Cyclic;
            name.Subscript = order;
        } else if (order == 4) {
            name.Kind = GroupNameKind::Klein;
            name.Subscript = 4;
        } else {
            name.Kind = GroupNameKind::Abelian;
        }
        return name;
    }
    const std::uint64_t moved = MovedPointCount(elements);
    if (const std::optional<std::uint64_t> factorial = FactorialUpTo(moved, 2 * order)) {
        if (*factorial == order || *factorial == 2 * order) {
            name.Kind = *factorial == order ? GroupNameKind::Symmetric : GroupNameKind::Alternating;
            name.Subscript = moved;
            return name;
        }
    }
    if (order == 8 && std::count(orders.begin(), orders.end(), 2) == 1) {
        name.Kind = GroupNameKind::Quaternion;
        name.Subscript = 8;
    } else if (IsDihedral(table, orders, identity)) {
        name.Kind = GroupNameKind::Dihedral;
        name.Subscript = order / 2;
    }
    return name;
}

}  // namespace groups
