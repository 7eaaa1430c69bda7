#pragma once

#include <QString>
#include <QStringList>

// The window's own command line: [opzioni di Qt] [-h|--help|--help-all]
// [-v|--version] [--] [TESTO]. It is read before Qt starts, so that help,
// version and every usage error are answered without a display; Qt's own
// options (-platform, -style, ...) are recognised, with their values, and
// left to QApplication.
struct WindowCommandLine {
    QString Text;  // what the input field starts with; empty without TESTO
    // How many arguments, from the first (the program's name), QApplication
    // is given: all of them, or those before a "--", after which a text
    // that looks like one of Qt's options is a text all the same.
    int QtArgumentCount = 0;
    // Set when the program is to end at once with this status: after
    // --help, --help-all or --version, printed to standard output, or a
    // usage error, one line for standard error.
    bool Exit = false;
    int ExitStatus = 0;
    QString Output;
    QString Error;
};

// Reads the arguments as main() receives them, the first naming the
// program. A second TESTO, an unknown option or an option without its value
// is a usage error, with status 2 as for ciclomastro-cli and an Italian
// message.
WindowCommandLine ReadWindowCommandLine(const QStringList& arguments);

// main()'s arguments as text, decoded as Qt decodes them; needs no
// QCoreApplication.
QStringList ProgramArguments(int argc, char* argv[]);

// Prints what ReadWindowCommandLine asked to print and gives its exit status.
int PrintCommandLineAnswer(const WindowCommandLine& commandLine);
