/*
 * Checks how the window's arguments are turned into a text to open with, an answer to print or a
 * usage error. Most cases are table rows passed straight to the reader, which returns its result
 * as plain values. One test compares a form given the text at once with a form typed into, and the
 * last starts the built program and looks at its exit status and both output streams. The
 * in-process rows cover the reading rules in detail; the process rows cover what reaches the
 * terminal, with and without a desktop.
 */
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QtTest>

#include <memory>

#include "version.h"
#include "window/Unit1.h"
#include "window/command_line.h"

// The window's command line: read in-process, and through the real program
// for what main() does with it.
class CommandLineTest : public QObject {
    Q_OBJECT

private:
    // Runs the built program with arguments on the offscreen platform, or
    // as from a terminal with no desktop at all; its exit status, standard
    // output and standard error.
    struct Run {
        // The exit code, or -1 where QProcess reports a crash, so that a crash is not taken for a
        // status such as 0 or 2.
        int Status;
        QString Output;
        QString Error;
    };
    static Run RunProgram(const QStringList& arguments, bool withoutDesktop = false)
    {
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        if (withoutDesktop) {
            // QT_QPA_PLATFORM goes too: if the test itself runs with it set to offscreen, the
            // program would inherit it and start without needing a display.
            for (const char* variable : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
                environment.remove(variable);
        } else {
            environment.insert("QT_QPA_PLATFORM", "offscreen");
        }
        program.setProcessEnvironment(environment);
        // The arguments go to the program as a list, with no shell between, so "(1 2)" arrives as
        // one argument without quoting.
        program.start(CICLOMASTRO_PROGRAM, arguments);
        if (!program.waitForFinished(60000))
            program.kill();
        return {program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1,
                QString::fromUtf8(program.readAllStandardOutput()),
                QString::fromUtf8(program.readAllStandardError())};
    }

private slots:
    void readsTheArguments_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("exits");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("error");
        // On a usage error the expected count is 0, not even the program's name.
        QTest::addColumn<int>("forQt");  // arguments QApplication is given, the program's name first
        QTest::newRow("none") << QStringList{} << false << 0 << ""
                              << "" << 1;
        // An ordinary text is counted along with the program's name, hence 2.
        QTest::newRow("one text") << QStringList{"(1 2)(2 3)"} << false << 0 << "(1 2)(2 3)"
                                  << "" << 2;
        // What follows -- is the text even with a leading dash. The count stops before the --,
        // leaving just the program's name.
        QTest::newRow("a text that looks like an option, after --")
            << QStringList{"--", "-x"} << false << 0 << "-x"
            << "" << 1;
        // Without the --, -reverse is read as Qt's option, as the row with Qt's options around the
        // text shows. A count of 1 keeps QApplication from seeing it and acting on it.
        QTest::newRow("one of Qt's options after --, a text kept from Qt")
            << QStringList{"--", "-reverse"} << false << 0 << "-reverse"
            << "" << 1;
        QTest::newRow("a lone dash is a text") << QStringList{"-"} << false << 0 << "-"
                                               << "" << 2;
        // Six arguments and the program's name make 7. The values offscreen and fusion must be
        // taken with their options, or they would count as further texts.
        QTest::newRow("Qt's options with their values, around the text")
            << QStringList{"-platform", "offscreen", "(1 2)", "--style", "fusion", "-reverse"} << false << 0
            << "(1 2)"
            << "" << 7;
        // With = the value is part of the same argument, so three arguments and the name make 4.
        QTest::newRow("Qt's options with the value after =")
            << QStringList{"-style=fusion", "--stylesheet=a.qss", "(1 2)"} << false << 0 << "(1 2)"
            << "" << 4;
        QTest::newRow("X11's options")
            << QStringList{"-display", ":0", "-nograb", "-geometry", "+0+0", "(a b)"} << false << 0 << "(a b)"
            << "" << 7;
        QTest::newRow("two texts") << QStringList{"(1 2)", "(2 3)"} << true << 2 << ""
                                   << "ciclomastro: un solo TESTO, tra virgolette (vedi --help)\n"
                                   << 0;
        QTest::newRow("unknown option") << QStringList{"--dettagli"} << true << 2 << ""
                                        << "ciclomastro: opzione sconosciuta: --dettagli (vedi --help)\n"
                                        << 0;
        // The text before the bad option is dropped: a usage error leaves Text empty.
        QTest::newRow("unknown option after a text")
            << QStringList{"(1 2)", "-bogus"} << true << 2 << ""
            << "ciclomastro: opzione sconosciuta: -bogus (vedi --help)\n"
            << 0;
        QTest::newRow("the program's own options take two dashes")
            << QStringList{"-help"} << true << 2 << ""
            << "ciclomastro: opzione sconosciuta: -help (vedi --help)\n"
            << 0;
        QTest::newRow("an option that takes no value, given one")
            << QStringList{"--version=2"} << true << 2 << ""
            << "ciclomastro: opzione sconosciuta: --version=2 (vedi --help)\n"
            << 0;
        // Here -style comes last, with nothing after it to be its value. The message points to
        // --help-all, since plain --help does not list Qt's options.
        QTest::newRow("Qt's option without its value")
            << QStringList{"(1 2)", "-style"} << true << 2 << ""
            << "ciclomastro: manca il valore di -style (vedi --help-all)\n"
            << 0;
        QTest::newRow("a usage error before --help")
            << QStringList{"--bogus", "--help"} << true << 2 << ""
            << "ciclomastro: opzione sconosciuta: --bogus (vedi --help)\n"
            << 0;
    }
    void readsTheArguments()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, exits);
        // The reader expects the program's name as the first element, as in the argument list of a
        // running program.
        const WindowCommandLine commandLine = ReadWindowCommandLine(QStringList{"ciclomastro"} + arguments);
        QCOMPARE(commandLine.Exit, exits);
        QTEST(commandLine.ExitStatus, "status");
        QTEST(commandLine.Text, "text");
        // Usage errors are reported in Error alone; no row here may put anything in Output.
        QCOMPARE(commandLine.Output, "");
        QTEST(commandLine.Error, "error");
        QTEST(commandLine.QtArgumentCount, "forQt");
    }

    // Help and version are answered whatever else is given; the help is
    // all Italian, and only --help-all lists Qt's options.
    void answersHelpAndVersion_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("starts");
        QTest::addColumn<bool>("listsQtOptions");
        QTest::newRow("--help") << QStringList{"--help"} << "Uso: ciclomastro [OPZIONI] [TESTO]\n" << false;
        QTest::newRow("-h with a text") << QStringList{"(1 2)", "-h"} << "Uso: ciclomastro" << false;
        // Two texts are a usage error by themselves, but not once help is asked for. An unknown
        // option is different: in the table above, --bogus wins over a --help that follows it.
        QTest::newRow("--help with two texts")
            << QStringList{"--help", "(1 2)", "(2 3)"} << "Uso: ciclomastro" << false;
        QTest::newRow("--help-all") << QStringList{"--help-all"} << "Uso: ciclomastro" << true;
        QTest::newRow("--help-all before --help")
            << QStringList{"--help-all", "--help"} << "Uso: ciclomastro" << true;
        QTest::newRow("--version") << QStringList{"--version"} << "ciclomastro " CICLOMASTRO_VERSION "\n"
                                   << false;
        // xcb has to be consumed as the value of --platform for -v to be found after it.
        QTest::newRow("-v after Qt's option")
            << QStringList{"--platform", "xcb", "-v"} << "ciclomastro " CICLOMASTRO_VERSION "\n"
            << false;
    }
    void answersHelpAndVersion()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, starts);
        QFETCH(bool, listsQtOptions);
        const WindowCommandLine commandLine = ReadWindowCommandLine(QStringList{"ciclomastro"} + arguments);
        QVERIFY(commandLine.Exit);
        QCOMPARE(commandLine.ExitStatus, 0);
        QCOMPARE(commandLine.Error, "");
        QVERIFY2(commandLine.Output.startsWith(starts), qPrintable(commandLine.Output));
        // The newlines on both sides make this match the heading only as a whole line of its own.
        QCOMPARE(commandLine.Output.contains("\nOPZIONI DI QT:\n"), listsQtOptions);
        QCOMPARE(commandLine.Output.contains("-platform NOME"), listsQtOptions);
        // Qt's own help is in English: "Usage:", "Options:", "Displays help on
        // commandline options.", ...
        for (const char* english : {"Usage", "Options", "Arguments", "Displays", "help on", "information"})
            QVERIFY2(!commandLine.Output.contains(english), english);
        // At most 79 characters a line, so the help does not wrap in a terminal of 80 columns.
        for (const QString& line : commandLine.Output.split('\n'))
            QVERIFY2(line.size() < 80, qPrintable(line));
    }

    // The window opened with a text shows what typing it shows.
    void opensWithTheTextAnalysed()
    {
        TForm1 opened;
        // The text is set in one go here, while the other form analyses each prefix as it is
        // typed, unfinished cycles included. Both must end in the same state, with nothing left
        // over from the prefixes.
        opened.EditPermutazione->setText(ReadWindowCommandLine({"ciclomastro", "(1 2)(2 3)"}).Text);
        TForm1 typed;
        QTest::keyClicks(typed.EditPermutazione, "(1 2)(2 3)");
        // Each line of steps follows one element through the cycles from right to left. For 3, (2
        // 3) gives 2 and (1 2) then gives 1, so the line ends in 3 1. Together the three lines
        // make (1 2 3), which has order 3 and is even, being a product of two transpositions.
        for (TForm1* form : {&opened, &typed}) {
            QCOMPARE(form->EditPermutazione->text(), "(1 2)(2 3)");
            QCOMPARE(form->EditStato->text(), "Nessun errore");
            QCOMPARE(form->EditPermutazioneCicliDisgiunti->text(), "(1 2 3) ");
            QCOMPARE(form->EditParita->text(), "Pari");
            QCOMPARE(form->EditOrdine->text(), "3");
            QCOMPARE(form->MemoPassaggi->toPlainText(),
                     "1 1   1 2   >  1 2\n2 3   3 3   >  2 3\n3 2   2 1   >  3 1");
        }
    }

    // The real program answers help, version and usage errors without
    // opening the window, also after one of Qt's own options, and in a
    // terminal with no desktop at all, as over ssh.
    void programAnswersWithoutTheWindow_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("withoutDesktop");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("output");  // part of standard output; none when empty
        QTest::addColumn<QString>("error");   // the whole of standard error
        const QString twoTexts = "ciclomastro: un solo TESTO, tra virgolette (vedi --help)\n";
        QTest::newRow("--version") << QStringList{"--version"} << false << 0
                                   << "ciclomastro " CICLOMASTRO_VERSION "\n"
                                   << "";
        QTest::newRow("-v after -platform") << QStringList{"-platform", "offscreen", "-v"} << false << 0
                                            << "ciclomastro " CICLOMASTRO_VERSION "\n"
                                            << "";
        QTest::newRow("--help") << QStringList{"--help"} << false << 0 << "[TESTO]"
                                << "";
        QTest::newRow("-h after -style") << QStringList{"-style", "fusion", "-h"} << false << 0 << "[TESTO]"
                                         << "";
        QTest::newRow("--help-all") << QStringList{"--help-all"} << false << 0 << "OPZIONI DI QT:"
                                    << "";
        QTest::newRow("two texts") << QStringList{"(1 2)", "(2 3)"} << false << 2 << "" << twoTexts;
        // QApplication aborts when it finds no display to connect to, so these rows pass only if
        // the program answers before creating one.
        QTest::newRow("--help without a desktop") << QStringList{"--help"} << true << 0 << "[TESTO]"
                                                  << "";
        QTest::newRow("--help-all without a desktop")
            << QStringList{"--help-all"} << true << 0 << "OPZIONI DI QT:"
            << "";
        QTest::newRow("-v without a desktop")
            << QStringList{"-v"} << true << 0 << "ciclomastro " CICLOMASTRO_VERSION "\n"
            << "";
        QTest::newRow("two texts without a desktop")
            << QStringList{"(1 2)", "(2 3)"} << true << 2 << "" << twoTexts;
        QTest::newRow("unknown option without a desktop")
            << QStringList{"--bogus"} << true << 2 << ""
            << "ciclomastro: opzione sconosciuta: --bogus (vedi --help)\n";
        QTest::newRow("Qt's option without its value, without a desktop")
            << QStringList{"-platform"} << true << 2 << ""
            << "ciclomastro: manca il valore di -platform (vedi --help-all)\n";
    }
    void programAnswersWithoutTheWindow()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, withoutDesktop);
        QFETCH(QString, output);
        const Run run = RunProgram(arguments, withoutDesktop);
        QTEST(run.Status, "status");
        // An empty expectation needs its own comparison, because every string contains the empty
        // string and the check below would accept any output.
        if (output.isEmpty())
            QCOMPARE(run.Output, "");
        else
            QVERIFY2(run.Output.contains(output), qPrintable(run.Output));
        // Standard error is compared whole, so a stray warning from Qt fails the row as well.
        QTEST(run.Error, "error");
    }
};

// Creates the QApplication that the forms built in this process need.
QTEST_MAIN(CommandLineTest)
#include "command_line_test.moc"
