/*
 * Runs the command line tool: the parsed arguments select one mode, whose result goes to standard
 * output and whose outcome becomes the exit status. The modes are tested in a fixed order and the
 * first one set returns, so a later one is not reached. Without a special mode, texts from the
 * arguments, or else lines of standard input, go one by one through a ReportWriter, and the status
 * tells whether all were accepted.
 */
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <variant>

#include "cli/bench_run.h"
#include "cli/check_run.h"
#include "cli/command_line.h"
#include "cli/line_reader.h"
#include "cli/report_writer.h"
#include "presentation/cycle_types_report.h"

using namespace groups;

using namespace analysis;
using namespace algebra;
using namespace cli;

namespace {

// The exit statuses the manual documents.
constexpr int AllAccepted = 0;
constexpr int SomeRefused = 1;
constexpr int UsageOrInputOutputError = 2;

int Fail(const std::string& message)
{
    std::fprintf(stderr, "ciclomastro-cli: %s\n", message.c_str());
    return UsageOrInputOutputError;
}

}  // namespace

int main(int argc, char* argv[])
{
    const CommandLine commandLine = ParseCommandLine(argc, argv);
    if (!commandLine)
        return Fail(commandLine.Error().Message + " (vedi --help)");
    if (const auto* print = std::get_if<PrintAndExit>(&*commandLine)) {
        std::fputs(print->Text.c_str(), stdout);
        // The text may still sit in stdio's buffer, so only the flush shows whether it could be
        // written, for instance to a full disk.
        return std::fflush(stdout) == 0 ? AllAccepted : Fail("impossibile scrivere sullo standard output");
    }
    const CliOptions& options = std::get<CliOptions>(*commandLine);
    if (options.BenchFile) {
        const base::Outcome<BenchRun> run = RunBench(*options.BenchFile, options.Json);
        if (!run)
            return Fail(run.Error().Message);
        std::fwrite(run->Output.data(), 1, run->Output.size(), stdout);
        return std::fflush(stdout) == 0 ? run->Status : Fail("impossibile scrivere sullo standard output");
    }
    if (options.Check) {
        const CheckRun run = RunCheck(options);
        std::fwrite(run.Output.data(), 1, run.Output.size(), stdout);
        // The message does not change the exit status: the run's own status is still returned once
        // its output is flushed.
        if (!run.Error.empty())
            std::fprintf(stderr, "ciclomastro-cli: %s\n", run.Error.c_str());
        return std::fflush(stdout) == 0 ? run.Status : Fail("impossibile scrivere sullo standard output");
    }
    if (options.Sheet) {
        const base::Outcome<std::string> out = exercises::WriteSheet(*options.Sheet, options.SheetFormat);
        if (!out)
            return Fail(out.Error().Message + " (vedi --help)");
        std::fwrite(out->data(), 1, out->size(), stdout);
        return std::fflush(stdout) == 0 ? AllAccepted : Fail("impossibile scrivere sullo standard output");
    }
    if (options.CycleTypes) {
        const CycleTypeTable table = CycleTypesOfSymmetric(*options.CycleTypes, options.OnlyAlternating);
        const std::string out =
            options.Json ? presentation::cycle_types::CycleTypesJson(table)
                         : presentation::cycle_types::CycleTypesText(table, options.OnlyAlternating);
        std::fputs(out.c_str(), stdout);
        return std::fflush(stdout) == 0 ? AllAccepted : Fail("impossibile scrivere sullo standard output");
    }

    ReportWriter writer(STDOUT_FILENO, options);
    bool allAccepted = true;
    int readError = 0;
    if (!options.Texts.empty()) {
        // Answer stands to the left of && so that it runs even after a refusal; the other way
        // round, the first refused text would silence all the following ones.
        for (const std::string& text : options.Texts)
            if (writer.Failed() == 0)
                allAccepted = writer.Answer(text) && allAccepted;
    } else {
        // Streaming: whatever is queued goes out before the reader waits for
        // the next line, so a program that writes one line and waits for
        // its answer gets it.
        LineReader reader(STDIN_FILENO, [&writer] { writer.Flush(); });
        std::string line;
        // The write error is tested first, so no further line is awaited once output has failed.
        while (writer.Failed() == 0 && reader.Next(line))
            allAccepted = writer.Answer(line) && allAccepted;
        readError = reader.Failed();
    }
    writer.Flush();
    // If both writing and reading failed, only the write error is told. Either one outranks
    // refused texts, so SomeRefused from here means that the input was read and the reports were
    // written.
    if (writer.Failed() != 0)
        return Fail(std::string("impossibile scrivere i risultati: ") + std::strerror(writer.Failed()));
    if (readError != 0)
        return Fail(std::string("impossibile leggere lo standard input: ") + std::strerror(readError));
    return allAccepted ? AllAccepted : SomeRefused;
}
