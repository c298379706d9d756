// The steps of the start-up that stand alone: the single-instance check and its message, the
// language and help files of the chosen language, the font table, the splash's tag line and the
// About window.
#include "dispatch_test_fixture.h"
#include "support/environment.h"
#include "support/file_bytes.h"
#include "support/requesters.h"
#include "support/scratch_folder.h"

#include "frame/about_window.h"
#include "frame/language_table.h"
#include "frame/open_main_database.h"
#include "frame/splash_window.h"
#include "frame/startup_steps.h"
#include "frame/title_banner.h"
#include "runtime/drawing.h"
#include "frame/window_numbers.h"
#include "platform/instance_lock.h"
#include "platform/special_folders.h"
#include "runtime/fonts.h"
#include "runtime/registry.h"

#include <algorithm>
#include <filesystem>

using namespace dispatchtest;

namespace {

// Points the lock folder at a scratch folder while it lives.
class PrivateLockFolder {
private:
    // lockFolder_ takes its value from this folder's path in its own initializer, so folder_ has
    // to be declared first. Members are destroyed in reverse order, so the environment object goes
    // before the folder it points at.
    testsupport::ScratchFolder folder_;
    testsupport::ScopedEnvironment lockFolder_{"XDG_RUNTIME_DIR", folder_.path().c_str()};
};

}  // namespace

// Plays both copies in one process: the lock is first taken directly through the platform call, as
// a running program would hold it, and TakeSingleInstanceLock then runs into it. Once that lock is
// released, the same call must succeed.
TEST(SingleInstance, SecondCopyShowsTheMessageAndStops)
{
    LoadLanguage("");
    ResetProgramState();
    // Must come before the first lock is taken, so that both attempts use the same scratch folder
    // and a copy of the program running on this machine cannot disturb the test.
    PrivateLockFolder lockFolder;
    const int running = platform::AcquireInstanceLock(InstanceLockName);
    ASSERT_GT(running, 0);
    {
        testsupport::ScriptedRequesters requesters(false);
        // The message is shown inside TakeSingleInstanceLock, so its answer has to be queued
        // before that call.
        runtime::ScriptRequesterAnswer(runtime::MessageResultOk);
        EXPECT_EQ(TakeSingleInstanceLock(), 0);
        ASSERT_EQ(requesters.calls().size(), 1u);
        EXPECT_EQ(requesters.calls()[0].title, "Florivane 2 notification");
        EXPECT_EQ(requesters.calls()[0].text,
                  "Florivane 2 - the program is already running.\r\n\r\nThis extra copy will end now.");
        // Only the icon bits are compared; other flags of the message may change without failing
        // here.
        EXPECT_EQ(requesters.calls()[0].flags & runtime::MessageIconMask, runtime::MessageIconError);
        // The refused attempt must not leave a lock number behind; a positive value here means
        // that this process holds the lock.
        EXPECT_EQ(SessionState.InstanceSemaphore, 0);
    }
    platform::ReleaseInstanceLock(running);
    EXPECT_EQ(TakeSingleInstanceLock(), 1);
    EXPECT_GT(SessionState.InstanceSemaphore, 0);
    // A successful TakeSingleInstanceLock keeps the lock and stores its number in the session
    // state, so the test has to give it back itself.
    platform::ReleaseInstanceLock(static_cast<int>(SessionState.InstanceSemaphore));
}

// Puts language and help files beside the test program, then picks each language in turn and
// checks three results: whether a language file was read, which text the table gives, and which
// help file is chosen.
TEST(StartupFiles, LanguageAndHelpFilesOfTheChosenLanguage)
{
    const std::string folder = platform::ProgramFolder();
    const std::string languageFolder = folder + "language/";
    std::filesystem::create_directories(languageFolder);
    // These files lie in the program's folder, not in a scratch folder of this test. Declared
    // before the KeptFile objects below, the lock is destroyed after them and so covers their
    // clean-up too.
    testsupport::PathLock languageFolderLock(languageFolder);
    testsupport::KeptFile english(languageFolder + "English.lang");
    testsupport::KeptFile deutsch(languageFolder + "Deutsch.lang");
    testsupport::KeptFile empty(languageFolder + "Leer.lang");
    testsupport::KeptFile deutschHelp(folder + "Florivane2-Deutsch.chm");
    testsupport::KeptFile englishHelp(folder + "Florivane2-English.chm");
    testsupport::KeptFile emptyHelp(folder + "Florivane2-Leer.chm");
    testsupport::KeptFile missingLanguageHelp(folder + "Florivane2-Cymraeg.chm");
    // "Ausgabe" differs from the text "Version" that the table gives without a file, so one lookup
    // shows whether an overlay was read. English.lang gets the same content, which would expose it
    // if it were read.
    const std::string overlay = "\xEF\xBB\xBF\r\n[Misc]\r\nVersion = Ausgabe\r\n";
    testsupport::WriteBytes(languageFolder + "English.lang", overlay);
    testsupport::WriteBytes(languageFolder + "Deutsch.lang", overlay);
    testsupport::WriteBytes(languageFolder + "Leer.lang", "");
    testsupport::WriteBytes(folder + "Florivane2-Deutsch.chm", "help");
    testsupport::WriteBytes(folder + "Florivane2-English.chm", "help");
    testsupport::WriteBytes(folder + "Florivane2-Leer.chm", "");
    testsupport::WriteBytes(folder + "Florivane2-Cymraeg.chm", "help");

    // read is the expected result of LoadChosenLanguage, version the text then found under
    // Misc/Version, and help the file name without its folder.
    struct Case { const char* language; int read; const char* version; const char* help; };
    const Case cases[] = {
        {"English", 0, "Version", "Florivane2.chm"},         // never a file named English
        {"Deutsch", 1, "Ausgabe", "Florivane2-Deutsch.chm"},
        {"Leer", 0, "Version", "Florivane2.chm"},            // empty files count as missing
        {"Cymraeg", 0, "Version", "Florivane2-Cymraeg.chm"}, // no language file, its help file all the same
        {"", 0, "Version", "Florivane2.chm"},                // no settings read
    };
    for (const Case& c : cases) {
        // Resets the table each round; otherwise "Ausgabe" from the Deutsch round could still be
        // there in the Leer round, which expects "Version".
        LoadLanguage("");
        ConfigSettings.Language = c.language;
        EXPECT_EQ(LoadChosenLanguage(), c.read) << c.language;
        EXPECT_EQ(LookupText("Misc", "Version"), c.version) << c.language;
        EXPECT_EQ(ChooseHelpFile(), folder + c.help) << c.language;
    }
    LoadLanguage("");
}

