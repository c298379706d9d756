// Every control of window 0 that the builder makes, with its kind, the control it lies in and
// its creation geometry, as the main window's control tables give them for a window of the
// default size (994 x 656, bars at 710, 390 and 556). The button panel and the work area start
// below the toolbar and reach down to the status bar, so what hangs from the bottom of that area
// is written from its bottom edge (Bottom - n). The build ends with the first layout, so a value
// that the layout sets is Any here; the layout tests check those against the layout's own rules.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "database/database_connections.h"
#include "frame/language_table.h"
#include "frame/menu_numbers.h"
#include "frame/open_main_database.h"
#include "frame/program_state.h"
#include "frame/settings_keys.h"
#include "frame/startup_steps.h"
#include "mainwindow/main_window.h"
#include "mainwindow/main_window_state.h"
#include "mainwindow/mainwindow_numbers.h"
#include "runtime/application.h"
#include "runtime/controls.h"
#include "runtime/menus.h"
#include "runtime/statusbar.h"
#include "runtime/toolbar.h"
#include "runtime/windows.h"
#include "support/main_window_startup.h"

namespace {

using namespace runtime;

// Marks a value that Check passes over. The skip is done in Check, before Expected is called:
// Expected has no case for Any and would hand INT_MIN back as if it were a real coordinate. In a
// row that is Any in all four places, the control's existence, kind, window and parent are still
// compared.
constexpr int Any = INT_MIN;   // a value the tables leave to the layouts
// Stands in the parent column for a control that lies in no other control, and is compared
// directly with what ControlParent returns. In these tables only controls 1 and 3 have it; the
// rest hang below one of those two, directly or through further parents.
constexpr int InWindow = -1;   // the window's own area
// One step above Any, so the two marks stay apart, and far below any real coordinate. Expected
// recognises it by equality alone, so it must stand by itself in a row: Top + 5 would be taken as
// a plain number, and Top - 1 would be Any. The tables use it as the y of controls 1 and 3.
constexpr int Top = INT_MIN + 1;   // the toolbar's height: the top of the area between the bars
// A base large enough that Bottom - n stays recognisable after the subtraction. 1 << 24 is
// 16777216, so Bottom - 82 is 16777134, still far above the half mark of 8388608 that Expected
// tests, while plain values such as 710 lie far below it. A new offset has to stay small against
// that half, and plain pixel values must stay under it.
constexpr int Bottom = 1 << 24;    // the height of the area between toolbar and status bar

// One expected control. The rows are filled by position with braces, so the order of the fields is
// part of the format: number, kind, parent, then x, y, width, height. Swapping two int fields here
// would still compile and would silently change the meaning of every row below.
struct ControlRow {
    int control;
    int kind;
    // The number of the containing control, or InWindow. It may name a control whose own row comes
    // later, as row 0 does with parent 3, because Check runs on the finished window and looks each
    // control up by number.
    int parent;
    // The position counts from the parent's corner, not the window's: the list panel 358 stands at
    // 0, 0 although its parent, control 2, starts at x 716. Each of the four may be Any by itself,
    // so a row can fix its width and leave its place open. Top and Bottom - n are turned into
    // pixels by Expected.
    int x, y, w, h;
};

// Controls 0 to 25 of the frame and the button panel, and the three view containers.
const std::vector<ControlRow> kFrame = {
    {0, KindContainer, 3, 0, Any, 710, Any},
    {1, KindContainer, InWindow, 0, Top, 80, Bottom},
    {2, KindContainer, 3, 716, 0, 194, Any},
    {3, KindScrollArea, InWindow, 80, Top, 914, Bottom},
    {4, KindScrollArea, 3, 0, 396, 710, Any},
    {5, KindCanvas, 3, 0, 390, 710, 6},
    {6, KindCanvas, 3, 0, Any, 710, 6},
    {7, KindCanvas, 3, 710, 0, 6, Any},
    {8, KindCanvas, 3, 0, 2, 710, 25},
    {12, KindImageButton, 1, 3, 16, 74, 36},
    {9, KindImageButton, 1, 3, 55, 74, 36},
    {10, KindImageButton, 1, 3, 94, 74, 36},
    {11, KindImageButton, 1, 3, 133, 74, 36},
    {13, KindImageButton, 1, 3, 172, 74, 36},
    {14, KindImageButton, 1, 3, 211, 74, 36},
    {15, KindImageButton, 1, 3, 250, 74, 36},
    {16, KindImageButton, 1, 3, 289, 74, 36},
    {17, KindImageButton, 1, 3, 328, 74, 36},
    {18, KindImageButton, 1, 3, 367, 74, 36},
    {19, KindImageButton, 1, 3, 406, 74, 36},
    {20, KindImageButton, 1, 3, 445, 74, 36},
    {21, KindCanvas, 1, 0, 0, 80, 16},
    {22, KindCanvas, 1, 0, 20, 3, Bottom - 16},
    {24, KindImage, 1, 5, Bottom - 82, 64, 64},
    {25, KindText, 1, 2, Bottom - 16, 74, 12},
    {35, KindContainer, 3, 0, 27, Any, Any},
    {122, KindContainer, 3, 0, 27, 710, 361},
    {260, KindContainer, 3, 0, 27, 710, 361},
};

// The plant page: the scroll area, its blocks and rows, and the bottom row.
const std::vector<ControlRow> kPlantPage = {
    {54, KindScrollArea, 35, Any, Any, Any, Any},
    {36, KindContainer, 54, 15, Any, Any, Any},
    {37, KindContainer, 54, 15, Any, Any, Any},
    {38, KindContainer, 54, 15, Any, Any, Any},
    {39, KindContainer, 54, 15, Any, Any, Any},
    {42, KindContainer, 54, 15, Any, Any, Any},
    {40, KindContainer, 54, 15, Any, Any, Any},
    {41, KindContainer, 54, 15, Any, Any, Any},
    {55, KindTextField, 36, 5, 5, Any, 25},
    {85, KindText, 36, 5, 30, 140, 16},
    {61, KindEditor, 36, 145, 30, Any, 16},
    {101, KindText, 36, 5, 46, 140, 16},
    {77, KindEditor, 36, 145, 46, Any, 16},
    {89, KindText, 36, 5, 62, 140, 16},
    {63, KindTextField, 36, 145, 62, Any, 16},
    {102, KindText, 37, 5, 3, 140, 16},
    {78, KindTextField, 37, 145, 3, Any, 16},
    {79, KindText, 37, 5, 69, 140, 16},
    {56, KindTextField, 37, 145, 69, Any, 16},
    {99, KindText, 37, 5, Any, 140, 16},
    {75, KindTextField, 37, 145, Any, Any, 16},
    {97, KindText, 37, 5, Any, 140, 16},
    {73, KindTextField, 37, 145, Any, Any, 16},
    {90, KindText, 37, 5, Any, 140, 16},
    {67, KindTextField, 37, 145, Any, Any, 16},
    {92, KindText, 37, 5, Any, 140, 16},
    {69, KindTextField, 37, 145, Any, Any, 16},
    {98, KindText, 37, 5, Any, 140, 16},
    {74, KindTextField, 37, 145, Any, Any, 16},
    {80, KindText, 37, 5, Any, 140, 16},
    {81, KindText, 37, 145, Any, 55, 16},
    {57, KindText, 37, 200, Any, Any, 16},
    {82, KindText, 37, 145, Any, 55, 16},
    {58, KindText, 37, 200, Any, Any, 16},
    {83, KindText, 37, 145, 69, 55, 16},
    {59, KindText, 37, 200, 69, Any, 16},
    {84, KindText, 37, 145, Any, 55, 16},
    {60, KindText, 37, 200, Any, Any, 16},
    {95, KindText, 37, 5, Any, 140, 16},
    {72, KindTextField, 37, 145, Any, Any, 16},
    {100, KindText, 37, 5, Any, 140, 16},
    {76, KindTextField, 37, 145, Any, Any, 16},
    {91, KindText, 37, 5, Any, 140, 16},
    {68, KindTextField, 37, 145, Any, Any, 16},
    {94, KindText, 37, 5, Any, 140, 16},
    {70, KindTextField, 37, 145, Any, Any, 16},
    {87, KindText, 38, 5, 3, Any, 15},
    {62, KindEditor, 38, 5, 18, Any, Any},
    {86, KindText, 39, 5, 3, Any, 15},
    {64, KindEditor, 39, 5, 18, Any, Any},
    {96, KindText, 42, 5, 3, Any, 15},
    {65, KindEditor, 42, 5, 18, Any, Any},
    {88, KindText, 40, 5, 3, Any, 15},
    {66, KindEditor, 40, 5, 18, Any, 50},
    {93, KindText, 41, 5, 3, Any, 15},
    {71, KindEditor, 41, 5, 18, Any, 50},
    {26, KindImageButton, 35, Any, Any, 20, 20},
    {27, KindImageButton, 35, Any, Any, 20, 20},
    {53, KindTextField, 35, Any, Any, 90, 16},
    {28, KindImageButton, 35, Any, Any, 20, 20},
    {29, KindImageButton, 35, Any, Any, 20, 20},
    {30, KindImageButton, 35, Any, Any, 70, 20},
    {31, KindImageButton, 35, Any, Any, 70, 20},
    {32, KindImageButton, 35, Any, Any, 70, 20},
    {33, KindButton, 35, Any, Any, 70, 20},
    {34, KindButton, 35, Any, Any, 70, 20},
    {52, KindImage, 35, Any, Any, 16, 16},
    {43, KindImage, 35, Any, Any, 24, 24},
    {51, KindImage, 35, Any, Any, 24, 24},
    {45, KindImage, 35, Any, Any, 24, 24},
    {47, KindImage, 35, Any, Any, 24, 24},
    {44, KindImage, 35, Any, Any, 24, 24},
    {46, KindImage, 35, Any, Any, 24, 24},
    {48, KindImage, 35, Any, Any, 20, 20},
    {49, KindImage, 35, Any, Any, 20, 20},
    {50, KindImage, 35, Any, Any, 20, 20},
};

// The data view: header, notes box, frames, form rows and bottom row.
const std::vector<ControlRow> kDataView = {
    {209, KindText, 122, 5, 8, 60, 20},
    {182, KindTextField, 122, 65, 5, 640, 23},
    {210, KindText, 122, 5, 28, 60, 40},
    {183, KindTextField, 122, 65, 30, 240, 20},
    {211, KindText, 122, 5, 56, 60, 20},
    {184, KindTextField, 122, 65, 52, 240, 20},
    {212, KindText, 122, 5, 76, 60, 20},
    {185, KindTextField, 122, 65, 74, 170, 20},
    {123, KindComboBox, 122, 65, 74, 170, 20},
    {213, KindText, 122, 5, 105, 60, 30},
    {186, KindTextField, 122, 65, 103, 170, 20},
    {124, KindComboBox, 122, 65, 103, 170, 20},
    {121, KindContainer, 122, 300, 30, 393, 98},
    {187, KindEditor, 121, 0, 0, 393, 78},
    {188, KindEditor, 121, 0, 0, 393, 78},
    {189, KindEditor, 121, 0, 0, 393, 78},
    {190, KindEditor, 121, 0, 0, 393, 78},
    {191, KindEditor, 121, 0, 0, 393, 78},
    {116, KindCanvas, 121, 0, 78, 78, 20},
    {117, KindCanvas, 121, 78, 78, 78, 20},
    {118, KindCanvas, 121, 156, 78, 78, 20},
    {119, KindCanvas, 121, 234, 78, 78, 20},
    {120, KindCanvas, 121, 312, 78, 78, 20},
    {252, KindFrame, 122, Any, Any, 363, 230},
    {253, KindFrame, 122, Any, Any, 328, 190},
    // Labels of the form rows.
    {214, KindText, 122, Any, Any, 80, 16}, {215, KindText, 122, Any, Any, 80, 16},
    {216, KindText, 122, Any, Any, 80, 16}, {217, KindText, 122, Any, Any, 84, 16},
    {218, KindText, 122, Any, Any, 88, 16}, {219, KindText, 122, Any, Any, 84, 16},
    {220, KindText, 122, Any, Any, 84, 16}, {221, KindText, 122, Any, Any, 80, 16},
    {222, KindText, 122, Any, Any, 80, 16}, {230, KindText, 122, Any, Any, 95, 20},
    {231, KindText, 122, Any, Any, 95, 20}, {232, KindText, 122, Any, Any, 95, 20},
    {233, KindText, 122, Any, Any, 95, 20}, {223, KindText, 122, Any, Any, 104, 20},
    {224, KindText, 122, Any, Any, 104, 20}, {227, KindText, 122, Any, Any, 104, 20},
    {228, KindText, 122, Any, Any, 104, 20}, {229, KindText, 122, Any, Any, 104, 20},
    {234, KindText, 122, Any, Any, 84, 16}, {235, KindText, 122, Any, Any, 84, 16},
    {236, KindText, 122, Any, Any, 84, 16}, {237, KindText, 122, Any, Any, 84, 16},
    {238, KindText, 122, Any, Any, 84, 16}, {239, KindText, 122, Any, Any, 84, 16},
    {240, KindText, 122, Any, Any, 84, 16}, {241, KindText, 122, Any, Any, 84, 16},
    {242, KindText, 122, Any, Any, 84, 16}, {243, KindText, 122, Any, Any, 84, 16},
    {244, KindText, 122, Any, Any, 85, 20}, {245, KindText, 122, Any, Any, 85, 20},
    {246, KindText, 122, Any, Any, 115, 20}, {247, KindText, 122, Any, Any, 17, 20},
    {248, KindText, 122, Any, Any, 90, 20}, {249, KindText, 122, Any, Any, 14, 20},
    {250, KindText, 122, Any, Any, 70, 20},
    // Ticks and check boxes.
    {155, KindImage, 122, Any, Any, 14, 14}, {156, KindImage, 122, Any, Any, 14, 14},
    {157, KindImage, 122, Any, Any, 14, 14}, {158, KindImage, 122, Any, Any, 14, 14},
    {159, KindImage, 122, Any, Any, 14, 14}, {160, KindImage, 122, Any, Any, 14, 14},
    {161, KindImage, 122, Any, Any, 14, 14}, {162, KindImage, 122, Any, Any, 14, 14},
    {163, KindImage, 122, Any, Any, 14, 14}, {164, KindImage, 122, Any, Any, 14, 14},
    {165, KindImage, 122, Any, Any, 14, 14}, {166, KindImage, 122, Any, Any, 14, 14},
    {167, KindImage, 122, Any, Any, 14, 14}, {168, KindImage, 122, Any, Any, 14, 14},
    {169, KindImage, 122, Any, Any, 14, 14}, {170, KindImage, 122, Any, Any, 14, 14},
    {171, KindImage, 122, Any, Any, 14, 14}, {172, KindImage, 122, Any, Any, 14, 14},
    {173, KindImage, 122, Any, Any, 14, 14},
    {136, KindCheckBox, 122, Any, Any, 14, 14}, {137, KindCheckBox, 122, Any, Any, 14, 14},
    {138, KindCheckBox, 122, Any, Any, 14, 14}, {139, KindCheckBox, 122, Any, Any, 14, 14},
    {140, KindCheckBox, 122, Any, Any, 14, 14}, {141, KindCheckBox, 122, Any, Any, 14, 14},
    {142, KindCheckBox, 122, Any, Any, 14, 14}, {143, KindCheckBox, 122, Any, Any, 14, 14},
    {144, KindCheckBox, 122, Any, Any, 14, 14}, {145, KindCheckBox, 122, Any, Any, 14, 14},
    {146, KindCheckBox, 122, Any, Any, 14, 14}, {147, KindCheckBox, 122, Any, Any, 14, 14},
    {148, KindCheckBox, 122, Any, Any, 14, 14}, {149, KindCheckBox, 122, Any, Any, 14, 14},
    {150, KindCheckBox, 122, Any, Any, 14, 14}, {151, KindCheckBox, 122, Any, Any, 14, 14},
    {152, KindCheckBox, 122, Any, Any, 14, 14}, {153, KindCheckBox, 122, Any, Any, 14, 14},
    {154, KindCheckBox, 122, Any, Any, 14, 14},
    // Value fields, combos, swatches, pick buttons, size, temperature and zone.
    {198, KindTextField, 122, Any, Any, 130, 20}, {199, KindTextField, 122, Any, Any, 130, 20},
    {200, KindTextField, 122, Any, Any, 130, 20}, {201, KindTextField, 122, Any, Any, 130, 20},
    {192, KindTextField, 122, Any, Any, 130, 20}, {195, KindTextField, 122, Any, Any, 130, 20},
    {196, KindTextField, 122, Any, Any, 130, 20}, {197, KindTextField, 122, Any, Any, 130, 20},
    {202, KindTextField, 122, Any, Any, 105, 20}, {203, KindTextField, 122, Any, Any, 105, 20},
    {208, KindTextField, 122, Any, Any, 120, 20},
    {129, KindComboBox, 122, Any, Any, 130, 20}, {130, KindComboBox, 122, Any, Any, 130, 20},
    {131, KindComboBox, 122, Any, Any, 130, 20}, {132, KindComboBox, 122, Any, Any, 130, 20},
    {125, KindComboBox, 122, Any, Any, 130, 20}, {126, KindComboBox, 122, Any, Any, 130, 20},
    {127, KindComboBox, 122, Any, Any, 130, 20}, {128, KindComboBox, 122, Any, Any, 130, 20},
    {133, KindComboBox, 122, Any, Any, 105, 20}, {134, KindComboBox, 122, Any, Any, 105, 20},
    {135, KindComboBox, 122, Any, Any, 120, 20},
    {174, KindImage, 122, Any, Any, 20, 20}, {175, KindImage, 122, Any, Any, 20, 20},
    {176, KindImage, 122, Any, Any, 20, 20}, {177, KindImage, 122, Any, Any, 20, 20},
    {112, KindImageButton, 122, Any, Any, 16, 16}, {113, KindImageButton, 122, Any, Any, 16, 16},
    {114, KindImageButton, 122, Any, Any, 16, 16}, {115, KindImageButton, 122, Any, Any, 16, 16},
    {193, KindTextField, 122, Any, Any, 55, 20}, {194, KindTextField, 122, Any, Any, 55, 20},
    {225, KindText, 122, Any, Any, 20, 20},
    {204, KindTextField, 122, Any, Any, 60, 20}, {205, KindTextField, 122, Any, Any, 42, 20},
    {179, KindSpin, 122, Any, Any, 17, 20},
    {206, KindTextField, 122, Any, Any, 33, 20}, {207, KindTextField, 122, Any, Any, 33, 20},
    {180, KindSpin, 122, Any, Any, 33, 20}, {181, KindSpin, 122, Any, Any, 33, 20},
    // Bottom row.
    {103, KindImageButton, 122, Any, Any, 22, 22}, {104, KindImageButton, 122, Any, Any, 22, 22},
    {251, KindTextField, 122, Any, Any, 90, 20},
    {105, KindImageButton, 122, Any, Any, 22, 22}, {106, KindImageButton, 122, Any, Any, 22, 22},
    {107, KindImageButton, 122, Any, Any, 70, 20}, {108, KindImageButton, 122, Any, Any, 70, 20},
    {109, KindImageButton, 122, Any, Any, 70, 20},
    {110, KindButton, 122, Any, Any, 70, 20}, {111, KindButton, 122, Any, Any, 70, 20},
    {178, KindImage, 122, Any, Any, 16, 16},
};

// The select plants view.
const std::vector<ControlRow> kSelectView = {
    {310, KindText, 260, Any, Any, 100, 20}, {261, KindTextField, 260, Any, Any, 240, 20},
    {311, KindText, 260, Any, Any, 125, 20}, {262, KindTextField, 260, Any, Any, 220, 20},
    {312, KindText, 260, Any, Any, 125, 20}, {263, KindTextField, 260, Any, Any, 220, 20},
    {313, KindText, 260, Any, Any, 100, 20}, {297, KindComboBox, 260, Any, Any, 240, 20},
    {314, KindText, 260, Any, Any, 100, 20}, {298, KindComboBox, 260, Any, Any, 140, 20},
    {354, KindText, 260, Any, Any, 125, 20}, {268, KindTextField, 260, Any, Any, 220, 20},
    {356, KindFrame, 260, Any, Any, 383, 230}, {357, KindFrame, 260, Any, Any, 303, 230},
    {315, KindText, 260, Any, Any, 80, 16}, {272, KindCheckBox, 260, Any, Any, 14, 14},
    {316, KindText, 260, Any, Any, 80, 16}, {273, KindCheckBox, 260, Any, Any, 14, 14},
    {317, KindText, 260, Any, Any, 80, 16}, {274, KindCheckBox, 260, Any, Any, 14, 14},
    {318, KindText, 260, Any, Any, 84, 16}, {275, KindCheckBox, 260, Any, Any, 14, 14},
    {322, KindText, 260, Any, Any, 80, 16}, {282, KindCheckBox, 260, Any, Any, 14, 14},
    {323, KindText, 260, Any, Any, 80, 16}, {283, KindCheckBox, 260, Any, Any, 14, 14},
    {319, KindText, 260, Any, Any, 70, 16},
    {276, KindCheckBox, 260, Any, Any, 30, 14}, {277, KindCheckBox, 260, Any, Any, 30, 14},
    {320, KindText, 260, Any, Any, 70, 16},
    {278, KindCheckBox, 260, Any, Any, 30, 14}, {279, KindCheckBox, 260, Any, Any, 30, 14},
    {321, KindText, 260, Any, Any, 70, 16},
    {280, KindCheckBox, 260, Any, Any, 30, 14}, {281, KindCheckBox, 260, Any, Any, 30, 14},
    {325, KindText, 260, Any, Any, 40, 14}, {326, KindText, 260, Any, Any, 40, 14},
    {327, KindText, 260, Any, Any, 40, 20}, {328, KindText, 260, Any, Any, 40, 20},
    {264, KindTextField, 260, Any, Any, 40, 20}, {266, KindTextField, 260, Any, Any, 40, 20},
    {265, KindTextField, 260, Any, Any, 40, 20}, {267, KindTextField, 260, Any, Any, 40, 20},
    {333, KindText, 260, Any, Any, 105, 20}, {299, KindComboBox, 260, Any, Any, 116, 20},
    {256, KindImageButton, 260, Any, Any, 16, 16},
    {334, KindText, 260, Any, Any, 105, 20}, {300, KindComboBox, 260, Any, Any, 116, 20},
    {257, KindImageButton, 260, Any, Any, 16, 16},
    {335, KindText, 260, Any, Any, 105, 20}, {301, KindComboBox, 260, Any, Any, 116, 20},
    {258, KindImageButton, 260, Any, Any, 16, 16},
    {336, KindText, 260, Any, Any, 105, 20}, {302, KindComboBox, 260, Any, Any, 116, 20},
    {259, KindImageButton, 260, Any, Any, 16, 16},
    {332, KindText, 260, Any, Any, 100, 20}, {303, KindComboBox, 260, Any, Any, 116, 20},
    {331, KindText, 260, Any, Any, 100, 20}, {305, KindComboBox, 260, Any, Any, 116, 20},
    {330, KindText, 260, Any, Any, 100, 20}, {304, KindComboBox, 260, Any, Any, 116, 20},
    {324, KindText, 260, Any, Any, 100, 20}, {306, KindComboBox, 260, Any, Any, 116, 20},
    {347, KindText, 260, Any, Any, 140, 20}, {307, KindComboBox, 260, Any, Any, 110, 20},
    {348, KindText, 260, Any, Any, 140, 20}, {308, KindComboBox, 260, Any, Any, 110, 20},
    {353, KindText, 260, Any, Any, 120, 20}, {309, KindComboBox, 260, Any, Any, 110, 20},
    {337, KindText, 260, Any, Any, 80, 16}, {284, KindCheckBox, 260, Any, Any, 14, 14},
    {338, KindText, 260, Any, Any, 80, 16}, {285, KindCheckBox, 260, Any, Any, 14, 14},
    {339, KindText, 260, Any, Any, 80, 16}, {286, KindCheckBox, 260, Any, Any, 14, 14},
    {340, KindText, 260, Any, Any, 84, 16}, {287, KindCheckBox, 260, Any, Any, 14, 14},
    {341, KindText, 260, Any, Any, 84, 16}, {288, KindCheckBox, 260, Any, Any, 14, 14},
    {342, KindText, 260, Any, Any, 86, 16}, {289, KindCheckBox, 260, Any, Any, 14, 14},
    {343, KindText, 260, Any, Any, 100, 16}, {290, KindCheckBox, 260, Any, Any, 14, 14},
    {344, KindText, 260, Any, Any, 100, 16}, {291, KindCheckBox, 260, Any, Any, 14, 14},
    {345, KindText, 260, Any, Any, 100, 16}, {292, KindCheckBox, 260, Any, Any, 14, 14},
    {346, KindText, 260, Any, Any, 100, 16}, {293, KindCheckBox, 260, Any, Any, 14, 14},
    {349, KindText, 260, Any, Any, 90, 16}, {270, KindTextField, 260, Any, Any, 37, 20},
    {269, KindSpin, 260, Any, Any, 17, 20}, {350, KindText, 260, Any, Any, 14, 12},
    {351, KindText, 260, Any, Any, 90, 16}, {271, KindSpin, 260, Any, Any, 55, 20},
    {294, KindCheckBox, 260, Any, Any, 190, 15}, {295, KindCheckBox, 260, Any, Any, 190, 15},
    {296, KindCheckBox, 260, Any, Any, 190, 15},
    {254, KindButton, 260, Any, Any, 100, 30}, {255, KindButton, 260, Any, Any, 100, 30},
};

// The plant-list panel of the side panel, as the lists lay it out in a side panel of its least
// width (194, 4 pixels less high than the area between the bars): "manage lists" stands above the
// other two buttons.
const std::vector<ControlRow> kListPanel = {
    {358, KindContainer, 2, 0, 0, 194, Bottom - 4},
    {359, KindCanvas, 358, 178, 0, 14, 14},
    {368, KindCanvas, 358, 0, 0, 27, 32},
    {363, KindText, 358, 32, 16, 160, 18},
    {364, KindText, 358, 32, 16, 160, 18},
    {366, KindMultiColumnList, 358, 2, 36, 189, Bottom - 98},
    {367, KindMultiColumnList, 358, 2, 36, 189, Bottom - 98},
    {365, KindText, 358, 5, Bottom - 62, 100, 16},
    {360, KindButton, 358, 0, Bottom - 46, 96, 20},
    {361, KindButton, 358, 0, Bottom - 26, 96, 20},
    {362, KindButton, 358, 96, Bottom - 26, 96, 20},
};

// Compares one finished main window with the tables. The window is built a single time for the
// whole suite and the tests only read from it, so they can run in any order. A test added here
// that moves, frees or rebuilds controls would change what the tests after it see; it needs a
// fixture of its own. Control flows from SetUpTestSuite, which builds and records the result, to
// Check, which walks a table and lets Expected turn the marks into pixels.
class ControlTableTest : public ::testing::Test {
protected:
    // GoogleTest calls this once before the first test of the suite, not before each test as it
    // does SetUp. It has to be static, since no fixture object exists yet at that time.
    static void SetUpTestSuite()
    {
        // The settings text gives WinMax and no sizes or bar positions, so the window comes up in
        // the default layout that the tables are written for; adding a size here would shift the
        // expected numbers. There is no MenuButtons group either, which leaves the buttons in
        // their default slots. The result is stored and not asserted here, so that each table test
        // can report it with its own message.
        sampleOpen_ = testsupport::BuildMainWindowOnSampleCopy("[Windows]\r\nWinMax = 0\r\n");
    }

