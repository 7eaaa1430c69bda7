/*
 * Sorts the command line into the program's own options, Qt's options and at most one text, and
 * turns help, version and usage errors into an answer the caller prints before ending. The option
 * tables serve twice: matching compares arguments with them, and the help text is built from them.
 * Reading goes left to right and refuses at the first bad option, while help and version are only
 * noted and answered after the loop, so a usage error found on the way wins over them. Otherwise
 * the result carries the text and the number of leading arguments meant for QApplication.
 */
#include "window/command_line.h"

#include <cstdio>
#include <initializer_list>

#include "version.h"

namespace {

// Description gives this status to the user as a figure in its text, so the two must change
// together.
constexpr int UsageError = 2;

// An option of the program's own, or one of those QApplication takes out
// of the arguments for itself (Qt 6), with the "-" or "--" it is written
// with left out.
struct Option {
    std::initializer_list<const char*> Names;
    const char* Value;    // what follows the option in the help; null when it takes none
    const char* Meaning;  // for the help
    // Qt's -style, -stylesheet and -qmljsdebugger take the value after "="
    // too.
    bool ValueAfterEquals = false;
};

const Option Help{{"h", "help"}, nullptr, "mostra questo aiuto ed esce"};
const Option HelpAll{{"help-all"}, nullptr, "come --help, con in piu' le opzioni di Qt"};
const Option Version{{"v", "version"}, nullptr, "mostra la versione ed esce"};

// Value also steers the reading, not just the help: where it is set, the next argument is skipped.
// With a null Value for "platform", the "offscreen" of "-platform offscreen" would be taken for
// TESTO.
const Option QtOptions[] = {
    {{"platform"}, "NOME[:OPZIONI]", "la piattaforma: xcb, wayland, offscreen, ..."},
    {{"platformpluginpath"}, "CARTELLA", "dove cercare i plugin delle piattaforme"},
    {{"platformtheme"}, "TEMA", "il tema della piattaforma"},
    {{"plugin"}, "PLUGIN", "un plugin in piu' da caricare (ripetibile)"},
    {{"style"}, "STILE", "lo stile dei controlli; anche -style=STILE", true},
    {{"stylesheet"}, "FILE", "un foglio di stile; anche -stylesheet=FILE", true},
    {{"qwindowgeometry"}, "GEOMETRIA", "posto e misure della finestra, come 640x480+0+0"},
    {{"qwindowicon"}, "ICONA", "l'icona delle finestre"},
    {{"qwindowtitle"}, "TITOLO", "il titolo della finestra principale"},
    {{"reverse"}, nullptr, "dispone i controlli da destra a sinistra"},
    {{"session"}, "SESSIONE", "riprende una sessione salvata dal desktop"},
    {{"widgetcount"}, nullptr, "all'uscita conta i controlli rimasti"},
    {{"qmljsdebugger"}, "VALORE", "il debugger QML/JS: port:1234[,block]", true},
    {{"display"}, "SCHERMO", "X11: il server X, come :0"},
    {{"geometry"}, "GEOMETRIA", "X11: come -qwindowgeometry"},
    {{"title"}, "TITOLO", "X11: come -qwindowtitle"},
    {{"icon"}, "ICONA", "X11: come -qwindowicon"},
    {{"name"}, "NOME", "X11: il nome per il gestore delle finestre"},
    {{"visual"}, "ID", "X11: il visual da usare"},
    {{"nograb"}, nullptr, "X11: non cattura mai mouse e tastiera"},
    {{"dograb"}, nullptr, "X11: cattura mouse e tastiera sotto un debugger"},
};

const char* const Description =
    "Studia le permutazioni scritte in notazione ciclica. Senza TESTO la finestra si\n"
    "apre vuota; con TESTO si apre con TESTO nel campo della permutazione sorgente,\n"
    "gia' analizzato. Esce con 2 per un errore d'uso. Per la riga di comando senza\n"
    "finestra: ciclomastro-cli.\n";

// Whether an argument names an option: the program's own as "-h" or
// "--help", Qt's with one dash or two, as Qt reads them.
bool Names(const Option& option, const QString& argument, bool qtOption)
{
    for (const char* name : option.Names) {
        // For the program's own options "h" becomes "-h" and "help" becomes "--help", so "-help"
        // matches nothing and ends as an unknown option. For Qt's, "style" becomes "-style" here
        // and "--style" in the test below.
        const QString dashes = QString(qtOption || qstrlen(name) == 1 ? "-" : "--") + name;
        if (argument == dashes || (qtOption && argument == "-" + dashes))
            return true;
    }
    return false;
}

// The part of an argument such as "-style=fusion" after "=", when it names
// the option so.
bool NamesWithValue(const Option& option, const QString& argument)
{
    if (!option.ValueAfterEquals)
        return false;
    // The "=" is part of the prefix, which keeps "-stylesheet=a.qss" from matching "style".
    // "-style=" with nothing after it still counts as carrying its value.
    const QString name = QString("-") + *option.Names.begin() + "=";
    return argument.startsWith(name) || argument.startsWith("-" + name);
}

// One line of help: the option's names and value, then what it does, in a
// column of its own.
QString HelpLine(const QString& names, const char* meaning)
{
    // The longest entry fills the column exactly: 19 characters of option, a space and 8 of value
    // make 28. A longer one would not be cut, but would push its meaning out of line.
    constexpr int NamesWidth = 28;  // -platformpluginpath CARTELLA
    return "  " + names.leftJustified(NamesWidth) + " " + meaning + "\n";
}

QString OptionNames(const Option& option, bool qtOption)
{
    QStringList names;
    for (const char* name : option.Names)
        names << (qtOption || qstrlen(name) == 1 ? "-" : "--") + QString(name);
    QString text = names.join(", ");
    if (option.Value != nullptr)
        text += QString(" ") + option.Value;
    return text;
}

QString HelpText(bool withQtOptions)
{
    QString text = "Uso: ciclomastro [OPZIONI] [TESTO]\n\n";
    text += Description;
    text += "\nARGOMENTI:\n";
    text += HelpLine("TESTO", "la permutazione da studiare, tra virgolette:");
    // The empty name leaves the first column blank, so this continues the meaning of the line
    // above.
    text += HelpLine("", "\"(1 2)(2 3)\"; dopo -- anche se comincia con -");
    text += "\nOPZIONI:\n";
    for (const Option* option : {&Help, &HelpAll, &Version})
        text += HelpLine(OptionNames(*option, false), option->Meaning);
    if (withQtOptions) {
        text += "\nOPZIONI DI QT:\n";
        for (const Option& option : QtOptions)
            text += HelpLine(OptionNames(option, true), option.Meaning);
    }
    return text + "\nGuida completa: man ciclomastro\n";
}

// QtArgumentCount keeps its default of 0 here: the program is to end without handing anything to
// QApplication.
WindowCommandLine Exit(int status, const QString& output, const QString& error)
{
    WindowCommandLine answer;
    answer.Exit = true;
    answer.ExitStatus = status;
    answer.Output = output;
    answer.Error = error;
    return answer;
}

WindowCommandLine Refuse(const QString& reason, const char* helpOption = "--help")
{
    return Exit(UsageError, {}, "ciclomastro: " + reason + " (vedi " + helpOption + ")\n");
}

}  // namespace

