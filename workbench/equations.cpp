#include "workbench/equations.h"

#include <algorithm>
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

// The sizes d of the groups of count cycles of length L that one cycle of
// x of length L·d gives under x^k: those with gcd(L·d, k) = d (for k = 0,
// d = 1 when L > 1 and any d when L = 1), increasing.
std::vector<std::size_t> GroupSizes(std::size_t length, std::size_t count, std::uint64_t k)
{
    std::vector<std::size_t> sizes;
    for (std::size_t d = 1; d <= count; ++d)
        if (std::gcd(static_cast<std::uint64_t>(length * d), k) == d)
            sizes.push_back(d);
    return sizes;
}

// The number of ways to sort count cycles of length L into groups of the
// given sizes and weave each group of d into one cycle, in L^(d-1)·(d-1)!
// ways. Choosing the group of the first cycle: f(m) = sum over d of
// C(m-1, d-1)·L^(d-1)·(d-1)!·f(m-d), where C(m-1, d-1)·(d-1)! is
// (m-1)!/(m-d)!.
base::Integer CountRoots(std::size_t length, std::size_t count, const std::vector<std::size_t>& sizes)
{
    std::vector<base::Integer> ways(count + 1);
    ways[0] = 1;
    for (std::size_t m = 1; m <= count; ++m) {
        base::Integer weaving = 1;  // (m-1)!/(m-d)!·L^(d-1)
        std::size_t d = 1;
        for (const std::size_t size : sizes) {
            if (size > m)
                break;
            for (; d < size; ++d)
                weaving *= static_cast<std::uint64_t>((m - d) * length);
            ways[m] += weaving * ways[m - size];
        }
    }
    return ways[count];
}

// The first ways, up to a limit, to make cycles of x out of q's cycles of
// one length, in the order FindRoots lists them: each the cycles of x it
// makes.
class Weaver {
public:
    Weaver(const std::vector<std::span<const Index>>& cycles, std::size_t length,
           const std::vector<std::size_t>& sizes, std::uint64_t k, std::size_t limit)
        : cycles_(cycles), length_(length), sizes_(sizes), k_(k), limit_(limit),
          grouped_(cycles.size(), false)
    {
    }

    std::vector<CycleList> Run()
    {
        if (limit_ > 0)
            Group();
        return std::move(found_);
    }

private:
    bool Full() const { return found_.size() == limit_; }

    // Every way to group the cycles not yet grouped, the first of them
    // with the next ones chosen. Recursive, one level per group.
    void Group()
    {
        const auto first = std::find(grouped_.begin(), grouped_.end(), false);
        if (first == grouped_.end()) {
            CycleList made;
            for (const std::vector<Index>& cycle : made_) {
                made.Open();
                for (const Index point : cycle)
                    made.Push(point);
            }
            found_.push_back(std::move(made));
            return;
        }
        const auto opener = static_cast<std::size_t>(first - grouped_.begin());
        grouped_[opener] = true;
        std::vector<std::size_t> free;
        for (std::size_t c = opener + 1; c < cycles_.size(); ++c)
            if (!grouped_[c])
                free.push_back(c);
        for (const std::size_t size : sizes_) {
            if (size - 1 > free.size() || Full())
                break;
            // The others of the group: size - 1 places among free, in
            // lexicographic order.
            std::vector<std::size_t> chosen(size - 1);
            for (std::size_t i = 0; i < chosen.size(); ++i)
                chosen[i] = i;
            while (!Full()) {
                std::vector<std::size_t> members{opener};
                for (const std::size_t place : chosen) {
                    members.push_back(free[place]);
                    grouped_[free[place]] = true;
                }
                Weave(members);
                for (const std::size_t place : chosen)
                    grouped_[free[place]] = false;
                if (!NextCombination(chosen, free.size()))
                    break;
            }
        }
        grouped_[opener] = false;
    }

