// Creation of the application object, shared by every part of the runtime.
#include "runtime/application.h"

#include "runtime/fonts.h"
#include "runtime/graphics_objects.h"
#include "runtime/internal.h"

#include "platform/end_signals.h"
#include "platform/x11_windows.h"

#include <QApplication>
#include <QProxyStyle>
#include <QSocketNotifier>
#include <QStyleFactory>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace runtime {

namespace {

// The classic "Windows" style with the measures of the classic desktop the layouts assume.
class RuntimeStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        if (metric == PM_ScrollBarExtent)
            return 17;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

// Ends the program with exit code 1 and a message on the error output when its windows are to
// go to an X display (no other platform is asked for, and no Wayland session is there instead)
// and no X display can be reached. Qt itself would abort.
void RequireReachableDisplay(const char* programName)
{
    const QByteArray requested = qgetenv("QT_QPA_PLATFORM");
    const bool wantsX =
        requested.startsWith("xcb") || (requested.isEmpty() && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"));
    if (!wantsX || platform::CanOpenX11Display())
        return;
    const QByteArray display = qgetenv("DISPLAY");
    const std::string name = programName && *programName ? std::filesystem::path(programName).filename().string()
                                                         : std::string("program");
    const std::string which = display.isEmpty() ? "(DISPLAY is not set)" : "\"" + display.toStdString() + "\"";
    std::fprintf(stderr, "%s: cannot open the X display %s: the program needs a desktop session to show its windows\n",
                 name.c_str(), which.c_str());
    std::fflush(stderr);
    std::exit(1);
}

}  // namespace

int OnEndRequest(void (*handler)())
{
    EnsureApplication();
    const int fd = platform::WatchEndSignals();
    if (fd < 0 || !handler)
        return 0;
    static QSocketNotifier* notifier = nullptr;
    delete notifier;
    notifier = new QSocketNotifier(fd, QSocketNotifier::Read);
    QObject::connect(notifier, &QSocketNotifier::activated, [fd, handler]() {
        if (platform::TakeEndSignals(fd) > 0)
            handler();
    });
    return 1;
}

int EnsureApplication(int argc, char** argv)
{
    if (QApplication::instance()) {
        InstallInputFilter();
        InstallCanvasSurfaces();
        return 1;
    }
    // Pixel geometry is exact: one layout pixel is one screen pixel on every desktop.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    static int storedArgc = 1;
    static char defaultName[] = "florivane";
    static char* defaultArgv[] = {defaultName, nullptr};
    RequireReachableDisplay(argc > 0 && argv ? argv[0] : nullptr);
    if (argc > 0 && argv) {
        storedArgc = argc;
        new QApplication(storedArgc, argv);
    } else {
        new QApplication(storedArgc, defaultArgv);
    }
    if (QStyle* style = QStyleFactory::create("Windows"))
        QApplication::setStyle(new RuntimeStyle(style));
    QApplication::setQuitOnLastWindowClosed(false);
    // Controls without a font of their own use the classic dialog font: Tahoma at 8 points.
    QFont dialogFont(QString::fromStdString(ResolveFontFace("Tahoma")));
    dialogFont.setPixelSize(PointsToPixels(8));
    QApplication::setFont(dialogFont);
    InstallInputFilter();
    InstallCanvasSurfaces();
    return 1;
}

}  // namespace runtime
