// The numbered windows and timers of Florivane2, and the controls of the About window.
#pragma once

// ---- Windows ----
constexpr int WindowMain = 0;
constexpr int WindowAbout = 1;
constexpr int WindowImperialSize = 2;
constexpr int WindowFahrenheit = 3;
constexpr int WindowDeletesLog = 4;
constexpr int WindowExportList = 5;
constexpr int WindowExtract = 6;
constexpr int WindowFreeTextOptions = 7;
constexpr int WindowImportList = 8;
constexpr int WindowImportData = 9;
constexpr int WindowSplash = 11;
constexpr int WindowNotePopup = 13;
constexpr int WindowConfigOptions = 15;
constexpr int WindowFindPlant = 17;
constexpr int WindowSelectColour = 24;
constexpr int WindowRequesterHost = 27;  // the invisible owner of a file requester
constexpr int WindowCompactDatabase = 30;

// ---- Timers ----
constexpr int TimerSplash = 111;

// ---- Window 1: About ----
constexpr int ControlAboutMainFile = 478;
constexpr int ControlAboutLibrary1 = 479;
constexpr int ControlAboutLibrary2 = 480;
constexpr int ControlAboutLibrary3 = 481;
constexpr int ControlAboutWebSite = 488;
constexpr int ControlAboutTaglink = 489;
constexpr int ControlAboutClose = 490;
