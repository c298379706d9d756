// The builder's window, start values and settings: window size and place from group `Windows`
// with its defaults, the remembered and start positions of the splitter bars, the view tabs and
// the start view, the frame colours and the states the views start in.
#include <gtest/gtest.h>

#include <string>

#include "database/database_connections.h"
#include "database/sql_helpers.h"
#include "find/find_numbers.h"
#include "frame/language_table.h"
#include "frame/open_main_database.h"
#include "frame/preferences_file.h"
#include "frame/program_state.h"
#include "frame/settings_file.h"
#include "frame/settings_keys.h"
#include "frame/startup_steps.h"
#include "lists/lists_numbers.h"
#include "mainwindow/main_window.h"
#include "mainwindow/main_window_state.h"
#include "mainwindow/mainwindow_numbers.h"
#include "plants/plants_numbers.h"
#include "runtime/application.h"
#include "runtime/controls.h"
#include "runtime/images.h"
#include "runtime/menus.h"
#include "runtime/tooltips.h"
#include "runtime/windows.h"
#include "support/main_window_startup.h"
#include "support/sample_database.h"
#include "support/scratch_folder.h"
#include "tabbar/tabbar.h"
#include "plants/plant_state.h"

namespace {

using namespace runtime;

// Where the start view's second bar stands after the build's layout: 6 pixels above the bottom
// of the work area's inner area.
int WorkAreaBottomBar()
{
    return GetControlAttribute(ControlWorkArea, AttributeInnerHeight) - 6;
}

// The settings text of a test: `windows` and `config` are the lines of those groups.
std::string Settings(const std::string& windows, const std::string& config = "")
{
    return "[Config]\r\n" + config + "[Windows]\r\nWinMax = 0\r\n" + windows;
}

// Builds the main window after a start-up with `settings`.
void Build(const std::string& settings)
{
    testsupport::PrepareStartup(settings);
    BuildMainWindow();
}

TEST(MainWindowSettings, MissingKeysTakeTheDefaults)
{
    Build(Settings(""));
    EXPECT_EQ(GetWindowTitle(WindowMain), "Florivane");
    EXPECT_EQ(IsWindowHidden(WindowMain), 1);
    EXPECT_EQ(MainWindowLayout.MainWinW, 994);
    EXPECT_EQ(MainWindowLayout.MainWinH, 656);
    EXPECT_EQ(WindowInnerWidth(WindowMain), 994);
    EXPECT_EQ(WindowInnerHeight(WindowMain), 656);
    EXPECT_EQ(MainWindowLayout.MainWinX, (DesktopWidth() - 994) / 2);
    EXPECT_EQ(MainWindowLayout.MainWinY, (DesktopHeight() - 656) / 2);
    EXPECT_EQ(MainWindowLayout.MainSplitV, 710);
    EXPECT_EQ(MainWindowLayout.MainSplitH1, 390);
    EXPECT_EQ(MainWindowLayout.ThumbStripHeight, 166);
    for (int v = 0; v <= 1; ++v)
        EXPECT_EQ(ViewSplitterPositions[v][1], 390) << v;
    EXPECT_EQ(ViewSplitterPositions[1][2], 556);
    // The start view has no bottom pane, so the layout at the end of the build lets its strip reach
    // down to the bottom of the work area.
    EXPECT_EQ(MainWindowLayout.MainSplitH2, WorkAreaBottomBar());
    EXPECT_EQ(ViewSplitterPositions[0][2], WorkAreaBottomBar());
    EXPECT_EQ(ViewSplitterPositions[2][1], 390);
    EXPECT_EQ(ViewSplitterPositions[2][2], 390);
}

TEST(MainWindowSettings, KeysOfGroupWindowsAreRead)
{
    Build(Settings("MainWinX = 40\r\nMainWinY = 30\r\nMainWinW = 1100\r\nMainWinH = 700\r\nMainSplitV = 750\r\n"
                   "MainSplitH1-0 = 300\r\nMainSplitH2-0 = 480\r\nMainSplitH1-1 = 310\r\nMainSplitH2-1 = 490\r\n"
                   "MainSplitH1-2 = 320\r\nMainSplitH2-2 = 999\r\n"));
    EXPECT_EQ(MainWindowLayout.MainWinX, 40);
    EXPECT_EQ(MainWindowLayout.MainWinY, 30);
    EXPECT_EQ(WindowInnerWidth(WindowMain), 1100);
    EXPECT_EQ(WindowInnerHeight(WindowMain), 700);
    EXPECT_EQ(MainWindowLayout.MainSplitV, 750);
    EXPECT_EQ(ViewSplitterPositions[0][1], 300);
    EXPECT_EQ(ViewSplitterPositions[0][2], WorkAreaBottomBar());  // the start view: laid out
    EXPECT_EQ(ViewSplitterPositions[1][1], 310);
    EXPECT_EQ(ViewSplitterPositions[1][2], 490);
    // View 2 has no key of its own for its second bar: both come from MainSplitH1-2.
    EXPECT_EQ(ViewSplitterPositions[2][1], 320);
    EXPECT_EQ(ViewSplitterPositions[2][2], 320);
    // The start view 0 takes its remembered first bar; its second follows the bottom of the work area.
    EXPECT_EQ(MainWindowLayout.MainSplitH1, 300);
    EXPECT_EQ(MainWindowLayout.MainSplitH2, WorkAreaBottomBar());
    // The vertical bar and the tab bar follow MainSplitV.
    EXPECT_EQ(ControlX(ControlSplitterV), 750);
    EXPECT_EQ(ControlWidth(ControlMainTabBar), 750);
}

TEST(MainWindowSettings, ThumbnailSettingsChangeTheDefaults)
{
    Build(Settings("", "SmallThumbnails = 1\r\n"));
    EXPECT_EQ(MainWindowLayout.ThumbStripHeight, 96);
    EXPECT_EQ(WindowInnerHeight(WindowMain), 586);
    EXPECT_EQ(ViewSplitterPositions[1][2], 486);

    Build(Settings("", "SmallScreen = 1\r\n"));
    EXPECT_EQ(MainWindowLayout.ThumbStripHeight, 0);
    EXPECT_EQ(WindowInnerHeight(WindowMain), 490);
    EXPECT_EQ(MainWindowLayout.MainSplitH2, MainWindowLayout.MainSplitH1);
    // In small-screen mode the strip stands in the side panel, 150 wide and as high as it.
    EXPECT_EQ(ControlParent(ControlThumbnailStrip), ControlSidePanel);
    EXPECT_EQ(ControlX(ControlThumbnailStrip), 0);
    EXPECT_EQ(ControlY(ControlThumbnailStrip), 0);
    EXPECT_EQ(ControlWidth(ControlThumbnailStrip), 150);
    EXPECT_EQ(ControlHeight(ControlThumbnailStrip), ControlHeight(ControlSidePanel));

    Build(Settings("", "SmallScreen = 1\r\nSmallThumbnails = 1\r\n"));
    EXPECT_EQ(ControlWidth(ControlThumbnailStrip), 80);
}

TEST(MainWindowSettings, UnreadableSettingsFileGivesTheDefaults)
{
    testsupport::PrepareStartup(Settings(""));
    DatabaseFiles.PrefsFile = testsupport::ProgramScratchFolder() + "no such folder/Florivane.prefs";
    BuildMainWindow();
    EXPECT_EQ(WindowInnerWidth(WindowMain), 994);
    EXPECT_EQ(MainWindowLayout.MainSplitV, 710);
    EXPECT_EQ(ViewSplitterPositions[0][1], 390);
}

// The start positions of the splitter bars for a maximised start, by desktop size.
TEST(StartSplitterPositions, MaximisedStartOnLargeDesktops)
{
    struct Case {
        const char* what;
        int desktopWidth, desktopHeight;
        std::int64_t smallThumbnails, smallScreen;
        std::int64_t splitV, splitH1, splitH2;
    };
    const Case cases[] = {
        {"1920 x 1080", 1920, 1080, 0, 0, 800, 500, 670},
        {"1920 x 1080, small thumbnails", 1920, 1080, 1, 0, 800, 500, 600},
        {"1920 x 1080, small screen", 1920, 1080, 0, 1, 800, 500, 500},
        {"1280 x 1000", 1280, 1000, 0, 0, 800, 390, 556},
        {"1024 x 768", 1024, 768, 0, 0, 710, 390, 556},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetProgramState();
        ResetMainWindowState();
        ConfigSettings.SmallThumbnails = c.smallThumbnails;
        ConfigSettings.SmallScreen = c.smallScreen;
        MainWindowLayout.ThumbStripHeight = ThumbStripDefaultHeight();
        MainWindowLayout.WinMax = 1;
        MainWindowLayout.MainSplitV = 710;
        MainWindowLayout.MainSplitH1 = 390;
        MainWindowLayout.MainSplitH2 = 390 + MainWindowLayout.ThumbStripHeight;
        for (int v = 0; v <= 1; ++v) {
            ViewSplitterPositions[v][1] = 390;
            ViewSplitterPositions[v][2] = 390 + MainWindowLayout.ThumbStripHeight;
        }
        ViewSplitterPositions[2][1] = 390;
        ViewSplitterPositions[2][2] = 390;
        ApplyStartSplitterPositions(c.desktopWidth, c.desktopHeight);
        EXPECT_EQ(MainWindowLayout.MainSplitV, c.splitV);
        if (c.smallScreen == 0) {
            EXPECT_EQ(MainWindowLayout.MainSplitH1, c.splitH1);
            EXPECT_EQ(MainWindowLayout.MainSplitH2, c.splitH2);
        }
        // The fixed views still at the defaults take the start positions; view 2 takes H1 twice.
        for (int v = 0; v <= 1; ++v) {
            EXPECT_EQ(ViewSplitterPositions[v][1], MainWindowLayout.MainSplitH1) << v;
            EXPECT_EQ(ViewSplitterPositions[v][2], MainWindowLayout.MainSplitH2) << v;
        }
        EXPECT_EQ(ViewSplitterPositions[2][1], MainWindowLayout.MainSplitH1);
        EXPECT_EQ(ViewSplitterPositions[2][2], MainWindowLayout.MainSplitH1);
    }
}

TEST(StartSplitterPositions, MovedPositionsStayAndZeroCountsAsDefault)
{
    ResetProgramState();
    ResetMainWindowState();
    MainWindowLayout.ThumbStripHeight = 166;
    MainWindowLayout.WinMax = 1;
    MainWindowLayout.MainSplitV = 710;
    MainWindowLayout.MainSplitH1 = 390;
    MainWindowLayout.MainSplitH2 = 556;
    ConfigSettings.StartTab = 1;
    ViewSplitterPositions[0] = {0, 0, 0};
    ViewSplitterPositions[1] = {0, 420, 600};
    ViewSplitterPositions[2] = {0, 350, 0};
    ApplyStartSplitterPositions(1920, 1080);
    // The start view's own remembered positions win over the large-desktop positions.
    EXPECT_EQ(MainWindowLayout.MainSplitH1, 420);
    EXPECT_EQ(MainWindowLayout.MainSplitH2, 600);
    EXPECT_EQ(ViewSplitterPositions[0][1], 420);
    EXPECT_EQ(ViewSplitterPositions[0][2], 600);
    EXPECT_EQ(ViewSplitterPositions[1][1], 420);
    EXPECT_EQ(ViewSplitterPositions[1][2], 600);
    EXPECT_EQ(ViewSplitterPositions[2][1], 350);
    EXPECT_EQ(ViewSplitterPositions[2][2], 420);
}

TEST(MainWindowBuild, FixedViewTabsAndStartValues)
{
    Build(Settings(""));
    ASSERT_EQ(CountTabBarItems(ControlMainTabBar), 3);
    const char* const texts[] = {" plant page  ", " data view  ", " select plants  "};
    TabBarRecord* bar = FindTabBarRecord(ControlMainTabBar);
    ASSERT_NE(bar, nullptr);
    for (int v = 0; v < 3; ++v) {
        EXPECT_EQ(GetTabBarItemData(ControlMainTabBar, v), v);
        EXPECT_EQ(ResolveTabBarIndex(ControlMainTabBar, ViewTabs[v]), v);
        EXPECT_EQ(GetTabBarItemData(ControlMainTabBar, ViewTabs[v]), v);
        EXPECT_EQ(bar->Items[v]->Text, texts[v]);
    }
    EXPECT_EQ(bar->CornerRadius, 7);
    EXPECT_EQ(bar->MinTabLength, 100);
    EXPECT_EQ(bar->Attributes, 0u);
    EXPECT_EQ(GetTabBarItemData(ControlMainTabBar, TabBarPosCurrent), 0);
    EXPECT_EQ(SessionState.CurrentView, 0);

    EXPECT_EQ(SessionState.ListDetailTab, -1);
    EXPECT_EQ(SessionState.PictureMaintenanceTab, -1);
    EXPECT_EQ(SessionState.ReferencesTab, -1);
    EXPECT_EQ(SessionState.ResultsTab, -1);
    EXPECT_EQ(SessionState.ReferencesPanelShown, 0);
    EXPECT_EQ(PlantViewState.CurrentNotesTab, ControlNoteTab1);
    EXPECT_EQ(SessionState.RecordLabel, "record: ");
    EXPECT_EQ(SessionState.ReleaseLabel, "release number: ");
    EXPECT_EQ(MonthAbbreviations, "Jan,Feb,Mar,Apr,May,Jun,Jul,Aug,Sep,Oct,Nov,Dec");
    for (int image : {ImageSwatchLeaf, ImageSwatchFlower, ImageSwatchFruit, ImageSwatchStem}) {
        EXPECT_EQ(ImageWidth(image), 20) << image;
        EXPECT_EQ(ImageHeight(image), 20) << image;
    }
}

TEST(MainWindowBuild, StartViewSelectPlants)
{
    Build(Settings("", "StartTab = 2\r\n"));
    EXPECT_EQ(SessionState.CurrentView, 2);
    EXPECT_EQ(GetTabBarItemData(ControlMainTabBar, TabBarPosCurrent), 2);
    EXPECT_EQ(IsControlHidden(ControlThumbnailStrip), 1);
    EXPECT_EQ(MainWindowLayout.MainSplitH2, MainWindowLayout.MainSplitH1);
}

// The start-up's readers, from its settings to the built main window with its button panel and
// the database opened, take the settings file held in memory: the file is read from disk once.
TEST(MainWindowBuild, StartUpReadersShareOneReadOfTheSettingsFile)
{
    testsupport::UseSettingsText(Settings("MainWinW = 900\r\n", "Toolbar = 0\r\n") +
                            "[MenuButtons]\r\nExit = 1\r\nFindPlant = 12\r\n");
    const int before = PreferencesFileReads();
    ASSERT_EQ(HoldPreferencesSnapshot(DatabaseFiles.PrefsFile), 1);
    std::int64_t pictureX = 0, pictureY = 0;
    ASSERT_EQ(ReadStartupSettings(pictureX, pictureY), 1);
    ASSERT_EQ(testsupport::OpenDatabaseCopy(testsupport::SampleDatabaseFile()), 1);
    BuildMainWindow();
    EXPECT_EQ(PreferencesFileReads() - before, 1);
    EXPECT_EQ(ConfigSettings.Toolbar, 0);
    EXPECT_EQ(MainWindowLayout.MainWinW, 900);
    EXPECT_LT(ControlY(ControlButtonExit), ControlY(ControlButtonFind));

    EndStartupSettingsReads();
    PreferencesFile file;
    ASSERT_EQ(OpenSettingsFile(file), 1);
    ClosePreferences(file);
    EXPECT_EQ(PreferencesFileReads() - before, 2);
}

TEST(MainWindowBuild, FrameColoursComeFromTheButtonFace)
{
    Build(Settings(""));
    const int face = static_cast<int>(SessionState.ColourBtnFace);
    const struct { int control; int amount; } panels[] = {
        {ControlWorkArea, 20}, {ControlThumbnailStrip, 30}, {ControlBottomPanel, 40}, {ControlSidePanel, 50}};
    for (const auto& p : panels) {
        const int expected = MakeColour(ColourRed(face) - p.amount, ColourGreen(face) - p.amount,
                                        ColourBlue(face) - p.amount);
        EXPECT_EQ(GetControlColour(p.control, ColourBack), expected) << p.control;
    }
    const std::uint32_t work = static_cast<std::uint32_t>(GetControlColour(ControlWorkArea, ColourBack));
    EXPECT_EQ(TabBarDefaults.TabBarBackColour, 0xFF000000u | work);
}

TEST(MainWindowBuild, ViewsStartInViewMode)
{
    Build(Settings("", "SelectCultivars = 1\r\nSelectSynonyms = 0\r\nSelectNearColours = 1\r\n"));
    // The start view (the plant page) is shown at the end of the build; the other pages stay hidden.
    EXPECT_EQ(IsControlHidden(ControlPlantPage), 0);
    for (int page : {ControlDataView, ControlSelectView, ControlListPanel})
        EXPECT_EQ(IsControlHidden(page), 1) << page;
    // With no main database open, browsing starts on an empty set.
    EXPECT_EQ(GetControlText(ControlPageRecordPosition), "0 / 0");
    EXPECT_EQ(GetControlText(ControlDataRecordPosition), "0 / 0");
    EXPECT_EQ(GetControlText(ControlListName), "No List");
    // The plant page capitalises the lower-case texts; the data view only `family`.
    EXPECT_EQ(GetControlText(ControlPageFamilyLabel), "Family:");
    EXPECT_EQ(GetControlText(ControlPageGrowthRateLabel), "Growth rate:");
    EXPECT_EQ(GetControlText(ControlPageLeafShapeLabel), "Leaf shape:");
    EXPECT_EQ(GetControlText(ControlPageOtherNotesLabel), "Other notes:");
    EXPECT_EQ(GetControlText(ControlPageLeafColourLabel), "leaf..........");
    EXPECT_EQ(GetControlText(ControlDataFamilyLabel), "Family");
    EXPECT_EQ(GetControlText(ControlDataGrowthRateLabel), "growth rate");
    EXPECT_EQ(GetControlText(ControlDataSizeLabel), "height x width");
    EXPECT_EQ(GetControlText(ControlSelectSearch), "&Search Now");
    // Edit twins hidden, the description editor shown, toggles as at the start.
    for (int twin : {ControlDataFamilyCombo, ControlDataPlantTypeCombo, ControlDataEvergreenCheck,
                     ControlDataVeryTolerantCheck, ControlDataLeafColourCombo, ControlDataOriginCombo,
                     ControlDataMinTempEdit, ControlDataMinTempSpin, ControlDataZoneFromSpin, ControlDataZoneToSpin,
                     ControlDataLeafColourPick, ControlDataStemColourPick, ControlDataCultivation,
                     ControlDataOtherNotes, ControlPageSetSelected, ControlPageSetListed, ControlDataSetSelected,
                     ControlDataSetListed, ControlListChooser, ControlListChooseTitle})
        EXPECT_EQ(IsControlHidden(twin), 1) << twin;
    EXPECT_EQ(IsControlHidden(ControlDataDescription), 0);
    EXPECT_EQ(GetControlState(ControlPageSetAll), 1);
    EXPECT_EQ(GetControlState(ControlDataSetAll), 1);
    for (int text : {ControlPageSelectedText, ControlPageListedText, ControlDataSelectedText, ControlDataListedText}) {
        EXPECT_EQ(IsControlEnabled(text), 0) << text;
        EXPECT_EQ(IsControlHidden(text), 0) << text;
    }
    EXPECT_EQ(GetControlImage(ControlDataEvergreenTick), ImageTickOff);
    // Option boxes follow their settings.
    EXPECT_EQ(GetControlState(ControlSelectIncludeCultivars), 1);
    EXPECT_EQ(GetControlState(ControlSelectIncludeSynonyms), 0);
    EXPECT_EQ(GetControlState(ControlSelectNearColours), 1);
    // The free-text field cannot be typed into.
    EXPECT_EQ(GetControlAttribute(ControlSelectFreeText, AttributeReadOnly), 1);
    // Spin ranges.
    const struct { int spin; int low; int high; } spins[] = {
        {ControlDataMinTempSpin, -90, 30}, {ControlSelectMinTempSpin, -90, 30}, {ControlDataZoneFromSpin, 1, 13},
        {ControlDataZoneToSpin, 1, 13}, {ControlSelectZoneSpin, 1, 13}};
    for (const auto& s : spins) {
        EXPECT_EQ(GetControlAttribute(s.spin, AttributeMinimum), s.low) << s.spin;
        EXPECT_EQ(GetControlAttribute(s.spin, AttributeMaximum), s.high) << s.spin;
    }
    EXPECT_EQ(GetControlToolTip(ControlPagePoisonousIcon), "poisonous/irritant");
    EXPECT_EQ(GetControlToolTip(ControlSelectHeightMax), "in metres");
    EXPECT_EQ(GetControlFont(ControlDataName), FontArial12Bold);
    EXPECT_EQ(GetControlColour(ControlDataName, ColourFront), MakeColour(0, 20, 0));
    EXPECT_EQ(GetControlColour(ControlDataDescription, ColourBack), static_cast<int>(ConfigSettings.DataBackColour));
}

TEST(MainWindowBuild, ScrollAreasWithTheirStepsAndInnerAreas)
{
    Build(Settings(""));
    EXPECT_EQ(GetControlAttribute(ControlWorkArea, AttributeScrollStep), 10);
    // Laid out at the default size, the inner area fills the work area inside its 2-pixel sunken
    // edge (914 x 595 between the bars), so nothing scrolls.
    EXPECT_EQ(GetControlAttribute(ControlWorkArea, AttributeInnerWidth), ControlWidth(ControlWorkArea) - 4);
    EXPECT_EQ(GetControlAttribute(ControlWorkArea, AttributeInnerHeight), ControlHeight(ControlWorkArea) - 4);
    EXPECT_EQ(GetControlAttribute(ControlThumbnailStrip, AttributeScrollStep), 30);
    // The thumbnails' layout keeps the strip's inner area 20 pixels narrower than the strip and
    // one row of large cells high.
    EXPECT_EQ(GetControlAttribute(ControlThumbnailStrip, AttributeInnerWidth), ControlWidth(ControlThumbnailStrip) - 20);
    EXPECT_EQ(GetControlAttribute(ControlThumbnailStrip, AttributeInnerHeight), 160);
    EXPECT_EQ(GetControlAttribute(ControlPageScroller, AttributeScrollStep), 16);
    EXPECT_EQ(GetControlColour(ControlPageScroller, ColourBack), MakeColour(220, 230, 210));
    EXPECT_EQ(GetControlColour(ControlPageNamesBlock, ColourBack), MakeColour(255, 255, 255));
}

TEST(MainWindowBuild, ToolbarAndStatusBarSwitchedOffTakeNoRoom)
{
    Build(Settings("", "Toolbar = 0\r\nStatusbar = 0\r\n"));
    EXPECT_EQ(MainWindowLayout.ToolBarHeight, 0);
    EXPECT_EQ(MainWindowLayout.StatusBarHeight, 0);
    EXPECT_EQ(ControlY(ControlWorkArea), 0);
    EXPECT_EQ(ControlHeight(ControlWorkArea), WindowInnerHeight(WindowMain) - MenuBarHeight(WindowMain));
}

}  // namespace
