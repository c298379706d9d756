// Test window for the keyboard's end-to-end run.
// Usage: keyvella_target <window title> <output file>
// Shows a window titled <window title> with one text field that has the focus. On SIGUSR1 it
// writes the field's text (UTF-8) to <output file>; on SIGTERM, or when the window is closed, it
// writes it and ends.
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QSaveFile>
#include <QSocketNotifier>
#include <QVBoxLayout>
#include <QWidget>

#include <csignal>
#include <cstdio>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int signalPipe[2] = {-1, -1};

void ForwardSignal(int signal)
{
    const char code = static_cast<char>(signal);
    [[maybe_unused]] const ssize_t written = write(signalPipe[1], &code, 1);
}

// Writes the text through a temporary file, so a reader never sees half of it.
void WriteText(const QString& path, const QString& text)
{
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(text.toUtf8());
        file.commit();
    }
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: keyvella_target <window title> <output file>\n");
        return 2;
    }
    QApplication app(argc, argv);
    const QString title = QString::fromUtf8(argv[1]);
    const QString output = QString::fromUtf8(argv[2]);

    QWidget window;
    window.setWindowTitle(title);
    auto* layout = new QVBoxLayout(&window);
    auto* field = new QLineEdit(&window);
    field->setObjectName("field");
    layout->addWidget(field);
    window.resize(360, 80);

    if (socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0)
        return 1;
    QSocketNotifier notifier(signalPipe[0], QSocketNotifier::Read);
    QObject::connect(&notifier, &QSocketNotifier::activated, [&] {
        char code = 0;
        if (read(signalPipe[0], &code, 1) != 1)
            return;
        WriteText(output, field->text());
        if (code == SIGTERM)
            app.quit();
    });
    std::signal(SIGUSR1, ForwardSignal);
    std::signal(SIGTERM, ForwardSignal);
    QObject::connect(&app, &QApplication::aboutToQuit, [&] { WriteText(output, field->text()); });

    window.show();
    field->setFocus();
    return app.exec();
}
