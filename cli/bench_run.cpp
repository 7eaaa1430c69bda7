/*
 * Answers a whole bench in one pass: it reads the bytes from a file or standard input, parses them
 * into a bench, evaluates it, checks the given answers and renders the lot as JSON or text.
 * Failures before evaluation come back as a fault with no output. Refused entries or checks still
 * produce output and only raise the status to 1.
 */
#include "cli/bench_run.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "presentation/bench_report.h"
#include "presentation/fault_text.h"
#include "verification/bench_checks.h"
#include "workbench/bench_file.h"

using namespace algebra;
using namespace workbench;

namespace cli {

namespace {

// The whole of descriptor, or the errno that stopped the reading; EFBIG
// past MaxBenchFileBytes.
int ReadAll(int descriptor, std::string& text)
{
    // The size test follows the append, so text may pass the limit by less than one buffer before
    // reading stops, and an endless input cannot grow it further.
    char buffer[65536];
    while (true) {
        const ssize_t count = read(descriptor, buffer, sizeof buffer);
        // A signal that interrupts read before any byte arrives is no failure, so the call is
        // repeated.
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return errno;
        if (count == 0)
            return 0;
        text.append(buffer, static_cast<std::size_t>(count));
        if (text.size() > MaxBenchFileBytes)
            return EFBIG;
    }
}

// Why a file could not be read, in Italian for the usual reasons.
std::string ReadFault(int fault)
{
    switch (fault) {
    case ENOENT:
        return "il file non esiste";
    case EACCES:
        return "permesso negato";
    case EISDIR:
        return "è una cartella";
    default:
        return std::string("errore ") + std::to_string(fault) + " (" + std::strerror(fault) + ")";
    }
}

}  // namespace

base::Outcome<BenchRun> RunBench(const std::string& path, bool json)
{
    const bool standardInput = path == "-";
    const std::string name = standardInput ? "dallo standard input" : path;
    std::string text;
    int fault = 0;
    if (standardInput) {
        fault = ReadAll(STDIN_FILENO, text);
    } else {
        const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
        // A folder opens without error here; it is the later read that gives EISDIR.
        if (descriptor < 0) {
            fault = errno;
        } else {
            // ReadAll returns errno as a value, so close cannot overwrite the fault.
            fault = ReadAll(descriptor, text);
            close(descriptor);
        }
    }
    if (fault == EFBIG)
        return base::Fault{"banco " + name + ": " + TooLargeText()};
    if (fault != 0)
        return base::Fault{"impossibile leggere il banco " + name + ": " + ReadFault(fault)};
    const base::Outcome<Bench> read = ReadBenchFile(text);
    if (!read)
        return base::Fault{"banco " + name + ", " + presentation::FileFaultText(read.Error())};
    const Bench& bench = *read;
    const BenchResults results = EvaluateBench(bench);
    const std::vector<verification::CheckVerdict> checks = verification::CheckBench(bench, results);
    // A check that cannot be read is an error; a wrong answer is an answer.
    const bool refused = std::any_of(checks.begin(), checks.end(), verification::Refused);
    return BenchRun{results.AnyError() || refused ? 1 : 0,
                    json ? presentation::BenchJson(bench, results, checks)
                         : presentation::BenchText(bench, results, checks)};
}

}  // namespace cli
