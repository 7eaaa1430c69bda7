#include <QApplication>

#include "window/Unit1.h"
#include "window/italian_translation.h"
#include "window/program_icon.h"

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    application.setWindowIcon(ProgramIcon());
    InstallItalianTranslation(application);

    TForm1 form;
    Form1 = &form;
    form.show();
    const int status = application.exec();
    Form1 = nullptr;
    return status;
}
