#pragma once

// ciclomastro-cli --banco: reads a bench file and writes its results.

#include <string>

namespace cli {

// The outcome of a run: the exit status, and what goes to standard output
// and to standard error (one line, no newline, or nothing).
struct BenchRun {
    int Status = 0;  // 0 every entry answered, 1 some refused, 2 no bench read
    std::string Output;
    std::string Error;
};

// Reads the bench in path ("-" for standard input) and answers it, as JSON
// or as text. A file that cannot be read, is over 16 MiB or is no bench
// file gives status 2, the reason in Italian (with the line and the field
// of a fault in the file) and no output.
BenchRun RunBench(const std::string& path, bool json);

}  // namespace cli