WindowCommandLine ReadWindowCommandLine(const QStringList& arguments)
{
    bool help = false, helpAll = false, version = false;
    QStringList texts;
    int qtArgumentCount = static_cast<int>(arguments.size());
    for (int i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == "--") {
            // With "ciclomastro -style fusion -- -x" the "--" is at index 3, so Qt is given the
            // first 3 arguments and "-x" becomes the text.
            qtArgumentCount = i;
            texts += arguments.mid(i + 1);
            break;
        }
        // A lone "-" is a text, and so is an empty argument, since it does not start with a dash.
        if (!argument.startsWith('-') || argument == "-") {
            texts << argument;
            continue;
        }
        if (Names(Help, argument, false)) {
            help = true;
            continue;
        }
        if (Names(HelpAll, argument, false)) {
            helpAll = true;
            continue;
        }
        if (Names(Version, argument, false)) {
            version = true;
            continue;
        }
        // The search does not stop at a match, which is harmless while no two entries of the table
        // share a name.
        const Option* qtOption = nullptr;
        for (const Option& option : QtOptions)
            if (Names(option, argument, true) || NamesWithValue(option, argument))
                qtOption = &option;
        if (qtOption == nullptr)
            return Refuse("opzione sconosciuta: " + argument);
        // The value is skipped whatever it looks like: in "-title --help" the second argument is
        // the title and no help is shown. Stepping over it also keeps it from being counted as a
        // text.
        if (qtOption->Value != nullptr && !NamesWithValue(*qtOption, argument)) {
            if (i + 1 == arguments.size())
                return Refuse("manca il valore di " + argument, "--help-all");
            ++i;  // the value, left to Qt with its option
        }
    }

    // --help-all wins over --help, and both over --version. The count of texts is checked only
    // after these, so "--help a b" still prints the help.
    if (helpAll || help)
        return Exit(0, HelpText(helpAll), {});
    if (version)
        return Exit(0, "ciclomastro " CICLOMASTRO_VERSION "\n", {});
    // Several texts are refused rather than joined: "(1 2)" and "(2 3)" given as two arguments are
    // an error.
    if (texts.size() > 1)
        return Refuse("un solo TESTO, tra virgolette");
    WindowCommandLine answer;
    answer.QtArgumentCount = qtArgumentCount;
    if (!texts.isEmpty())
        answer.Text = texts.front();
    return answer;
}

QStringList ProgramArguments(int argc, char* argv[])
{
    // The program's name stays at index 0, so indexes here match those of argv and QtArgumentCount
    // can serve as a shortened argc.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

int PrintCommandLineAnswer(const WindowCommandLine& commandLine)
{
    // Both strings are written whatever the outcome, as an empty one prints nothing. The temporary
    // byte array lives until fputs returns, which keeps its constData() valid.
    std::fputs(commandLine.Output.toLocal8Bit().constData(), stdout);
    std::fputs(commandLine.Error.toLocal8Bit().constData(), stderr);
    std::fflush(stdout);
    return commandLine.ExitStatus;
}
