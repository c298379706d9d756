// The reference for start-up: a bare Qt Widgets window of the main window's size, shown at once.
// Usage: bench_bare_window
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle("Bare window");
    window.resize(1000, 700);
    window.show();
    return application.exec();
}
