#include "analysis/cycle_check.h"

#include <cstdint>

namespace {

struct TRingNode {
    TElement Element;
    TRingNode* Next;
};

// The elements of one group as a ring of heap nodes: Head is the node
// inserted last, and Head->Next the one inserted first. The ring owns its
// nodes, so whatever leaves CheckCycles early, a failed allocation
// included, frees them.
class TRing {
public:
    TRing() = default;
    TRing(const TRing&) = delete;
    TRing& operator=(const TRing&) = delete;
    ~TRing() { FreeRing(); }

    // Inserts a copy of value after the last node and before the first.
    void AddRingElement(const TElement& value)
    {
        auto* node = new TRingNode{value, nullptr};
        if (Head == nullptr) {
            node->Next = node;
        } else {
            node->Next = Head->Next;
            Head->Next = node;
        }
        Head = node;
    }

    void FreeRing()
    {
        if (Head == nullptr)
            return;
        TRingNode* node = Head->Next;
        Head->Next = nullptr;  // break the ring so the walk below ends
        Head = nullptr;
        while (node != nullptr) {
            TRingNode* next = node->Next;
            delete node;
            node = next;
        }
    }

    // Needs a non-empty ring; frees it whatever the verdict.
    bool CheckRing()
    {
        const bool verdict = PairRuleHolds();
        FreeRing();
        return verdict;
    }

private:
    // The pair rule: any two nodes holding equal elements must be followed
    // by equal elements. Every ordered pair is tested, a node with itself
    // included, in ring order from Head. The nodes and the first word of
    // each element are listed once first: the 900 tests of a full group then
    // read one array instead of following Next, and most end at the first
    // word.
    bool PairRuleHolds() const
    {
        const TRingNode* nodes[TCycle::Capacity];
        std::uint64_t firstWords[TCycle::Capacity];
        int count = 0;
        const TRingNode* node = Head;
        do {
            nodes[count] = node;
            firstWords[count] = ElementWord(node->Element, 0);
            ++count;
            node = node->Next;
        } while (node != Head);

        for (int i = 0; i < count; ++i) {
            const TRingNode* a = nodes[i];
            for (int j = 0; j < count; ++j) {
                if (firstWords[j] != firstWords[i])
                    continue;  // unequal elements
                const TRingNode* b = nodes[j];
                if (a->Element == b->Element && !(a->Next->Element == b->Next->Element))
                    return false;
            }
        }
        return true;
    }

    TRingNode* Head = nullptr;
};

}  // namespace

bool CheckCycles(const TCycleList& Source)
{
    TRing ring;
    for (std::int32_t k = 1; k <= Source.Count; ++k) {
        const TCycle& cycle = Source.Cycle(k);
        for (std::int32_t position = 1; position <= cycle.Count; ++position)
            ring.AddRingElement(cycle.Item(position));
        if (cycle.Count >= 2) {
            if (!ring.CheckRing())
                return false;
        } else {
            ring.FreeRing();  // a group of 0 or 1 element passes unchecked
        }
    }
    return true;
}
