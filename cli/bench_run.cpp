#include "cli/bench_run.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "cli/bench_output.h"
#include "workbench/bench_file.h"

using namespace algebra;
using namespace workbench;

namespace cli {

namespace {

// Far more than 64 rows of 100,000 bytes: a larger file is no bench.
constexpr std::size_t MaxFileBytes = 16 << 20;

// The whole of descriptor, or the errno that stopped the reading; EFBIG
// past MaxFileBytes.
int ReadAll(int descriptor, std::string& text)
{
    char buffer[65536];
    while (true) {
        const ssize_t count = read(descriptor, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return errno;
        if (count == 0)
            return 0;
        text.append(buffer, static_cast<std::size_t>(count));
        if (text.size() > MaxFileBytes)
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

BenchRun RunBench(const std::string& path, bool json)
{
    const bool standardInput = path == "-";
    const std::string name = standardInput ? "dallo standard input" : path;
    std::string text;
    int fault = 0;
    if (standardInput) {
        fault = ReadAll(STDIN_FILENO, text);
    } else {
        const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (descriptor < 0) {
            fault = errno;
        } else {
            fault = ReadAll(descriptor, text);
            close(descriptor);
        }
    }
    if (fault == EFBIG)
        return {2, "", "banco " + name + ": il file supera 16 MiB"};
    if (fault != 0)
        return {2, "", "impossibile leggere il banco " + name + ": " + ReadFault(fault)};
    const auto read = ReadBenchFile(text);
    if (const auto* error = std::get_if<BenchFileError>(&read))
        return {2, "", "banco " + name + ", " + error->Text()};
    const Bench& bench = std::get<Bench>(read);
    const BenchResults results = EvaluateBench(bench);
    return {results.AnyError() ? 1 : 0, json ? BenchJson(bench, results) : BenchText(bench, results), ""};
}

}  // namespace cli
