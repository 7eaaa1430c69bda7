// The cycle check builds a ring for each group, its nodes taken from one
// block of the heap per check; the block must be freed before the check
// returns, whatever its verdict, and also when its allocation fails. Counts
// the blocks allocated and freed through operator new and delete during a
// call, and can make the n-th allocation fail.

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <string>

#include "analysis/cycle_check.h"
#include "tests/analysis/recording_view.h"

using namespace analysis;

namespace {
bool Counting = false;
long Allocated = 0;
long Freed = 0;
long FailingAllocation = 0;  // 1-based; 0 lets every allocation succeed
}  // namespace

void* operator new(std::size_t size)
{
    if (Counting) {
        if (Allocated + 1 == FailingAllocation)
            throw std::bad_alloc();
        ++Allocated;
    }
    if (void* block = std::malloc(size == 0 ? 1 : size))
        return block;
    throw std::bad_alloc();
}

namespace {
void Release(void* block)
{
    if (Counting && block != nullptr)
        ++Freed;
    std::free(block);
}
}  // namespace

void operator delete(void* block) noexcept
{
    Release(block);
}

void operator delete(void* block, std::size_t) noexcept
{
    Release(block);
}

// The block is an array. The default array forms call the ones above, but a
// sanitizer's runtime replaces them with its own: so they are replaced here
// too.
void* operator new[](std::size_t size)
{
    return operator new(size);
}

void operator delete[](void* block) noexcept
{
    Release(block);
}

void operator delete[](void* block, std::size_t) noexcept
{
    Release(block);
}

namespace {

using RingMemoryTest = AnalysisTest;

TEST_F(RingMemoryTest, EveryNodeIsFreedWhateverTheOutcome)
{
    enum TOutcome { Accepted, Refused, OutOfMemory };
    const struct {
        std::string text;
        long failingAllocation;  // 0: none fails
        TOutcome outcome;
        long blocks;  // allocated up to the verdict
    } cases[] = {
        {"", 0, Accepted, 0},
        {"()", 0, Accepted, 0},
        {"(x)", 0, Accepted, 1},
        {"(1 2 3)(4 5)", 0, Accepted, 1},
        {"(1 2 1 2)(x)()", 0, Accepted, 1},
        {"(1 2 1)", 0, Refused, 1},
        {"(1 2)(1 2 1)(3 4 5)", 0, Refused, 1},
        {"(a b c d e f g h i j k l m n o p q r s t u v w x y z A B C D)(a)", 0, Accepted, 1},
        // The block cannot be had: the check ends with nothing allocated.
        {"(1 2 3)(4 5 6 7)", 1, OutOfMemory, 0},
        {"(x)", 1, OutOfMemory, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ASSERT_TRUE(Read(c.text));
        Allocated = Freed = 0;
        FailingAllocation = c.failingAllocation;
        Counting = true;
        TOutcome outcome = OutOfMemory;
        try {
            outcome = CheckCycles(Source) ? Accepted : Refused;
        } catch (const std::bad_alloc&) {
        }
        Counting = false;
        FailingAllocation = 0;
        EXPECT_EQ(outcome, c.outcome);
        EXPECT_EQ(Allocated, c.blocks);
        EXPECT_EQ(Freed, Allocated);
    }
}

}  // namespace