TEST(StartupFonts, TheFontTableIsLoadedWithoutFontTen)
{
    runtime::EnsureApplication();
    LoadFonts();
    // Covers the numbers 0 to 19 inclusive; number 10 must stay a gap in the table.
    for (int font = 0; font <= 19; ++font)
        EXPECT_EQ(runtime::IsFont(font), font == 10 ? 0 : 1) << "font " << font;
    // The two Verdana 9 fonts are separate objects of the same look.
    EXPECT_EQ(runtime::TextWidthInFont(FontVerdana9, "Hydrangea"), runtime::TextWidthInFont(FontVerdana9Edit, "Hydrangea"));
    EXPECT_GT(runtime::TextWidthInFont(FontArial16Bold, "Hydrangea"), runtime::TextWidthInFont(FontArial7, "Hydrangea"));
}

// Spaces before character 38 are ignored, and the space at the split belongs to neither part. With
// 39 letters, a space and 20 letters, the space is character 40, so the parts have 39 and 20
// characters. Without a space from 38 on, the whole text stays in the first part, however long it
// is.
TEST(SplashTagline, LongLinesSplitAtTheFirstSpaceFromCharacterThirtyEight)
{
    struct Case { std::string tagline, first, rest; };
    const std::string exactly38 = "Plants for every garden in every seas.";  // 38 characters
    const std::string sixty = std::string(39, 'a') + " " + std::string(20, 'b');  // first space at 40
    const std::string early = "Two words" + std::string(40, 'c');  // only space before 38
    const std::string accented = "Jardins " + std::string(29, 'e') + "\xC3\xA9 fleurs";  // space at 39
    const Case cases[] = {
        {exactly38, exactly38, ""},
        {sixty, std::string(39, 'a'), std::string(20, 'b')},
        {early, early, ""},
        {accented, "Jardins " + std::string(29, 'e') + "\xC3\xA9", "fleurs"},
        {"", "", ""},
    };
    // Guards the test data: the text is plain ASCII, so bytes equal characters, and an edit that
    // changed its length would no longer test the boundary.
    ASSERT_EQ(exactly38.size(), 38u);
    for (const Case& c : cases) {
        std::string first, rest;
        SplitSplashTagline(c.tagline, first, rest);
        EXPECT_EQ(first, c.first) << c.tagline;
        EXPECT_EQ(rest, c.rest) << c.tagline;
    }
}

