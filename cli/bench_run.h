#pragma once

// ciclomastro-cli --banco: reads a bench file and writes its results.

#include <cstddef>
#include <string>

#include "base/outcome.h"

namespace cli {

// A bench answered: the exit status and what goes to standard output.
struct BenchRun {
    int Status = 0;  // 0 every entry answered, 1 some refused
    std::string Output;
};

// Reads the bench in path ("-" for standard input) and answers it, as JSON
// or as text. A file that cannot be read, is over MaxBenchFileBytes or is
// no bench file is a fault whose Message is the one line for standard
// error, in Italian (with the line and the field of a fault in the file):
// exit status 2, no output.
base::Outcome<BenchRun> RunBench(const std::string& path, bool json);

}  // namespace cli
