// Creation of the application object, shared by every part of the runtime.
#include "runtime/application.h"

#include "runtime/fonts.h"
#include "runtime/graphics_objects.h"
#include "runtime/internal.h"

#include <QApplication>
#include <QProxyStyle>
#include <QStyleFactory>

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

}  // namespace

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
