// The toolkit's floor for start-up: an empty Qt Widgets window of the program's size.

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Leeres Fenster"));
    window.resize(622, 444);
    window.show();
    return QApplication::exec();
}
