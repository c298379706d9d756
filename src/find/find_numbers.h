// The numbered objects of finding and selecting plants: the find-plant window (window 17) and the
// free-text options window (window 7) with their controls. The results panel's controls (355,
// 397 to 399) are in mainwindow/mainwindow_numbers.h and the menu events in frame/menu_numbers.h.
#pragma once

// ---- Windows ----
constexpr int WindowFreeTextOptions = 7;
constexpr int WindowFindPlant = 17;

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
