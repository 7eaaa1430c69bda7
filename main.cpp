#include <QApplication>
#include <QIcon>

#include "window/Unit1.h"

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    application.setWindowIcon(QIcon(":/MAINICON"));

    TForm1 form;
    Form1 = &form;
    form.show();
    const int status = application.exec();
    Form1 = nullptr;
    return status;
}
