/*
 * Starts the command-line program as a child process, in two ways. RunCli does a whole run with
 * temporary files as the three standard streams and reads them after the child has ended.
 * TCliSession keeps pipes open instead, so that a test can write, read up to a terminator and
 * write again, until Finish closes the input and collects the status.
 */
#include "tests/cli/cli_process.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <utility>

namespace {

// Called in the child after the fork; it never returns there, even if the program cannot be
// started.
[[noreturn]] void Exec(const std::vector<std::string>& arguments)
{
    std::vector<char*> argv{const_cast<char*>(CICLOMASTRO_CLI)};
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    // execv finds the end of the arguments by this null pointer.
    argv.push_back(nullptr);
    execv(CICLOMASTRO_CLI, argv.data());
    // Reached only when execv fails. _Exit leaves without running the test process's exit handlers
    // in the child; the caller sees status 127.
    std::_Exit(127);
}

std::string TempFile(const std::string& content)
{
    // mkstemp writes the chosen name over the X's, so this must be a writable array.
    char name[] = "/tmp/ciclomastro-cli-test-XXXXXX";
    const int fd = mkstemp(name);
    std::size_t written = 0;
    // write may take only part of the content, so it goes on from where the last call stopped.
    while (written < content.size()) {
        const ssize_t count = write(fd, content.data() + written, content.size() - written);
        if (count <= 0)
            break;
        written += static_cast<std::size_t>(count);
    }
    close(fd);
    return name;
}

std::string ReadWhole(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

int StatusOf(int status)
{
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

TCliRun RunCli(const std::vector<std::string>& arguments, const std::string& input)
{
    const std::string in = TempFile(input);
    const std::string out = TempFile("");
    const std::string err = TempFile("");
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(open(in.c_str(), O_RDONLY), STDIN_FILENO);
        dup2(open(out.c_str(), O_WRONLY), STDOUT_FILENO);
        dup2(open(err.c_str(), O_WRONLY), STDERR_FILENO);
        Exec(arguments);
    }
    int status = 0;
    // Waiting comes before reading, so the files hold all that the child wrote.
    waitpid(pid, &status, 0);
    TCliRun run;
    run.Status = StatusOf(status);
    run.Output = ReadWhole(out);
    run.Error = ReadWhole(err);
    for (const std::string& path : {in, out, err})
        std::remove(path.c_str());
    return run;
}

TCliSession::TCliSession(const std::vector<std::string>& arguments)
{
    int toChild[2];
    int fromChild[2];
    if (pipe(toChild) != 0 || pipe(fromChild) != 0)
        return;
    pid_ = fork();
    if (pid_ == 0) {
        dup2(toChild[0], STDIN_FILENO);
        dup2(fromChild[1], STDOUT_FILENO);
        // The child must also drop its copy of toChild[1]; while that stayed open, it would never
        // see the end of its own input.
        for (const int fd : {toChild[0], toChild[1], fromChild[0], fromChild[1]})
            close(fd);
        Exec(arguments);
    }
    close(toChild[0]);
    // With the parent's copy of the write end closed, read can report the end of output once the
    // child is gone.
    close(fromChild[1]);
    input_ = toChild[1];
    output_ = fromChild[0];
}

TCliSession::~TCliSession()
{
    Finish();
    if (output_ >= 0)
        close(output_);
}

void TCliSession::Write(const std::string& text)
{
    if (input_ >= 0 && write(input_, text.data(), text.size()) < 0)
        std::perror("write");
}

// A block may hold more than was asked for; the rest waits in pending_. With "a\nb" pending and
// "\n" as terminator, it returns "a\n" and keeps "b".
std::string TCliSession::ReadUntil(const std::string& terminator)
{
    for (;;) {
        const std::size_t found = pending_.find(terminator);
        if (found != std::string::npos) {
            std::string text = pending_.substr(0, found + terminator.size());
            pending_.erase(0, found + terminator.size());
            return text;
        }
        char block[65536];
        const ssize_t count = read(output_, block, sizeof block);
        // At the end of output or on an error, whatever is left is returned without its
        // terminator, possibly as an empty string.
        if (count <= 0)
            return std::exchange(pending_, {});
        pending_.append(block, static_cast<std::size_t>(count));
    }
}

void TCliSession::SkipLines(int count)
{
    for (int line = 0; line < count; ++line)
        ReadUntil("\n");
}

// Needs the child still running, so call it before Finish; it gives -1 when the VmHWM field cannot
// be found.
long TCliSession::PeakKilobytes() const
{
    std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
    std::string field;
    while (status >> field) {
        long kilobytes = 0;
        if (field == "VmHWM:" && status >> kilobytes)
            return kilobytes;
    }
    return -1;
}

// Closing the input first lets a program that reads to the end of its input stop. A second call,
// such as the destructor's, finds pid_ reset and returns -1 without waiting.
int TCliSession::Finish()
{
    if (input_ >= 0) {
        close(input_);
        input_ = -1;
    }
    if (pid_ <= 0)
        return -1;
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    return StatusOf(status);
}
