#include "analysis/cycle_check.h"

#include <cstdint>
#include <cstring>
#include <memory>

#include "analysis/element_index.h"

namespace analysis {

namespace {

struct TRingNode {
    TElement Element;
    TRingNode* Next;
};

// The elements of one group as a ring of nodes: Head is the node inserted
// last, and Head->Next the one inserted first. The nodes come from one
// block taken from the heap at the first element of the check and given
// back when the check ends, whatever ends it, a failed allocation
// included: a group holds at most TCycle::Capacity elements, so one block
// serves every group in turn, and a check costs one allocation instead of
// one per element written.
class Ring {
public:
    Ring() = default;
    Ring(const Ring&) = delete;
    Ring& operator=(const Ring&) = delete;

    // Inserts a copy of value after the last node and before the first.
    void AddRingElement(const TElement& value)
    {
        // Left unwritten, as make_unique_for_overwrite would leave it; the
        // page's libc++ has no make_unique_for_overwrite.
        if (!nodes_)
            nodes_.reset(new TRingNode[TCycle::Capacity]);
        TRingNode* node = &nodes_[used_++];
        node->Element = value;
        if (Head == nullptr) {
            node->Next = node;
        } else {
            node->Next = Head->Next;
            Head->Next = node;
        }
        Head = node;
    }

    // Empties the ring; its nodes go back to the block for the next group.
    void FreeRing()
    {
        if (Head == nullptr)
            return;
        Head->Next = nullptr;  // break the ring, as nothing may walk it again
        Head = nullptr;
        used_ = 0;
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
    // by equal elements. The nodes are listed once, in ring order from
    // Head, each element as a number that this group's elements alone share
    // (ElementIndex); each node's successor is then compared with the one
    // recorded for the first node holding the same element, which holds
    // for every pair exactly when it holds for each node and that first.
    bool PairRuleHolds() const
    {
        constexpr std::uint8_t Unset = 0xFF;
        ElementIndex index;
        std::uint8_t numbers[TCycle::Capacity + 1];
        int count = 0;
        const TRingNode* node = Head;
        do {
            numbers[count++] = index.Add(node->Element);
            node = node->Next;
        } while (node != Head);
        numbers[count] = numbers[0];  // the ring closes on Head

        std::uint8_t successorOf[ElementIndex::Capacity];
        std::memset(successorOf, Unset, sizeof successorOf);
        for (int i = 0; i < count; ++i) {
            std::uint8_t& successor = successorOf[numbers[i]];
            if (successor == Unset)
                successor = numbers[i + 1];
            else if (successor != numbers[i + 1])
                return false;
        }
        return true;
    }

    TRingNode* Head = nullptr;
    std::unique_ptr<TRingNode[]> nodes_;  // the block, taken at the first element
    std::int32_t used_ = 0;               // the nodes of the ring in it
};

}  // namespace

bool CheckCycles(const TCycleList& Source)
{
    Ring ring;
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

}  // namespace analysis
