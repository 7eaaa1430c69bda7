// Checks the largest task a given number of times, for callgrind to count
// (bench/verification_instructions).
// Usage: verification_runs wrong|right RUNS

#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/verification_inputs.h"

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: verification_runs wrong|right RUNS\n");
        return 2;
    }
    const VerificationInput input = LargestCheck(std::string(argv[1]) == "right");
    const int runs = std::atoi(argv[2]);
    bool refused = false;
    for (int run = 0; run < runs; ++run)
        refused = !verification::CheckPermutation(input.Task, input.Setting).Ok() || refused;
    return refused ? 1 : 0;
}
