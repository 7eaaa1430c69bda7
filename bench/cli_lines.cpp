// Writes COUNT lines of one of the benchmark texts to standard output, the
// input of bench/cli_throughput.
// Usage: cli_lines two|largest COUNT

#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/bench_inputs.h"

int main(int argc, char* argv[])
{
    const std::string name = argc == 3 ? argv[1] : "";
    if (name != "two" && name != "largest") {
        std::fputs("usage: cli_lines two|largest COUNT\n", stderr);
        return 2;
    }
    const std::string line = (name == "two" ? TwoTranspositionsInput() : LargestAcceptedInput()) + "\n";
    const long count = std::atol(argv[2]);
    for (long i = 0; i < count; ++i)
        std::fwrite(line.data(), 1, line.size(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}
