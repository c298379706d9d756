// Typing one character through XTest, borrowing a spare keycode for characters outside the layout.
#include "platform/x11_typing.h"

#include "platform/x11_display.h"

#include <X11/XKBlib.h>
#include <X11/extensions/XTest.h>

#include <chrono>
#include <thread>
#include <vector>

namespace platform {

namespace {

// True when the server offers XTest.
bool HasXTest(Display* display)
{
    int eventBase = 0;
    int errorBase = 0;
    int major = 0;
    int minor = 0;
    return XTestQueryExtension(display, &eventBase, &errorBase, &major, &minor);
}

// A keycode that carries `keysym` at its first level (no Shift) in the first group; 0 when none.
KeyCode KeycodeWithoutShift(Display* display, KeySym keysym)
{
    const KeyCode keycode = XKeysymToKeycode(display, keysym);
    if (keycode != 0 && XkbKeycodeToKeysym(display, keycode, 0, 0) == keysym)
        return keycode;
    return 0;
}

// The highest keycode whose keysyms are all empty; 0 when every keycode has a meaning.
KeyCode SpareKeycode(Display* display)
{
    int minKeycode = 0;
    int maxKeycode = 0;
    XDisplayKeycodes(display, &minKeycode, &maxKeycode);
    int perKeycode = 0;
    KeySym* map = XGetKeyboardMapping(display, static_cast<KeyCode>(minKeycode),
                                      maxKeycode - minKeycode + 1, &perKeycode);
    if (!map)
        return 0;
    KeyCode spare = 0;
    for (int keycode = maxKeycode; keycode >= minKeycode && spare == 0; --keycode) {
        bool empty = true;
        for (int level = 0; level < perKeycode; ++level) {
            if (map[(keycode - minKeycode) * perKeycode + level] != NoSymbol)
                empty = false;
        }
        if (empty)
            spare = static_cast<KeyCode>(keycode);
    }
    XFree(map);
    return spare;
}

// Sends a press and a release of `keycode` and waits until the server has them.
void PressAndRelease(Display* display, KeyCode keycode)
{
    XTestFakeKeyEvent(display, keycode, True, CurrentTime);
    XTestFakeKeyEvent(display, keycode, False, CurrentTime);
    XSync(display, False);
}

}  // namespace

// Latin-1 printable characters are their own keysyms; the rest use the Unicode keysym range.
unsigned long KeysymForCodePoint(unsigned codePoint)
{
    if ((codePoint >= 0x20 && codePoint <= 0x7E) || (codePoint >= 0xA0 && codePoint <= 0xFF))
        return codePoint;
    if (codePoint < 0x100 || (codePoint >= 0xD800 && codePoint <= 0xDFFF) || codePoint > 0x10FFFF)
        return 0;
    return 0x01000000UL | codePoint;
}

// Uses the layout's own key when it types the character without Shift, else borrows a spare key
// for the time the receiving program needs to read it, then gives the spare key back.
int TypeCodePoint(unsigned codePoint)
{
    Display* display = X11Display();
    const KeySym keysym = KeysymForCodePoint(codePoint);
    if (!display || keysym == 0 || !HasXTest(display))
        return 0;
    const KeyCode own = KeycodeWithoutShift(display, keysym);
    if (own != 0) {
        PressAndRelease(display, own);
        return 1;
    }
    const KeyCode spare = SpareKeycode(display);
    if (spare == 0)
        return 0;
    int perKeycode = 0;
    KeySym* old = XGetKeyboardMapping(display, spare, 1, &perKeycode);
    if (!old || perKeycode < 1) {
        if (old)
            XFree(old);
        return 0;
    }
    std::vector<KeySym> saved(old, old + perKeycode);
    XFree(old);
    std::vector<KeySym> borrowed(perKeycode, NoSymbol);
    borrowed[0] = keysym;
    if (perKeycode > 1)
        borrowed[1] = keysym;  // so that a held Shift types the same character
    XChangeKeyboardMapping(display, spare, perKeycode, borrowed.data(), 1);
    XSync(display, False);
    PressAndRelease(display, spare);
    std::this_thread::sleep_for(std::chrono::milliseconds(BorrowedKeyHoldMilliseconds));
    XChangeKeyboardMapping(display, spare, perKeycode, saved.data(), 1);
    XSync(display, False);
    return 1;
}

}  // namespace platform
