// The cycle check builds a ring of heap nodes for each group; every node
// must be freed before the check returns, whatever its verdict. Counts the
// blocks allocated and freed through operator new and delete during a call.

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <string>

#include "analysis/cycle_check.h"
#include "tests/analysis/recording_view.h"

namespace {
bool Counting = false;
long Allocated = 0;
long Freed = 0;
}  // namespace

void* operator new(std::size_t size)
{
    if (Counting)
        ++Allocated;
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

namespace {

using RingMemoryTest = AnalysisTest;

TEST_F(RingMemoryTest, EveryNodeIsFreedWithEitherVerdict)
{
    const struct {
        std::string text;
        bool accepted;
        long nodes;  // allocated up to the verdict
    } cases[] = {
        {"", true, 0},
        {"()", true, 0},
        {"(x)", true, 1},
        {"(1 2 3)(4 5)", true, 5},
        {"(1 2 1 2)(x)()", true, 5},
        {"(1 2 1)", false, 3},
        {"(1 2)(1 2 1)(3 4 5)", false, 5},
        {"(a b c d e f g h i j k l m n o p q r s t u v w x y z A B C D)(a)", true, 31},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ASSERT_TRUE(Read(c.text));
        Allocated = Freed = 0;
        Counting = true;
        const bool accepted = CheckCycles();
        Counting = false;
        EXPECT_EQ(accepted, c.accepted);
        EXPECT_EQ(Allocated, c.nodes);
        EXPECT_EQ(Freed, Allocated);
    }
}

}  // namespace
