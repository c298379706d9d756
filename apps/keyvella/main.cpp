// Keyvella, the companion keyboard of special characters: hands over to its start-up.
#include "keyboard/keyboard_main.h"

int main(int argc, char** argv)
{
    return KeyvellaMain(argc, argv);
}
