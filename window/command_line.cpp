#include "window/command_line.h"

#include <QCommandLineParser>
#include <cstdio>
#include <cstring>

#include "version.h"

namespace {

constexpr int UsageError = 2;

TWindowCommandLine Exit(int status, const QString& output, const QString& error)
{
    TWindowCommandLine answer;
    answer.Exit = true;
    answer.ExitStatus = status;
    answer.Output = output;
    answer.Error = error;
    return answer;
}

}  // namespace

TWindowCommandLine ReadWindowCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Studia le permutazioni scritte in notazione ciclica. Senza TESTO la finestra si apre vuota; "
        "con TESTO si apre con TESTO nel campo della permutazione sorgente, gia' analizzato. "
        "Per la riga di comando senza finestra: ciclomastro-cli.");
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.addPositionalArgument("TESTO", "la permutazione da studiare, tra virgolette: \"(1 2)(2 3)\"",
                                 "[TESTO]");

    // parse(), not process(): process() would print and end the program
    // itself, out of the caller's and the tests' reach.
    if (!parser.parse(arguments))
        return Exit(UsageError, {}, "ciclomastro: " + parser.errorText() + " (vedi --help)\n");
    if (parser.isSet(help))
        return Exit(0, parser.helpText(), {});
    if (parser.isSet(version))
        return Exit(0, "ciclomastro " CICLOMASTRO_VERSION "\n", {});
    const QStringList texts = parser.positionalArguments();
    if (texts.size() > 1)
        return Exit(UsageError, {}, "ciclomastro: un solo TESTO, tra virgolette (vedi --help)\n");
    TWindowCommandLine answer;
    if (!texts.isEmpty())
        answer.Text = texts.front();
    return answer;
}

bool AsksForHelpOrVersion(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--") == 0)
            return false;  // what follows is TESTO
        for (const char* option : {"-h", "--help", "-v", "--version"})
            if (std::strcmp(argv[i], option) == 0)
                return true;
    }
    return false;
}

int PrintCommandLineAnswer(const TWindowCommandLine& commandLine)
{
    std::fputs(commandLine.Output.toLocal8Bit().constData(), stdout);
    std::fputs(commandLine.Error.toLocal8Bit().constData(), stderr);
    std::fflush(stdout);
    return commandLine.ExitStatus;
}
