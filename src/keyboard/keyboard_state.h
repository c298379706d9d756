// The one state record of Keyvella, `KeyboardState`, and the fixed facts of the system it runs
// on. Filled by the start-up and the command line, read and written by the window, the key sets
// and the typing.
#pragma once

#include <string>

// A rectangle of the desktop in pixels (right and bottom exclusive, as the system reports them).
struct ScreenRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// All state of the keyboard program: empty and zero at load.
struct KeyboardStateRecord {
    std::string TargetTitle;   // target-window title from the command line; empty when none
    int NoShow = 0;            // 1: the window stays hidden at start ("/noshow")
    int KeySetNumber = 0;      // the number given with "keyset="; 0 when none
    int WindowHeight = 0;      // client height of the window: the key area + 25, + 100 with the symbol panel
    int KeyAreaHeight = 0;     // height of the current key set's key area: 99, 126 or 151
    int KeySize = 0;           // width and height of every key button
    int CurrentKeySetItem = 0; // menu event (7 to 18) of the key set shown
    ScreenRect WorkArea;       // the desktop work area, read once when the window is placed
    int PopupOffsetX = 0;      // how far left of the key-set icon its menu opens
    int PopupOffsetY = 0;      // how far above the key-set icon its menu opens
};

extern KeyboardStateRecord KeyboardState;

// The system version code that the key size and the key-set menu's offsets compare against. This
// desktop is a current one (the equivalent of code 110): keys are 25 pixels, the offsets large.
constexpr int OsVersionCode = 110;

// The code that placing and snapping the window compare against. The newer systems' rules take 4
// pixels off for an invisible border around the frame; a window manager's frame here is all
// visible, so the rules without that border apply and the window ends flush with the work area.
constexpr int FrameVersionCode = 60;

// Start values of the window's heights.
constexpr int StartWindowHeight = 124;
constexpr int StartKeyAreaHeight = 99;

// Resets the record to its load state (all empty and zero).
void ResetKeyboardState();
