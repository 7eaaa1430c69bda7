#include <QApplication>
#include <QLineEdit>

#include "window/Unit1.h"
#include "window/command_line.h"
#include "window/italian_translation.h"
#include "window/program_icon.h"

int main(int argc, char* argv[])
{
    // Read before Qt starts, which needs a display: help, version and usage
    // errors are answered from any terminal.
    const WindowCommandLine commandLine = ReadWindowCommandLine(ProgramArguments(argc, argv));
    if (commandLine.Exit)
        return PrintCommandLineAnswer(commandLine);

    UseItalianDates();
    int qtArgumentCount = commandLine.QtArgumentCount;
    QApplication application(qtArgumentCount, argv);
    application.setWindowIcon(ProgramIcon());
    InstallItalianTranslation(application);
    UseItalianLocale();

    TForm1 form;
    Form1 = &form;
    form.EditPermutazione->setText(commandLine.Text);  // one run, as if typed; none when empty
    form.show();
    const int status = application.exec();
    Form1 = nullptr;
    return status;
}
