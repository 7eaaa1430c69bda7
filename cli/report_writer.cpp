#include "cli/report_writer.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <optional>

#include "cli/text_output.h"
#include "presentation/details_json.h"

using namespace analysis;
using namespace algebra;

namespace cli {

namespace {

// Past this much queued output, Answer writes it out, so that memory stays
// bounded however many texts come before the next Flush.
constexpr std::size_t FlushThreshold = 64 * 1024;

}  // namespace

ReportWriter::ReportWriter(int fd, const CliOptions& options) : fd_(fd), options_(options) {}

bool ReportWriter::Answer(const std::string& text)
{
    const ReportOptions options{options_.Exponent, options_.Degree};
    Answered answered;
    if (options_.Json) {
        answered = AppendJsonAnalysis(queued_, text, shown_, options);
    } else {
        if (!first_)
            queued_ += '\n';  // a blank line between texts
        answered = AppendTextAnalysis(queued_, text, shown_, options_.Details, options);
    }
    first_ = false;
    for (const std::string& warning : answered.Warnings)
        std::fprintf(stderr, "Avviso: %s\n", warning.c_str());
    if (queued_.size() >= FlushThreshold)
        Flush();
    return answered.Accepted;
}

bool ReportWriter::Flush()
{
    std::size_t written = 0;
    while (error_ == 0 && written < queued_.size()) {
        const ssize_t count = ::write(fd_, queued_.data() + written, queued_.size() - written);
        if (count >= 0)
            written += static_cast<std::size_t>(count);
        else if (errno != EINTR)
            error_ = errno;
    }
    queued_.clear();
    return error_ == 0;
}

}  // namespace cli
