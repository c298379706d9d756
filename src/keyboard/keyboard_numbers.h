// Numbered objects and menu events of Keyvella: its one window, the notification-area icon,
// the two pop-up menus, the key font, the pictures and the controls, with the keyboard shortcuts'
// events. One place for every number the keyboard program uses.
#pragma once

// Windows.
constexpr int WindowKeyboard = 0;

// Pop-up menus.
constexpr int MenuTray = 0;
constexpr int MenuKeySets = 1;

// Notification-area icon.
constexpr int TrayIconKeyboard = 1;

// Fonts.
constexpr int FontKeys = 0;

// Pictures.
constexpr int ImageRefresh = 0;
constexpr int ImageKeySetIcon = 1;
constexpr int ImageHelpIcon = 2;
constexpr int ImageTrayIcon = 3;
constexpr int ImageKeySetIconHot = 11;
constexpr int ImageHelpIconHot = 12;

// Controls: the keys of the current key set take 1 to 114 (their slot numbers), the symbol keys
// 115 to 171; the rest of the window's controls follow.
constexpr int ControlFirstKey = 1;
constexpr int ControlLastKey = 114;
constexpr int ControlFirstSymbolKey = 115;
constexpr int ControlLastSymbolKey = 171;
constexpr int ControlLastCharacterKey = 255;  // every control up to this number types its caption
constexpr int ControlSymbolPanel = 1000;
constexpr int ControlOnTop = 1001;
constexpr int ControlTypeInLabel = 1002;
constexpr int ControlTarget = 1003;
constexpr int ControlRefreshTargets = 1004;
constexpr int ControlMoreLess = 1006;
constexpr int ControlHelpIcon = 1007;
constexpr int ControlKeySetIcon = 1008;

// Menu events (menu items and keyboard shortcuts share one numbering).
constexpr int MenuTrayQuit = 0;
constexpr int MenuTrayClose = 1;
constexpr int MenuTrayShow = 2;
constexpr int MenuMoreLess = 3;
constexpr int MenuTrayAbout = 4;
constexpr int MenuTrayVisitWebsite = 5;
constexpr int MenuChangeKeySet = 6;
constexpr int MenuFirstKeySet = 7;   // the key-set items take 7 to 18
constexpr int MenuLastKeySet = 18;
