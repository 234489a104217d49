// Reference window for the start-up benchmark: the main window's first-run
// content size, with 60 push buttons, and nothing else.
#include <QApplication>
#include <QPushButton>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral(" "));
    window.setGeometry(220, 100, 171, 249);
    for (int i = 0; i < 60; ++i) {
        auto* button = new QPushButton(QString::number(i), &window);
        button->setGeometry(4 + (i % 6) * 27, 4 + (i / 6) * 24, 26, 22);
    }
    window.show();
    return QApplication::exec();
}
