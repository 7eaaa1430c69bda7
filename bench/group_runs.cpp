// Builds the group of one of the benchmark cases a given number of times,
// for counting instructions under callgrind: group_runs CASE COUNT, CASE
// one of s30, s100, s256, a256, wreath, cube, eight_on_cube.

#include <cstdio>
#include <cstdlib>

#include "bench/group_inputs.h"
#include "groups/permutation_group.h"

using namespace algebra;
using namespace groups;

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: group_runs CASE COUNT\n");
        return 2;
    }
    const std::vector<Permutation> generators = BenchGroups::Named(argv[1]);
    if (generators.empty()) {
        std::fprintf(stderr, "unknown case %s\n", argv[1]);
        return 2;
    }
    const long count = std::strtol(argv[2], nullptr, 10);
    unsigned long digits = 0;
    for (long run = 0; run < count; ++run)
        digits += base::DecimalText(PermutationGroup(generators).Order()).size();
    std::printf("%lu\n", digits);
    return 0;
}
