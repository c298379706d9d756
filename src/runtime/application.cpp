// Creation of the application object, shared by every part of the runtime.
#include "runtime/application.h"

#include <QApplication>
#include <QStyleFactory>

namespace runtime {

int EnsureApplication(int argc, char** argv)
{
    if (QApplication::instance())
        return 1;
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
        QApplication::setStyle(style);
    return 1;
}

}  // namespace runtime
