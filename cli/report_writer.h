#pragma once

// Analyses texts one at a time and writes each one's report to a file
// descriptor, in the output mode the command line chose.

#include <string>

#include "algebra/result_capture.h"
#include "cli/command_line.h"

namespace cli {

class ReportWriter {
public:
    // Writes to fd (not closed here) as options say; options must outlive
    // the writer.
    ReportWriter(int fd, const CliOptions& options);

    // Analyses text and queues its report, written at the latest by the next
    // Flush. True when the text was accepted.
    bool Answer(const std::string& text);

    // Writes everything queued. False once a write has failed (see Failed).
    bool Flush();

    // The errno of the first failed write, 0 while every write succeeded.
    int Failed() const { return error_; }

private:
    int fd_;
    const CliOptions& options_;
    algebra::ResultCapture shown_;  // reused, so that its steps keep their storage
    std::string queued_;
    bool first_ = true;
    int error_ = 0;
};

}  // namespace cli
