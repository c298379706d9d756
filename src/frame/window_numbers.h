// The frame's own numbered windows and timers, and the controls of its windows: About, the
// open-database dialog, the options window and the compaction window. Each subsystem numbers its
// own windows in its <folder>/<folder>_numbers.h.
#pragma once

// ---- Windows ----
constexpr int WindowMain = 0;
constexpr int WindowAbout = 1;
constexpr int WindowSplash = 11;
constexpr int WindowOpenDatabase = 14;
constexpr int WindowConfigOptions = 15;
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

// ---- Window 14: the open-database dialog ----
constexpr int ControlOpenDbInfo = 477;
// The four file lines share their numbers with the About window's (the two are never open at once).
constexpr int ControlDbFileMain = ControlAboutMainFile;
constexpr int ControlDbFileLib1 = ControlAboutLibrary1;
constexpr int ControlDbFileLib2 = ControlAboutLibrary2;
constexpr int ControlDbFileLib3 = ControlAboutLibrary3;
constexpr int ControlOpenDbPath = 482;
constexpr int ControlOpenDbBrowse = 483;
constexpr int ControlOpenDbCancel = 484;
constexpr int ControlOpenDbOk = 485;
constexpr int ControlOpenDbAlsoLibraries = 486;
constexpr int ControlOpenDbImage = 487;

// ---- Window 15: the options window (566 is not used) ----
constexpr int ControlConfigLanguage = 556;
constexpr int ControlConfigDefaultTab = 557;
constexpr int ControlConfigStartTab = 558;
constexpr int ControlConfigBackColour = 559;
constexpr int ControlConfigSmallScreen = 560;
constexpr int ControlConfigAllowDup = 561;
constexpr int ControlConfigFahrenheit = 562;
constexpr int ControlConfigImperial = 563;
constexpr int ControlConfigConvShow = 564;
constexpr int ControlConfigConvTips = 565;
constexpr int ControlConfigPortable = 567;
constexpr int ControlConfigToolbar = 568;
constexpr int ControlConfigStatusbar = 569;
constexpr int ControlConfigMenuPanel = 570;
constexpr int ControlConfigSkipSplash = 571;
constexpr int ControlConfigSmallThumbs = 572;
constexpr int ControlConfigClosePics = 573;
constexpr int ControlConfigShow1stPic = 574;
constexpr int ControlConfigFitPics = 575;
constexpr int ControlConfigOK = 576;
constexpr int ControlConfigApply = 577;
constexpr int ControlConfigCancel = 578;
constexpr int ControlConfigHelp = 579;
constexpr int ControlConfigTemplateSpot = 580;
constexpr int ControlConfigResizeQuality = 581;
constexpr int ControlConfigResizeHeight = 582;
constexpr int ControlConfigResizeWidth = 583;
constexpr int ControlConfigMaxHeight = 584;
constexpr int ControlConfigMaxWidth = 585;
constexpr int ControlConfigMaxFileSize = 586;
constexpr int ControlConfigSettingsFile = 587;

// ---- Window 30: compacting the databases ----
constexpr int ControlCompactClose = 723;
constexpr int ControlCompactNow = 724;
constexpr int ControlCompactFrame = 725;
constexpr int ControlCompactFilesTitle = 726;
constexpr int ControlCompactMainFile = 727;
constexpr int ControlCompactMainStatus = 728;
constexpr int ControlCompactLib1File = 729;
constexpr int ControlCompactLib2File = 730;
constexpr int ControlCompactLib3File = 731;
constexpr int ControlCompactLib1Status = 732;
constexpr int ControlCompactLib2Status = 733;
constexpr int ControlCompactLib3Status = 734;
