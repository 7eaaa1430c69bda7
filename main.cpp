#include <QApplication>
#include <QLineEdit>

#include "window/Unit1.h"
#include "window/command_line.h"
#include "window/italian_translation.h"
#include "window/program_icon.h"

int main(int argc, char* argv[])
{
    if (AsksForHelpOrVersion(argc, argv) && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "minimal");
    QApplication application(argc, argv);
    application.setWindowIcon(ProgramIcon());
    InstallItalianTranslation(application);

    const TWindowCommandLine commandLine = ReadWindowCommandLine(QApplication::arguments());
    if (commandLine.Exit)
        return PrintCommandLineAnswer(commandLine);

    TForm1 form;
    Form1 = &form;
    form.EditPermutazione->setText(commandLine.Text);  // one run, as if typed; none when empty
    form.show();
    const int status = application.exec();
    Form1 = nullptr;
    return status;
}