    // Each weaving of the group members (their first opens x's cycle),
    // then the groups left.
    void Weave(std::vector<std::size_t> members)
    {
        const std::size_t d = members.size();
        const std::size_t size = d * length_;
        const std::uint64_t step = k_ % size;
        do {
            std::vector<std::size_t> starts(d, 0);
            do {
                // Member j fills the places j, j + k, j + 2k, ... of x's
                // cycle, from its point starts[j] on: x^k then steps
                // through each member's cycle.
                std::vector<Index> cycle(size);
                for (std::size_t j = 0; j < d; ++j)
                    for (std::size_t t = 0; t < length_; ++t)
                        cycle[(j + t * step) % size] = cycles_[members[j]][(t + starts[j]) % length_];
                made_.push_back(std::move(cycle));
                Group();
                made_.pop_back();
                if (Full())
                    return;
            } while (NextStarts(starts));
        } while (std::next_permutation(members.begin() + 1, members.end()));
    }

    // The next places of chosen among n in lexicographic order; false
    // after the last.
    static bool NextCombination(std::vector<std::size_t>& chosen, std::size_t n)
    {
        std::size_t i = chosen.size();
        while (i > 0 && chosen[i - 1] == n - chosen.size() + i - 1)
            --i;
        if (i == 0)
            return false;
        ++chosen[i - 1];
        for (std::size_t j = i; j < chosen.size(); ++j)
            chosen[j] = chosen[j - 1] + 1;
        return true;
    }

    // The next starting points of the members after the first, the last
    // changing fastest; false after the last.
    bool NextStarts(std::vector<std::size_t>& starts) const
    {
        for (std::size_t j = starts.size(); j > 1; --j) {
            if (++starts[j - 1] < length_)
                return true;
            starts[j - 1] = 0;
        }
        return false;
    }

    const std::vector<std::span<const Index>>& cycles_;
    std::size_t length_;
    const std::vector<std::size_t>& sizes_;
    std::uint64_t k_;
    std::size_t limit_;
    std::vector<bool> grouped_;
    std::vector<std::vector<Index>> made_;  // the cycles of x made so far
    std::vector<CycleList> found_;
};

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

RootsResult FindRoots(const Permutation& q, std::int64_t k, std::size_t limit)
{
    // x^k = q exactly when x^|k| = q⁻¹ for k < 0.
    const std::uint64_t magnitude = k < 0 ? 0 - static_cast<std::uint64_t>(k) : static_cast<std::uint64_t>(k);
    const Permutation target = k < 0 ? q.Inverse() : q;

    RootsResult result;
    if (k == 0 && !q.IsIdentity()) {
        result.Reason = "x^0 è l'identità per ogni x, e q non lo è.";
        return result;
    }
    // q's own cycles name the reason; its inverse's, of the same lengths,
    // build the roots. For k = 0 the identity, all 1-cycles, has them all.
    const CycleList qCycles = q.Cycles();
    std::string reason;
    for (const auto& [length, list] : GroupedByLength(qCycles)) {
        if (k == 0)
            break;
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
    if (!reason.empty()) {
        result.Reason = reason + ".";
        return result;
    }

    const CycleList cycles = target.Cycles();
    std::vector<std::vector<CycleList>> choices;  // for each length, its first ways
    result.Count = 1;
    for (const auto& [length, list] : GroupedByLength(cycles)) {
        const std::vector<std::size_t> sizes = GroupSizes(length, list.size(), magnitude);
        result.Count *= k == 0 ? base::Factorial(list.size()) : CountRoots(length, list.size(), sizes);
        choices.push_back(Weaver(list, length, sizes, magnitude, limit).Run());
    }
    if (limit == 0)
        return result;

    // The first limit of every choice for each length, the first length's
    // changing slowest.
    std::vector<std::size_t> at(choices.size(), 0);
    while (result.Roots.size() < limit) {
        std::vector<Index> images(target.Size());
        for (Index point = 0; point < images.size(); ++point)
            images[point] = point;
        for (std::size_t length = 0; length < choices.size(); ++length)
            for (const auto cycle : choices[length][at[length]])
                for (std::size_t i = 0; i < cycle.size(); ++i)
                    images[cycle[i]] = cycle[(i + 1) % cycle.size()];
        result.Roots.push_back(*Permutation::FromImages(target.Points(), std::move(images)));
        std::size_t length = choices.size();
        while (length > 0 && ++at[length - 1] == choices[length - 1].size())
            at[--length] = 0;
        if (length == 0)
            break;
    }
    return result;
}

}  // namespace workbench
