// Writes sheets of 100 exercises of every kind at level 3 in JSON a given
// number of times, each from the next seed, for callgrind to count
// (bench/exercises_instructions).
// Usage: exercises_runs DEGREE RUNS

#include <cstdio>
#include <cstdlib>

#include "exercises/sheet_output.h"

using namespace exercises;

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: exercises_runs DEGREE RUNS\n");
        return 2;
    }
    const Options options{.Count = 100, .Degree = std::atoi(argv[1]), .Level = 3};
    const int runs = std::atoi(argv[2]);
    std::size_t bytes = 0;
    for (int run = 0; run < runs; ++run) {
        Options seeded = options;
        seeded.Seed = static_cast<std::uint64_t>(run) + 1;
        const base::Outcome<std::string> sheet = WriteSheet(seeded, Format::Json);
        if (!sheet)
            return 1;
        bytes += sheet->size();
    }
    return bytes > 0 ? 0 : 1;
}
