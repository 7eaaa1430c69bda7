#pragma once

#include <string>
#include <vector>

// One run of the built ciclomastro-cli: what it wrote and how it ended.
struct TCliRun {
    int Status = -1;  // the exit status; -1 when it did not exit normally
    std::string Output;
    std::string Error;
};

// Runs ciclomastro-cli with arguments, input as its standard input.
TCliRun RunCli(const std::vector<std::string>& arguments, const std::string& input = "");

// The program started with arguments, its standard input and output pipes
// held open by the caller, to talk to it a line at a time.
class TCliSession {
public:
    explicit TCliSession(const std::vector<std::string>& arguments);
    ~TCliSession();

    void Write(const std::string& text);
    // Reads until the output ends in terminator; what it read.
    std::string ReadUntil(const std::string& terminator);
    // Reads and drops count lines of output.
    void SkipLines(int count);
    // The program's peak resident memory so far, from /proc.
    long PeakKilobytes() const;
    // Closes its input and waits for it; the exit status.
    int Finish();

private:
    int pid_ = -1;
    int input_ = -1;
    int output_ = -1;
    std::string pending_;  // read from the output, not yet handed out
};
