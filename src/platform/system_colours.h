// The system colours the program paints with. A fixed palette, the same on every desktop, so
// the program looks alike and tests alike everywhere. Colours are COLORREF values 0x00BBGGRR.
#pragma once

namespace platform {

// System colour indexes (the classic numbering).
constexpr int ColourScrollBar = 0;
constexpr int ColourBackground = 1;
constexpr int ColourActiveCaption = 2;
constexpr int ColourInactiveCaption = 3;
constexpr int ColourMenu = 4;
constexpr int ColourWindow = 5;
constexpr int ColourWindowFrame = 6;
constexpr int ColourMenuText = 7;
constexpr int ColourWindowText = 8;
constexpr int ColourCaptionText = 9;
constexpr int ColourActiveBorder = 10;
constexpr int ColourInactiveBorder = 11;
constexpr int ColourAppWorkspace = 12;
constexpr int ColourHighlight = 13;
constexpr int ColourHighlightText = 14;
constexpr int ColourBtnFace = 15;
constexpr int ColourBtnShadow = 16;
constexpr int ColourGrayText = 17;
constexpr int ColourBtnText = 18;
constexpr int ColourInactiveCaptionText = 19;
constexpr int ColourBtnHighlight = 20;
constexpr int Colour3DDkShadow = 21;
constexpr int Colour3DLight = 22;
constexpr int ColourInfoText = 23;
constexpr int ColourInfoBk = 24;
constexpr int ColourHotLight = 26;
constexpr int ColourGradientActiveCaption = 27;
constexpr int ColourGradientInactiveCaption = 28;
constexpr int ColourMenuHilight = 29;
constexpr int ColourMenuBar = 30;

// The colour of system colour `index` as 0x00BBGGRR (button face 240,240,240; button shadow
// 160,160,160; dark 3D shadow 105,105,105; button text black; inactive caption gradient
// 215,228,242; …). Returns -1 for an index that names no system colour (25 and beyond 30).
int SystemColour(int index);

// Whether visual styles are active: always 1 here (the program draws its styled look).
int IsThemeActive();

}  // namespace platform
