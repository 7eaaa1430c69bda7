#include "cli/report_writer.h"

#include <unistd.h>

#include <cerrno>
#include <optional>

#include "analysis/analysis.h"
#include "cli/json_output.h"
#include "cli/text_output.h"

namespace {

// Past this much queued output, Answer writes it out, so that memory stays
// bounded however many texts come before the next Flush.
constexpr std::size_t FlushThreshold = 64 * 1024;

}  // namespace

TReportWriter::TReportWriter(int fd, const TCliOptions& options) : fd_(fd), options_(options) {}

bool TReportWriter::Answer(const std::string& text)
{
    bool accepted = false;
    if (options_.Json) {
        accepted = AppendJsonAnalysis(queued_, text, shown_, options_.Exponent);
    } else {
        shown_.Input = text;
        const std::optional<TProduct> product = RunAnalysis(shown_);
        accepted = product.has_value();
        if (!first_)
            queued_ += '\n';  // a blank line between texts
        AppendTextReport(queued_, shown_, product ? &*product : nullptr, options_.Details, options_.Exponent);
    }
    first_ = false;
    if (queued_.size() >= FlushThreshold)
        Flush();
    return accepted;
}

bool TReportWriter::Flush()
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
