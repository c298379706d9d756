// The one state record of the keyboard program.
#include "keyboard/keyboard_state.h"

KeyboardStateRecord KeyboardState;

// Puts every field back to empty and zero.
void ResetKeyboardState()
{
    KeyboardState = KeyboardStateRecord();
}
