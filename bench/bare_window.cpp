// The baseline for start-up time and memory: a bare Qt 6 Widgets window of
// the program's size, with nothing in it.

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle("bare window");
    window.move(218, 73);
    window.resize(542, 419);
    window.show();
    return application.exec();
}
