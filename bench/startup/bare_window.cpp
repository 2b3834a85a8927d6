// The yardsticks: an empty Qt window of the panel's size and, with the argument "text", the same
// window showing one line of text, which brings up the font system that any panel text needs.

#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <cstring>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle("Mirelkan");
    window.setFixedSize(837, 320);
    if (argc > 1 && std::strcmp(argv[1], "text") == 0) new QLabel("FM 105.0", &window);
    window.show();
    return QApplication::exec();
}