    // Static because every test runs on a fresh fixture object, while the build happens once for
    // all of them. Being inline, it needs no definition outside the class. It starts at 0, so
    // Check refuses to go on until a build has returned 1.
    static inline int sampleOpen_ = 0;

    // The value `value` of a row as it stands in a window whose bars are built.
    static int Expected(int value)
    {
        // The bar heights are read from the live window instead of being written into the tables,
        // so the same rows hold whatever height the bars turn out to have.
        const int top = ToolBarHeight(ToolBarMain);
        // The inner height still contains the menu bar, so that is taken off along with the
        // toolbar and the status bar. Positions in the window, however, start below the menu:
        // controls 1 and 3 are expected at the toolbar's height alone. As an example with made-up
        // bars, an inner height of 656 with a menu of 20, a toolbar of 30 and a status bar of 24
        // leaves 582.
        const int between = WindowInnerHeight(WindowMain) - MenuBarHeight(WindowMain) - top -
                            StatusBarHeight(StatusBarMain);
        // The toolbar's height serves as a y here, the first row of pixels below the toolbar.
        if (value == Top)
            return top;
        // Bottom - value recovers the n that the row was written with, and the result lies n
        // pixels above the lower edge. With 582 between the bars, the logo's y of Bottom - 82
        // gives 582 - 82 = 500. Bottom alone has n = 0 and gives the full 582. Any and Top are
        // negative and cannot get in here.
        if (value > Bottom / 2)
            return between - (Bottom - value);
        // A plain number is already in pixels. Any would also fall through to this line unchanged,
        // which is why callers must filter it out first.
        return value;
    }

