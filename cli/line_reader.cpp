/*
 * Splits raw descriptor input into lines held in one buffer. Next looks for a newline and calls
 * Refill when none is there; Refill drops the bytes already handed out, keeps the unfinished line
 * at the front and reads after it. End of input and read errors both set ended_, so no read
 * follows them.
 */
#include "cli/line_reader.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace cli {

namespace {

constexpr std::size_t BlockSize = 64 * 1024;

}  // namespace

LineReader::LineReader(int fd, std::function<void()> beforeWait) : fd_(fd), beforeWait_(std::move(beforeWait))
{
}

bool LineReader::Refill()
{
    // What was handed out goes; a line still incomplete moves to the front.
    block_.erase(0, start_);
    start_ = 0;
    if (ended_)
        return false;
    if (beforeWait_)
        beforeWait_();
    const std::size_t kept = block_.size();
    block_.resize(kept + BlockSize);
    ssize_t count;
    do
        count = ::read(fd_, block_.data() + kept, BlockSize);
    while (count < 0 && errno == EINTR);
    block_.resize(kept + (count > 0 ? static_cast<std::size_t>(count) : 0));
    if (count <= 0) {
        ended_ = true;
        error_ = count < 0 ? errno : 0;
        return false;
    }
    return true;
}

bool LineReader::Next(std::string& line)
{
    std::size_t searched = start_;
    for (;;) {
        const void* newline = std::memchr(block_.data() + searched, '\n', block_.size() - searched);
        if (newline != nullptr) {
            const std::size_t end = static_cast<const char*>(newline) - block_.data();
            std::size_t length = end - start_;
            // An empty line has no byte of its own before the newline, and at offset 0 the index
            // would wrap.
            if (length > 0 && block_[end - 1] == '\r')
                --length;
            line.assign(block_, start_, length);
            start_ = end + 1;
            return true;
        }
        // Bytes already searched are not scanned again: with start_ 10 and 15 bytes held, 5 move
        // to the front and the search resumes at 5.
        searched = block_.size() - start_;  // offset after the move to the front
        if (!Refill()) {
            // After a read error the unfinished line is dropped, not passed off as a whole one.
            if (block_.empty() || error_ != 0)
                return false;
            // The last line, without its "\n".
            std::size_t length = block_.size();
            if (block_.back() == '\r')
                --length;
            line.assign(block_, 0, length);
            block_.clear();
            return true;
        }
    }
}

}  // namespace cli
