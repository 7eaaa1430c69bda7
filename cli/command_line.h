#pragma once

// The command line of ciclomastro-cli: which texts to analyse and how to
// write the results.

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "base/outcome.h"
#include "exercises/options.h"
#include "exercises/sheet_output.h"

namespace cli {

struct CliOptions {
    bool Json = false;                        // --json: one JSON object per line
    bool Details = false;                     // --dettagli: the details window's fields too (text output)
    std::int64_t Exponent = 2;                // --potenza K
    std::optional<std::int32_t> Degree;       // --grado N, 0 to 256
    std::vector<std::string> Texts;           // the texts given as arguments; none: read standard input
    std::optional<std::uint32_t> CycleTypes;  // --tipi-ciclici N, 1 to 30: that table instead of any analysis
    bool OnlyAlternating = false;             // --alterno: the table of A_n
    std::optional<std::string> BenchFile;     // --banco FILE, "-" for standard input: that bench's results
    // --verifica COMPITO RISPOSTA: the check of that answer to that task.
    std::optional<std::pair<std::string, std::string>> Check;
    std::vector<std::string> Trace;  // --passaggi RIGHE, each line one element's steps
    bool LeftToRight = false;        // --sinistra-destra: products read left to right
    // --esercizi N: a sheet of N exercises and its key instead; --tipi,
    // --grado (the sheet's n), --livello, --seme and --sinistra-destra make
    // it.
    std::optional<exercises::Options> Sheet;
    exercises::Format SheetFormat = exercises::Format::Text;  // --formato
};

// --help or --version: the text to print on standard output before ending
// with status 0.
struct PrintAndExit {
    std::string Text;
};

// What to do, or a usage error: the fault's Message is the one line (no
// newline) that says what was wrong, for standard error, before ending with
// status 2; its Field is the option at fault, when there is one.
using CommandLine = base::Outcome<std::variant<CliOptions, PrintAndExit>>;

// Reads the arguments argv[1] to argv[argc - 1] (argv[0] names the program
// in the messages). Refuses an unknown option, a missing value, an exponent
// that is not a 64-bit signed integer, a degree outside 0..256, an n of
// --tipi-ciclici outside 1..30, --tipi-ciclici with texts and --alterno
// without it, --banco with texts or with any option but --json; "--" ends
// the options, so that a text may start with "-". --verifica takes no texts
// and only --passaggi, --sinistra-destra, --grado (0..256) and --json
// beside it; --esercizi takes no texts and only --tipi, --grado (the
// sheet's n), --livello, --seme, --sinistra-destra and --formato.
CommandLine ParseCommandLine(int argc, const char* const argv[]);

}  // namespace cli