namespace {

// The texts of the controls of window 1, in no particular order.
std::vector<std::string> AboutTexts()
{
    std::vector<std::string> texts;
    // The registry holds the controls of all windows, so the window stored in each record selects
    // the ones wanted.
    for (const auto& [number, record] : runtime::TheRegistry().controls)
        if (record.window == WindowAbout)
            texts.push_back(runtime::GetControlText(number));
    return texts;
}

// Compares whole texts, not parts of them, so the double spaces in the expected captions count.
bool HasText(const std::vector<std::string>& texts, const std::string& text)
{
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

}  // namespace

// Sets the program state first, because the window takes its texts from it, and shows the window
// twice with different states. Labels without a control number of their own are found by text
// through AboutTexts.
TEST_F(DispatchTest, AboutWindowShowsTheFilesTheReleaseAndTheTagline)
{
    LoadLanguage("");
    DatabaseFiles.PlantDataBase = "/data/Florivane.gvb2";
    DatabaseFiles.PictureLib2 = "/data/PicLib2.gvb2";
    SessionState.DBRelease = 12;
    ConfigSettings.Tagline = "The gardens of Marrowick";
    ShowAboutWindow();
    ASSERT_EQ(runtime::IsWindow(WindowAbout), 1);
    EXPECT_EQ(runtime::GetWindowTitle(WindowAbout), "About Marrowick Florivane");
    EXPECT_EQ(runtime::WindowInnerWidth(WindowAbout), 530);
    EXPECT_EQ(runtime::WindowInnerHeight(WindowAbout), 330);
    EXPECT_EQ(runtime::GetControlText(ControlAboutMainFile), "/data/Florivane.gvb2");
    EXPECT_EQ(runtime::GetControlText(ControlAboutLibrary2), "/data/PicLib2.gvb2");
    // No path is set here for library 1, so its control shows the caption for an empty path.
    EXPECT_EQ(runtime::GetControlText(ControlAboutLibrary1), FormatLibraryFileCaption(1, ""));
    EXPECT_EQ(runtime::GetControlText(ControlAboutClose), "Close");
    EXPECT_EQ(runtime::IsControl(ControlAboutTaglink), 0);  // a tag line without a link
    const std::vector<std::string> texts = AboutTexts();
    EXPECT_TRUE(HasText(texts, "Marrowick Florivane    Version 2.1.6 (x64)"));
    EXPECT_TRUE(HasText(texts, "Florivane Data Release:  12"));
    EXPECT_TRUE(HasText(texts, "current database file settings:"));
    EXPECT_TRUE(HasText(texts, "The gardens of Marrowick"));
    EXPECT_EQ(runtime::GetControlText(ControlAboutWebSite), MakerWebSiteShown());
    // The width is measured in the control's own font, since the limit of 110 pixels concerns the
    // text as drawn.
    EXPECT_LE(runtime::TextWidthInFont(runtime::GetControlFont(ControlAboutWebSite), MakerWebSiteShown()), 110);

    // An extract file, and a tag line with its link.
    SessionState.DBRelease = -9999;
    ConfigSettings.Taglink = "www.example.org";
    // The window of the first call is still open, so this call must also bring its texts and
    // controls up to date with the changed state.
    ShowAboutWindow();
    EXPECT_TRUE(HasText(AboutTexts(), "Florivane Data Extract File"));
    ASSERT_EQ(runtime::IsControl(ControlAboutTaglink), 1);
    EXPECT_EQ(runtime::GetControlText(ControlAboutTaglink), "www.example.org");
    // The link's right edge may reach 520 at most, which leaves 10 pixels in a window 530 wide.
    EXPECT_LE(runtime::ControlX(ControlAboutTaglink) + runtime::ControlWidth(ControlAboutTaglink), 520);
}

TEST(TitleBanner, EmbossedHeadingOnTheButtonFace)
{
    runtime::EnsureApplication();
    LoadFonts();
    // darkest is the face with 30 taken off each channel: 240 gives 210, and 20, 200, 200 gives 0,
    // 170, 170.
    struct Case { int face; int darkest; };
    // A face too dark to darken by 30 in one channel keeps that channel at 0.
    const Case cases[] = {{runtime::MakeColour(240, 240, 240), runtime::MakeColour(210, 210, 210)},
                          {runtime::MakeColour(20, 200, 200), runtime::MakeColour(0, 170, 170)}};
    for (const Case& c : cases) {
        SessionState.ColourBtnFace = c.face;
        // The banner takes its background from ColourBtnFace, so the face is set before this call.
        // The caller owns the returned image and frees it at the end of the round.
        const int image = CreateTitleBannerImage("Export list", 300, 30);
        ASSERT_GT(image, 0);
        EXPECT_EQ(runtime::ImageWidth(image), 300);
        EXPECT_EQ(runtime::ImageHeight(image), 30);
        int green = 0, darkest = 0, lighter = 0;
        ASSERT_EQ(runtime::StartDrawing(runtime::ImageOutput(image)), 1);
        // The bottom right corner lies outside the heading and must show the plain face. The mask
        // keeps the three colour bytes and drops whatever is above them.
        EXPECT_EQ(runtime::Point(299, 29) & 0xFFFFFF, c.face);
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 300; ++x) {
                const int p = runtime::Point(x, y) & 0xFFFFFF;
                // Each comparison adds 1 or 0, so the three sums count the pixels of exactly that
                // colour over the whole image.
                green += p == runtime::MakeColour(0, 102, 0);
                darkest += p == c.darkest;
                // The lighter shade is 10 below the face: 230 for 240, and 10, 190, 190 for the
                // second case. Only red is held at 0, which is enough while green and blue are at
                // least 10 in every case.
                lighter += p == (runtime::MakeColour(std::max(runtime::ColourRed(c.face) - 10, 0),
                                                     runtime::ColourGreen(c.face) - 10, runtime::ColourBlue(c.face) - 10));
            }
        runtime::StopDrawing();
        // Lower bounds instead of exact counts, because the number of pixels in each shade depends
        // on how the font is drawn.
        EXPECT_GT(green, 20);
        EXPECT_GT(darkest, 5);
        EXPECT_GT(lighter, 5);
        runtime::FreeImage(image);
    }
}
