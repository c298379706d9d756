// The numbered objects of finding and selecting plants: the controls of the find-plant window
// (window 17, WindowFindPlant) and of the free-text options window (window 7,
// WindowFreeTextOptions). The windows themselves are numbered in frame/window_numbers.h, the
// results panel's controls (355, 397 to 399) in mainwindow/mainwindow_numbers.h and the menu
// events in frame/menu_numbers.h.
#pragma once

// ---- Window 17: find plant ----
constexpr int ControlFindRecord = 416;
constexpr int ControlFindPrev = 417;
constexpr int ControlFindNext = 418;
constexpr int ControlFindClose = 419;
constexpr int ControlFindSynonyms = 420;
constexpr int ControlFindBotanical = 421;
constexpr int ControlFindCommon = 422;
constexpr int ControlFindEither = 423;
constexpr int ControlFindStartingWith = 424;
constexpr int ControlFindAnywhere = 425;
constexpr int ControlFindWholeName = 426;
constexpr int ControlFindText = 427;

// ---- Window 7: free-text search options ----
constexpr int ControlFreeTextText = 439;
constexpr int ControlFreeTextAllWords = 440;
constexpr int ControlFreeTextAnyWord = 441;
constexpr int ControlFreeTextDescription = 442;
constexpr int ControlFreeTextCultivation = 443;
constexpr int ControlFreeTextPropagation = 444;
constexpr int ControlFreeTextDesignUse = 445;
constexpr int ControlFreeTextOtherNotes = 446;
constexpr int ControlFreeTextHint = 447;
constexpr int ControlFreeTextClear = 449;
constexpr int ControlFreeTextCancel = 450;
constexpr int ControlFreeTextOK = 451;
constexpr int ControlFreeTextFrame = 452;
