// The About window shows every static text whole, with and without a tag line and its link.
#include "dispatch_test_fixture.h"

#include "frame/about_window.h"
#include "frame/language_table.h"
#include "frame/window_numbers.h"
#include "label_fit.h"

using namespace dispatchtest;

// Opens the About window once for each combination of tag line and link and has the label-fit
// helper collect the texts that are cut off.
TEST_F(DispatchTest, EveryTextOfTheAboutWindowShowsWhole)
{
    LoadLanguage("");
    DatabaseFiles.PlantDataBase = "/data/Florivane.gvb2";
    DatabaseFiles.PictureLib1 = "/data/PicLib1.gvb2";
    SessionState.DBRelease = 12;
    struct Case { const char* tagline; const char* link; };
    for (const Case& c : {Case{"", ""}, Case{"The gardens of Marrowick", ""},
                          Case{"The gardens of Marrowick", "www.example.org"}}) {
        ConfigSettings.Tagline = c.tagline;
        ConfigSettings.Taglink = c.link;
        ShowAboutWindow();
        ASSERT_EQ(runtime::IsWindow(WindowAbout), 1);
        int measured = 0;
        const auto clipped = labelfit::ClippedTexts(WindowAbout, measured);
        // Without this check an empty list of clipped texts would also pass when nothing had been
        // measured.
        EXPECT_GT(measured, 0);
        EXPECT_TRUE(clipped.empty()) << "tag line '" << c.tagline << "':" << labelfit::Joined(clipped);
    }
    // ConfigSettings is not local to the test, so the last case's tag line and link are emptied
    // again.
    ConfigSettings.Tagline.clear();
    ConfigSettings.Taglink.clear();
}
