#pragma once

#include <QString>
#include <QStringList>

// The window's own command line: [-h|--help] [-v|--version] [TESTO]. Qt's
// options (-platform, -style, ...) are not among the arguments: QApplication
// takes them out first.
struct TWindowCommandLine {
    QString Text;  // what the input field starts with; empty without TESTO
    // Set when the program is to end at once with this status: after
    // --help or --version, printed to standard output, or a usage error,
    // one line for standard error.
    bool Exit = false;
    int ExitStatus = 0;
    QString Output;
    QString Error;
};

// Reads arguments as QCoreApplication::arguments() gives them (the first
// names the program). A second TESTO, an unknown option or a missing value
// is a usage error, with status 2 as for ciclomastro-cli.
TWindowCommandLine ReadWindowCommandLine(const QStringList& arguments);

// True when argv asks for --help or --version (or -h, -v), which need no
// desktop: the program then starts Qt on its minimal platform, unless told
// otherwise, so that it answers from a terminal with no display too.
bool AsksForHelpOrVersion(int argc, char* argv[]);

// Prints what ReadWindowCommandLine asked to print and gives its exit status.
int PrintCommandLineAnswer(const TWindowCommandLine& commandLine);
