// Florivane2: hands over to the start-up, which never returns.
#include "app/startup.h"
#include "runtime/application.h"

int main(int argc, char** argv)
{
    runtime::EnsureApplication(argc, argv);
    RunMainProgram();
}
