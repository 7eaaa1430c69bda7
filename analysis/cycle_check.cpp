#include "analysis/cycle_check.h"

#include "analysis/cycle_tables.h"

namespace {

// The elements of one group as a ring: Head is the node inserted last, and
// Head->Next the one inserted first.
struct TRingNode {
    TElement Element;
    TRingNode* Next;
};

void AddRingElement(TRingNode*& head, const TElement& value)
{
    auto* node = new TRingNode{value, nullptr};
    if (head == nullptr) {
        node->Next = node;
    } else {
        node->Next = head->Next;
        head->Next = node;
    }
    head = node;
}

void FreeRing(TRingNode*& head)
{
    if (head == nullptr)
        return;
    TRingNode* node = head->Next;
    head->Next = nullptr;  // break the ring so the walk below ends
    head = nullptr;
    while (node != nullptr) {
        TRingNode* next = node->Next;
        delete node;
        node = next;
    }
}

// The pair rule: any two nodes holding equal elements must be followed by
// equal elements. Every ordered pair is tested, a node with itself included,
// in ring order from Head. The nodes and the first word of each element are
// listed once first: the 900 tests of a full group then read one array
// instead of following Next, and most end at the first word.
bool PairRuleHolds(const TRingNode* head)
{
    const TRingNode* nodes[TCycle::Capacity];
    std::uint64_t firstWords[TCycle::Capacity];
    int count = 0;
    const TRingNode* node = head;
    do {
        nodes[count] = node;
        firstWords[count] = ElementWord(node->Element, 0);
        ++count;
        node = node->Next;
    } while (node != head);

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

// Needs a non-empty ring; frees it whatever the verdict.
bool CheckRing(TRingNode*& head)
{
    const bool verdict = PairRuleHolds(head);
    FreeRing(head);
    return verdict;
}

}  // namespace

bool CheckCycles()
{
    TRingNode* head = nullptr;
    for (std::int32_t k = 1; k <= Source.Count; ++k) {
        const TCycle& cycle = Source.Cycle(k);
        for (std::int32_t position = 1; position <= cycle.Count; ++position)
            AddRingElement(head, cycle.Item(position));
        if (cycle.Count >= 2) {
            if (!CheckRing(head))
                return false;
        } else {
            FreeRing(head);  // a group of 0 or 1 element passes unchecked
        }
    }
    return true;
}
