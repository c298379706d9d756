// The button panel: the slot order of group `MenuButtons`, its fallback to the default order,
// the faces of the buttons and of the record-set toggles, and the logo rule.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "database/database_connections.h"
#include "frame/language_table.h"
#include "frame/open_main_database.h"
#include "frame/program_state.h"
#include "frame/settings_keys.h"
#include "frame/startup_steps.h"
#include "mainwindow/button_panel.h"
#include "mainwindow/main_window.h"
#include "mainwindow/main_window_state.h"
#include "mainwindow/mainwindow_numbers.h"
#include "runtime/application.h"
#include "runtime/controls.h"
#include "runtime/drawing.h"
#include "runtime/images.h"
#include "runtime/windows.h"
#include "support/main_window_startup.h"
#include "support/scratch_folder.h"
#include "support/window_events.h"

namespace {

using namespace runtime;

// The key order of group `MenuButtons` and the controls in it.
const char* const kKeys[] = {"FindPlant", "AddPlant", "Edit", "Delete", "AddToList", "AddPicture",
                             "References", "PlantList", "ManagePictures", "SlideShow", "Help", "Exit"};
const int kControls[] = {12, 9, 10, 11, 13, 14, 15, 16, 17, 18, 19, 20};

// A settings text with group `MenuButtons` holding `values` for the keys in order (a negative
// value leaves its key out).
std::string MenuButtonSettings(const std::vector<int>& values)
{
    std::string text = "[Windows]\r\nWinMax = 0\r\n[MenuButtons]\r\n";
    for (size_t i = 0; i < values.size(); ++i)
        if (values[i] >= 0)
            text += std::string(kKeys[i]) + " = " + std::to_string(values[i]) + "\r\n";
    return text;
}

TEST(MenuButtonSlots, SettingsOrderTheButtons)
{
    testsupport::PrepareStartup(MenuButtonSettings({12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}));
    BuildMainWindow();
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(ControlY(kControls[i]), (12 - i) * 39 - 23) << kKeys[i];
    EXPECT_EQ(ControlY(ControlButtonExit), 16);
    EXPECT_EQ(ControlY(ControlButtonFind), 445);
}

TEST(MenuButtonSlots, AnythingButAPermutationFallsBackToTheDefaults)
{
    const struct { const char* what; std::vector<int> values; } cases[] = {
        {"a slot twice", {1, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {"slot 0", {0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {"slot 13", {13, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {"a missing key whose default collides", {2, -1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::PrepareStartup(MenuButtonSettings(c.values));
        BuildMainWindow();
        for (int i = 0; i < 12; ++i)
            EXPECT_EQ(ControlY(kControls[i]), (i + 1) * 39 - 23) << kKeys[i];
    }
}

TEST(MenuButtonSlots, MissingKeysKeepTheirDefaultSlots)
{
    testsupport::PrepareStartup(MenuButtonSettings({2, 1}));
    BuildMainWindow();
    EXPECT_EQ(ControlY(ControlButtonFind), 55);
    EXPECT_EQ(ControlY(ControlButtonAdd), 16);
    EXPECT_EQ(ControlY(ControlButtonExit), 445);
}

TEST(ButtonPanel, FacesAndStrips)
{
    testsupport::PrepareStartup(MenuButtonSettings({}));
    BuildMainWindow();
    // Add, Edit and Delete show the numbered faces the record editing swaps.
    EXPECT_EQ(GetControlImage(ControlButtonAdd), ImageFaceAdd);
    EXPECT_EQ(GetControlImage(ControlButtonEdit), ImageFaceEdit);
    EXPECT_EQ(GetControlImage(ControlButtonDelete), ImageFaceDelete);
    for (int control : kControls) {
        const int face = GetControlImage(control);
        ASSERT_GE(face, 0) << control;
        EXPECT_EQ(ImageWidth(face), 74) << control;
        EXPECT_EQ(ImageHeight(face), 36) << control;
        // The gradient runs from grey 233 at the top to grey 157 at the bottom.
        const int top = testsupport::ImagePixel(face, 1, 0);
        EXPECT_LE(ColourRed(top), 233) << control;
        EXPECT_GE(ColourRed(top), 230) << control;
        const int bottom = testsupport::ImagePixel(face, 1, 35);
        EXPECT_LT(ColourRed(bottom), 165) << control;
        EXPECT_GE(ColourRed(bottom), 157) << control;
    }
    // The faces of 12 to 20 are images of their own, above the fixed numbers.
    for (int control : {12, 13, 14, 15, 16, 17, 18, 19, 20})
        EXPECT_GE(GetControlImage(control), 100) << control;
    EXPECT_EQ(GetControlText(ControlVersionText), "Florivane 2.1.6");
    EXPECT_EQ(GetControlFont(ControlVersionText), FontSmall7);
    EXPECT_EQ(GetControlColour(ControlVersionText, ColourFront), 6316128);
    EXPECT_EQ(IsControlHidden(ControlPanelLogo), 0);
    EXPECT_EQ(ImageWidth(GetControlImage(ControlPanelLogo)), 64);
}

TEST(ButtonPanel, LogoHidesWithoutRoomBelowTheLowestButton)
{
    // 445 + 36 + 90 = 571 is the lowest panel that keeps the logo.
    EXPECT_EQ(PanelLogoHidden(571), 0);
    EXPECT_EQ(PanelLogoHidden(570), 1);
    testsupport::PrepareStartup("[Windows]\r\nWinMax = 0\r\nMainWinH = 520\r\n");
    BuildMainWindow();
    EXPECT_EQ(IsControlHidden(ControlPanelLogo), 1);
    EXPECT_EQ(IsControlHidden(ControlVersionText), 1);
}

TEST(RecordSetFaces, NormalAndPressedFaces)
{
    testsupport::PrepareStartup("");
    const int normal = MakeScopeButtonImage("All");
    const int pressed = MakeToggleImage("All");
    ASSERT_GE(normal, 0);
    ASSERT_GE(pressed, 0);
    EXPECT_NE(normal, pressed);
    for (int face : {normal, pressed}) {
        EXPECT_EQ(ImageWidth(face), 70);
        EXPECT_EQ(ImageHeight(face), 20);
    }
    EXPECT_EQ(testsupport::ImagePixel(normal, 0, 0), MakeColour(230, 230, 230));
    EXPECT_EQ(testsupport::ImagePixel(normal, 0, 19), MakeColour(230, 230, 230));
    const int top = testsupport::ImagePixel(pressed, 0, 0);
    EXPECT_GE(ColourRed(top), 200);
    EXPECT_GE(ColourBlue(top), 180);
    const int bottom = testsupport::ImagePixel(pressed, 0, 19);
    EXPECT_LT(ColourRed(bottom), 130);
    EXPECT_GT(ColourGreen(bottom), 235);
    // The text is drawn in black somewhere in the middle of the face.
    bool dark = false;
    if (StartDrawing(ImageOutput(normal))) {
        for (int x = 20; x < 50; ++x)
            for (int y = 4; y < 16; ++y)
                dark = dark || (Point(x, y) & 0xFFFFFF) == 0;
        StopDrawing();
    }
    EXPECT_TRUE(dark);
    FreeImage(normal);
    FreeImage(pressed);
}

}  // namespace

namespace {

// The topmost row of image `image` holding a pixel of the edit icon's yellow (240, 192, 48)
// between columns `x0` and `x1`; -1 when there is none.
int TopYellowRow(int image, int x0, int x1)
{
    if (!StartDrawing(ImageOutput(image)))
        return -1;
    int found = -1;
    for (int y = 0; y < 36 && found < 0; ++y)
        for (int x = x0; x <= x1 && found < 0; ++x) {
            const int c = Point(x, y) & 0xFFFFFF;
            if (ColourRed(c) > 220 && ColourGreen(c) > 170 && ColourGreen(c) < 215 && ColourBlue(c) < 90)
                found = y;
        }
    StopDrawing();
    return found;
}

// Builds the panel with the texts of a language file that holds `btnLines` in group `Btn`.
void BuildWithButtonTexts(const std::string& btnLines)
{
    testsupport::PrepareStartup("[Windows]\r\nWinMax = 0\r\n");
    const std::string language = testsupport::ProgramScratchFolder() + "Test.lang";
    std::ofstream(language, std::ios::binary | std::ios::trunc) << "[Btn]\r\n" << btnLines;
    LoadLanguage(language);
    BuildMainWindow();
}

TEST(ButtonPanel, AWideEditCaptionMovesTheIconDown)
{
    BuildWithButtonTexts("");
    const int normalTop = TopYellowRow(ImageFaceEdit, 50, 66);
    BuildWithButtonTexts("edit = Bearbeitungsmodus\r\n");
    const int wideTop = TopYellowRow(ImageFaceEdit, 50, 66);
    LoadLanguage("");
    ASSERT_GE(normalTop, 9);
    // The icon stands at y 9 with a short caption and at y 14 when the caption is 49 or wider.
    EXPECT_EQ(wideTop - normalTop, 5);
}

}  // namespace
