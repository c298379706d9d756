// The splash window.
#include "frame/splash_window.h"

#include "builtin_pictures.h"
#include "frame/language_table.h"
#include "frame/program_identity.h"
#include "frame/program_state.h"
#include "frame/frame_numbers.h"
#include "frame/window_numbers.h"
#include "platform/text_utf8.h"
#include "runtime/controls.h"
#include "runtime/drawing.h"
#include "runtime/images.h"
#include "runtime/timers.h"
#include "runtime/windows.h"

#include <algorithm>

namespace {

constexpr int SplashWidth = 520;
constexpr int SplashHeight = 354;
constexpr int PictureWidth = 500;
constexpr int PictureHeight = 334;
constexpr int SplashTimerMs = 3000;
constexpr int SplashShowMs = 100;
constexpr int SplashFadeMs = 500;
constexpr int TaglineSplitFrom = 38;  // characters, counted from 1
constexpr int TaglineLeft = 20;
constexpr int TaglineTop = 210;
constexpr int TaglineSecondTop = 227;
// On the rows of the tag line the splash picture's drawn circles begin right of this x: the
// tag line stays left of it.
constexpr int TaglineRight = 290;

constexpr int SplashBorderColour = runtime::MakeColour(0, 102, 0);
constexpr int SplashTextColour = runtime::MakeColour(0, 80, 0);

// Makes image 0 from the splash picture carried in the program, or a plain green one when the
// picture does not decode. Returns 1 when image 0 exists.
int MakeSplashImage()
{
    const EmbeddedFile* file = FindEmbeddedFile("splash.jpg");
    if (file && runtime::CatchImage(ImageScratch, file->bytes, file->size) &&
        runtime::ImageWidth(ImageScratch) == PictureWidth && runtime::ImageHeight(ImageScratch) == PictureHeight)
        return 1;
    return runtime::CreateImage(ImageScratch, PictureWidth, PictureHeight, 24, SplashBorderColour);
}

// Draws the version, the tag line and the maker's notice on image 0.
void DrawSplashTexts()
{
    if (!runtime::StartDrawing(runtime::ImageOutput(ImageScratch)))
        return;
    runtime::DrawingMode(runtime::DrawingModeTransparent);
    const std::string version = LookupText("Misc", "Version") + ProgramVersionShown + ProgramPlatformShown;
    runtime::DrawingFont(FontArial16Bold);
    runtime::DrawText(20, 170, version, SplashTextColour, 0);
    if (!ConfigSettings.Tagline.empty()) {
        std::string first, rest;
        SplitSplashTagline(ConfigSettings.Tagline, first, rest);
        runtime::DrawingFont(FontTahoma10);
        const int room = TaglineRight - TaglineLeft;
        runtime::DrawText(TaglineLeft, TaglineTop, FitSplashLine(first, room), SplashTextColour, 0);
        if (!rest.empty())
            runtime::DrawText(TaglineLeft, TaglineSecondTop, FitSplashLine(rest, room), SplashTextColour, 0);
    }
    runtime::DrawingFont(FontSmall7);
    runtime::DrawText(20, 320, std::string(MakerNoticeLine) + LookupText("Misc", "AllRightsReserved"),
                      SplashTextColour, 0);
    runtime::StopDrawing();
}

}  // namespace

std::string FitSplashLine(const std::string& line, int width)
{
    if (runtime::TextWidth(line) <= width)
        return line;
    // A character takes at least a pixel, so no more than `width` of them can fit; measuring
    // only those keeps a very long line cheap.
    const std::string head = platform::LeftCodePoints(line, std::max(0, width));
    int fits = 0;
    int tooMany = platform::CountCodePoints(head) + 1;
    while (tooMany - fits > 1) {
        const int middle = (fits + tooMany) / 2;
        if (runtime::TextWidth(platform::LeftCodePoints(head, middle) + SplashCutMark) <= width)
            fits = middle;
        else
            tooMany = middle;
    }
    return platform::LeftCodePoints(head, fits) + SplashCutMark;
}

void SplitSplashTagline(const std::string& tagline, std::string& first, std::string& rest)
{
    first = tagline;
    rest.clear();
    // A space byte is always a character of its own in UTF-8, so the search runs over bytes from
    // where character 38 starts.
    const size_t from = platform::CodePointOffset(tagline, TaglineSplitFrom - 1);
    if (from >= tagline.size() || platform::CodePointOffset(tagline, TaglineSplitFrom) >= tagline.size())
        return;
    const size_t space = tagline.find(' ', from);
    if (space == std::string::npos)
        return;
    first = tagline.substr(0, space);
    rest = tagline.substr(space + 1);
}

void ShowSplashWindow()
{
    if (!runtime::OpenWindow(WindowSplash, 0, 0, SplashWidth, SplashHeight, "",
                             runtime::WindowBorderless | runtime::WindowScreenCentered | runtime::WindowInvisible |
                                 runtime::WindowStayOnTop))
        return;
    runtime::SetWindowColour(WindowSplash, SplashBorderColour);
    if (MakeSplashImage())
        DrawSplashTexts();
    runtime::UseWindowControls(WindowSplash);
    runtime::CreateImageControl(runtime::FreeNumber, 10, 10, PictureWidth, PictureHeight, ImageScratch);
    runtime::SetWindowStayOnTop(WindowSplash, 1);
    runtime::AddWindowTimer(WindowSplash, TimerSplash, SplashTimerMs);
    runtime::ShowWindowAnimated(WindowSplash, SplashShowMs);
}

void CloseSplashWindow(int fadeMs)
{
    if (!runtime::IsWindow(WindowSplash))
        return;
    if (fadeMs > 0)
        runtime::HideWindowAnimated(WindowSplash, fadeMs);
    runtime::CloseWindow(WindowSplash);
    if (runtime::IsImage(ImageScratch))
        runtime::FreeImage(ImageScratch);
}

void HandleSplashTimer(int /*timer*/)
{
    CloseSplashWindow(SplashFadeMs);
}
