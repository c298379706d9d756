// The controls of the gallery: their numbers, kinds and the geometry asked for each.
#pragma once

#include <vector>

namespace gallery {

constexpr int WindowGallery = 0;
constexpr int MenuGallery = 0;
constexpr int PopupGallery = 1;
constexpr int ToolBarGallery = 11;
constexpr int StatusBarGallery = 12;

// Menu events.
constexpr int MenuReport = 1;
constexpr int MenuMessage = 2;
constexpr int MenuQuit = 3;
constexpr int MenuToolOne = 4;
constexpr int MenuToolTwo = 5;
constexpr int MenuPasteShortcut = 6;
constexpr int MenuMaximise = 7;
constexpr int MenuRestore = 8;

// Controls the end-to-end test drives.
constexpr int ControlPressButton = 10;
constexpr int ControlNameField = 11;
constexpr int ControlMessageButton = 12;
constexpr int ControlCheck14 = 14;
constexpr int ControlSpin = 17;

// Images the gallery makes for its image controls and buttons.
constexpr int ImageSwatch = 1;
constexpr int ImageSwatchPressed = 2;
constexpr int ImageToolRed = 3;
constexpr int ImageToolBlue = 4;

// One control as it was asked for.
struct GalleryControl {
    int number;
    int kind;
    int x, y, w, h;
};

// Makes the gallery's window content and returns what was asked.
std::vector<GalleryControl> BuildGallery();

}  // namespace gallery
