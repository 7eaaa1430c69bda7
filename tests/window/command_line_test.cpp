#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QtTest>

#include <memory>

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
        int Status;
        QString Output;
        QString Error;
    };
    static Run RunProgram(const QStringList& arguments, bool withoutDesktop = false)
    {
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        if (withoutDesktop) {
            for (const char* variable : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
                environment.remove(variable);
        } else {
            environment.insert("QT_QPA_PLATFORM", "offscreen");
        }
        program.setProcessEnvironment(environment);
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
        QTest::newRow("none") << QStringList{} << false << 0 << ""
                              << "";
        QTest::newRow("one text") << QStringList{"(1 2)(2 3)"} << false << 0 << "(1 2)(2 3)"
                                  << "";
        QTest::newRow("a text that looks like an option, after --")
            << QStringList{"--", "-x"} << false << 0 << "-x"
            << "";
        QTest::newRow("two texts") << QStringList{"(1 2)", "(2 3)"} << true << 2 << ""
                                   << "ciclomastro: un solo TESTO, tra virgolette (vedi --help)\n";
        QTest::newRow("unknown option") << QStringList{"--dettagli"} << true << 2 << ""
                                        << "ciclomastro: Unknown option 'dettagli'. (vedi --help)\n";
    }
    void readsTheArguments()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, exits);
        const TWindowCommandLine commandLine = ReadWindowCommandLine(QStringList{"ciclomastro"} + arguments);
        QCOMPARE(commandLine.Exit, exits);
        QTEST(commandLine.ExitStatus, "status");
        QTEST(commandLine.Text, "text");
        QCOMPARE(commandLine.Output, "");
        QTEST(commandLine.Error, "error");
    }

    // The window opened with a text shows what typing it shows.
    void opensWithTheTextAnalysed()
    {
        TForm1 opened;
        opened.EditPermutazione->setText(ReadWindowCommandLine({"ciclomastro", "(1 2)(2 3)"}).Text);
        TForm1 typed;
        QTest::keyClicks(typed.EditPermutazione, "(1 2)(2 3)");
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

    // Help and version from the real program, also after one of Qt's own
    // options, which QApplication must have taken out first.
    void programAnswersHelpAndVersion_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("withoutDesktop");
        QTest::addColumn<QString>("output");
        QTest::newRow("--version") << QStringList{"--version"} << false << "ciclomastro 1.9b\n";
        QTest::newRow("-v after -platform")
            << QStringList{"-platform", "offscreen", "-v"} << false << "ciclomastro 1.9b\n";
        QTest::newRow("--help") << QStringList{"--help"} << false << "[TESTO]";
        QTest::newRow("-h after -style") << QStringList{"-style", "fusion", "-h"} << false << "[TESTO]";
        // Asked in a terminal with no desktop, as over ssh.
        QTest::newRow("--help without a desktop") << QStringList{"--help"} << true << "[TESTO]";
        QTest::newRow("-v without a desktop") << QStringList{"-v"} << true << "ciclomastro 1.9b\n";
    }
    void programAnswersHelpAndVersion()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, withoutDesktop);
        QFETCH(QString, output);
        const Run run = RunProgram(arguments, withoutDesktop);
        QCOMPARE(run.Status, 0);
        QVERIFY2(run.Output.contains(output), qPrintable(run.Output));
    }

    void programRefusesAUsageError()
    {
        const Run run = RunProgram({"(1 2)", "(2 3)"});
        QCOMPARE(run.Status, 2);
        QCOMPARE(run.Output, "");
        // Qt may warn before it, about the environment.
        QVERIFY2(run.Error.endsWith("\nciclomastro: un solo TESTO, tra virgolette (vedi --help)\n") ||
                     run.Error == "ciclomastro: un solo TESTO, tra virgolette (vedi --help)\n",
                 qPrintable(run.Error));
    }
};

QTEST_MAIN(CommandLineTest)
#include "command_line_test.moc"
