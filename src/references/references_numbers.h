// The numbered objects of the references: the panel's title in window 0, the reference editor
// (window 25) and the plant chooser (window 26). The panel's container and close icon are numbered
// with the main window's panes (mainwindow/mainwindow_numbers.h).
#pragma once

// ---- Windows ----
constexpr int WindowEditReference = 25;
constexpr int WindowSelectPlant = 26;

// ---- Window 0: the references panel ----
constexpr int ControlReferencesList = 401;
constexpr int ControlReferencesTitle = 402;

// ---- Window 25: the reference editor ----
constexpr int ControlRefCancel = 404;
constexpr int ControlRefSave = 405;
constexpr int ControlRefBrowse = 406;
constexpr int ControlRefType = 407;
constexpr int ControlRefTarget = 408;
constexpr int ControlRefComment = 409;
constexpr int ControlRefPlantName = 410;

// ---- Window 26: the plant chooser ----
constexpr int ControlRefTargetLetters = 411;
constexpr int ControlRefTargetPlants = 412;
constexpr int ControlRefTargetChosen = 413;
constexpr int ControlRefTargetCancel = 414;
constexpr int ControlRefTargetOK = 415;
