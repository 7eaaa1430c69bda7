#pragma once

// Lines from a file descriptor, one at a time, for streaming: memory holds
// the current line and one block of input, whatever the input's length.

#include <functional>
#include <string>

namespace cli {

class LineReader {
public:
    // Reads from fd (not closed here). beforeWait runs each time the
    // reader is about to wait for more input, so that whatever was written
    // for the lines read so far can be flushed first.
    LineReader(int fd, std::function<void()> beforeWait);

    // The next line into line, without its "\n" nor a "\r" before it; a last
    // line without "\n" counts too. False at the end of input or on a read
    // error (see Failed).
    bool Next(std::string& line);

    // The errno of a failed read, 0 when the input simply ended.
    int Failed() const { return error_; }

private:
    bool Refill();

    int fd_;
    std::function<void()> beforeWait_;
    std::string block_;
    std::size_t start_ = 0;  // the first byte of block_ not yet handed out
    bool ended_ = false;
    int error_ = 0;
};

}  // namespace cli
