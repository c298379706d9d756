// The button panel at the left edge of the main window: twelve picture buttons in the order of
// settings group `MenuButtons`, the collapse strip, the expand strip, the logo and the version
// text; and the faces of the record-set toggles All, Selected and Listed.
#pragma once

#include <array>
#include <string>

// The slot (1 to 12, from the top) of each button, in the order of the keys of group
// `MenuButtons` (FindPlant, AddPlant, Edit, Delete, AddToList, AddPicture, References,
// PlantList, ManagePictures, SlideShow, Help, Exit).
using MenuButtonSlots = std::array<int, 12>;

// The control of each button, in the same key order.
extern const std::array<int, 12> MenuButtonControls;

// The default slots 1 to 12.
MenuButtonSlots DefaultMenuButtonSlots();

// Reads the slots from the settings file with their defaults; all defaults when the file does
// not open or when the values read are not exactly 1 to 12 each once.
MenuButtonSlots ReadMenuButtonSlots();

// `slots` when they are exactly 1 to 12 each once, else the default slots.
MenuButtonSlots CheckMenuButtonSlots(const MenuButtonSlots& slots);

// The y of a button in slot `slot` inside the panel: slot x 39 - 23.
int MenuButtonY(int slot);

// Builds container 1 at (0, ToolBarHeight), 80 wide and `height` high, with the collapse strip
// 21, the edge strip 22, the twelve buttons 9 to 20 with their faces, the logo 24 and the version
// text 25; `colour` (the button face colour) fills the strips. Hides logo and text when fewer
// than 90 pixels remain below the lowest button.
void BuildMenuButtonPanel(int height, int colour);

// Hides (1) or shows (0) the logo and the version text as the room below the lowest button of
// a panel of `height` pixels allows: hidden when fewer than 90 pixels remain.
int PanelLogoHidden(int height);

// A new 70 x 20 image: the normal face of a record-set toggle showing `text`. Returns its
// number, or -1 when it could not be made.
int MakeScopeButtonImage(const std::string& text);

// A new 70 x 20 image: the pressed face of a record-set toggle showing `text`. Returns its
// number, or -1 when it could not be made.
int MakeToggleImage(const std::string& text);
