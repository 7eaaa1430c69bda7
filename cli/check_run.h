#pragma once

// ciclomastro-cli --verifica: one answer checked against its task.

#include <string>

#include "cli/command_line.h"

namespace cli {

// The check as readable fields or one JSON object, and the exit status: 0
// when the answer is right (written as the textbooks do or not), 1 when it
// is wrong or cannot be read, 2 when the task cannot be read (the fault
// said on standard error as well, for the text output).
struct CheckRun {
    int Status = 0;
    std::string Output;
    std::string Error;  // for standard error, one line without its newline
};

// options.Check must be set.
CheckRun RunCheck(const CliOptions& options);

}  // namespace cli
