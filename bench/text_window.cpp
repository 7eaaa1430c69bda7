// The fair baseline for start-up time and memory: a Qt 6 Widgets window of
// the program's size with one label and one line edit holding text, so
// that, like the program, it loads the system's font list and a font before
// it can show itself.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle("text window");
    window.move(218, 73);
    window.resize(542, 419);
    auto* label = new QLabel("Permutazione sorgente", &window);
    label->move(15, 69);
    auto* edit = new QLineEdit("(1 2)(2 3)", &window);
    edit->setGeometry(18, 99, 255, 28);
    window.show();
    return application.exec();
}
