// Keyvella's one window, `WindowKeyboard`: building it with its bottom row of controls, keeping
// its height in step with the key set and the symbol panel (it grows and shrinks upward), the
// icon canvases, the key font, help and the About box.
#pragma once

#include <string>

// Distances of the bottom-row controls and the symbol panel above the window's bottom edge.
constexpr int SymbolPanelOffset = 97;
constexpr int OnTopOffset = 20;
constexpr int TypeInLabelOffset = 18;
constexpr int BottomRowOffset = 22;

// Inner width of the window; it never changes.
constexpr int KeyboardWindowWidth = 457;

// The window's texts.
constexpr char KeyboardWindowTitle[] = "Keyvella";
constexpr char MoreText[] = "more";
constexpr char LessText[] = "less";

// Builds the window hidden, both pop-up menus, the key font, the notification-area icon, the
// bottom row, the first key set (chosen by `KeySetNumber`), the symbol panel, the icons and the
// shortcuts, then shows the window unless `NoShow` is set (or there is no notification area to
// come back from). Returns 1, or 0 when the window cannot be made (nothing else is built then).
int OpenKeyboardWindow();

// Applies `WindowHeight`: sets the client height, keeping the bottom edge where it is, and moves
// the symbol panel and the bottom row; the key buttons stay.
void RelayoutWindow();

// Sets the key area's height for a key set; the window follows, the symbol panel keeps its state.
void SetKeyAreaHeight(int height);

// Shows the symbol panel when it is hidden and hides it when shown ("more"/"less").
void ToggleSymbolPanel();

// Paints `image` on one of the two icon canvases over the button-face colour.
void DrawCanvasIcon(int canvas, int image);

// Registers the key font's file for this process alone. Returns the font's family name, or ""
// when it cannot be registered (the key font is then made by name and the system substitutes).
std::string LoadEmbeddedFont(const std::string& path);

// Opens the help file "keyvella.chm" beside the program; without one (missing, empty or a
// folder) only the help icon's tooltip changes to "no helpfile available"; one that no program
// of the desktop opens is told once with HelpNotOpenedText, naming it.
void OpenHelpFile();

// Shows the About box.
void ShowAbout();

// The help icon's tooltip when no help file is there.
constexpr char NoHelpFileText[] = "no helpfile available";
// Told when no program of the desktop can open the help file.
constexpr char HelpNotOpenedText[] = "The help file could not be opened: no program on this desktop opens it. The file is:";
// Told when no program of the desktop can open the maker's web page.
constexpr char AddressNotOpenedText[] = "The web page could not be opened: no program on this desktop opens it. The address is:";