    // Returns void because the ASSERT macros leave the function with a bare return. They end only
    // this function, not the calling test, so a statement placed after Check in a test would still
    // run after a fatal failure here.
    static void Check(const std::vector<ControlRow>& rows)
    {
        // Without a successful build every row would fail for the same reason; this stops at once
        // with a single message that names the cause.
        ASSERT_EQ(sampleOpen_, 1) << "the sample database of the program folder did not open";
        for (const ControlRow& row : rows) {
            // Adds the control number to each failure reported in this pass of the loop. The
            // comparisons below print only values, and without the number nobody could tell which
            // row of a long table was meant. The trace ends with the pass, so numbers do not pile
            // up.
            SCOPED_TRACE("control " + std::to_string(row.control));
            // Fatal, unlike the comparisons below: a control that does not exist has no kind,
            // parent or size to compare. The rest of the table is then not looked at, so later
            // rows may hold further differences that show up only after this one is solved.
            ASSERT_EQ(IsControl(row.control), 1);
            // From here on the checks are not fatal, so one run lists everything that differs in a
            // row, and the loop goes on to the next control.
            EXPECT_EQ(ControlKind(row.control), row.kind);
            EXPECT_EQ(ControlWindow(row.control), WindowMain);
            // For controls 1 and 3 this compares with InWindow, -1. A control made while the wrong
            // container was open would be caught here even if its coordinates happened to match.
            EXPECT_EQ(ControlParent(row.control), row.parent);
            // Each of the four values is tested against Any separately. The x column holds only
            // plain numbers or Any, so Expected returns it unchanged; the call keeps the four
            // checks alike.
            if (row.x != Any)
                EXPECT_EQ(ControlX(row.control), Expected(row.x));
            // The y column is the one that uses both marks: Top for controls 1 and 3, and Bottom -
            // n for what hangs from the lower edge, such as the version text 25 and the buttons of
            // the list panel.
            if (row.y != Any)
                EXPECT_EQ(ControlY(row.control), Expected(row.y));
            if (row.w != Any)
                EXPECT_EQ(ControlWidth(row.control), Expected(row.w));
            // Heights use Bottom for what stretches with the window. The list 366 starts at y 36
            // with height Bottom - 98, so it ends at Bottom - 62, exactly where the text 365
            // begins.
            if (row.h != Any)
                EXPECT_EQ(ControlHeight(row.control), Expected(row.h));
        }
    }
};

// The button rows step by 39 from y 16 to 445, which is the default order of the twelve slots;
// control 12 comes first, ahead of 9. The bars fit together in the same way: control 5 starts at
// 390 and is 6 high, so the area below it, control 4, starts at 396.
TEST_F(ControlTableTest, FrameAndButtonPanel) { Check(kFrame); }
// Most positions on this page are Any, so the test mainly holds down which block each field
// belongs to. Where the x is fixed, labels start at 5 and are 140 wide, which puts the value
// fields beside them at 145.
TEST_F(ControlTableTest, PlantPage) { Check(kPlantPage); }
// Some rows share a place on purpose: text field 185 and combo box 123 have the same rectangle,
// and the editors 187 to 191 lie on top of one another. Only geometry is compared, not which of
// them is visible. The five canvases below the editors are 78 wide each, at 0, 78, 156, 234 and
// 312.
TEST_F(ControlTableTest, DataView) { Check(kDataView); }
// Every x and y in this table is Any, so only existence, kind, window, parent and size are
// compared. A control that moves within the view does not fail here, but one that changes size
// does.
TEST_F(ControlTableTest, SelectPlantsView) { Check(kSelectView); }
// The lower buttons are 96 wide and stand at 0 and 96, filling 192 of the panel's 194. Button 360
// at Bottom - 46 is 20 high and so touches the row at Bottom - 26. These numbers hold for the
// least panel width only; a wider default side panel would change the table.
TEST_F(ControlTableTest, PlantListPanel) { Check(kListPanel); }

// The numbers the tables leave out are not made.
TEST_F(ControlTableTest, UnusedNumbersStayFree)
{
    // These numbers are gaps within the ranges that the tables cover. Giving one of them to a new
    // control means removing it from this list and adding a row to the matching table.
    for (int unused : {23, 226, 329, 352})
        EXPECT_EQ(IsControl(unused), 0) << unused;
    // Panes built on demand by other parts do not exist after the build.
    for (int pane : {ControlListDetailPage, ControlResultsPane, ControlReferencesPane, ControlPictureMaint,
                     ControlMaintPanel})
        EXPECT_EQ(IsControl(pane), 0) << pane;
}

}  // namespace
