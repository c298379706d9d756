// The slide show: its state, the slides' query, stepping and auto-play, the show and control
// windows, and the find by plant name in the control window. Reached through the dispatch rows of
// the pictures' plug-in record.
#include "pictures/slide_show.h"

#include "database/database_connections.h"
#include "find/find_numbers.h"
#include "frame/control_helpers.h"
#include "frame/frame_numbers.h"
#include "frame/language_table.h"
#include "frame/menu_numbers.h"
#include "frame/program_state.h"
#include "frame/window_numbers.h"
#include "mainwindow/main_window_state.h"
#include "mainwindow/mainwindow_numbers.h"
#include "mainwindow/view_switching.h"
#include "pictures/picture_libraries.h"
#include "pictures/picture_windows.h"
#include "pictures/pictures_numbers.h"
#include "mainwindow/record_edit_mode.h"
#include "plants/plant_history.h"
#include "plants/plant_state.h"
#include "plants/record_browsing.h"
#include "plants/record_sets.h"
#include "runtime/controls.h"
#include "runtime/drawing.h"
#include "runtime/images.h"
#include "runtime/keys.h"
#include "runtime/menus.h"
#include "runtime/numbers.h"
#include "runtime/requesters.h"
#include "runtime/shortcuts.h"
#include "runtime/timers.h"
#include "runtime/tooltips.h"
#include "runtime/windows.h"
#include "tabbar/tabbar.h"

#include <algorithm>
#include <cctype>

// Runs a slide show of the pictures in one library: a black window the size of the desktop shows
// the slide, and a small tool window holds the controls. LoadSlides reads the row ids of the
// chosen library and scope into SlideIds, SlideIndex picks one, and ShowSlide reads that row,
// decodes and places the picture, then sets a short timer on which DecodeNextSlideAhead prepares
// the neighbour. Auto-play is a second timer whose ticks go through AdvanceSlideShow to ShowSlide.
// OpenSlideShowWindows has to run first, since the rest works on its windows and state;
// CloseSlideShow frees the images and brings the main window's panels back.
SlideShowStateRecord SlideShowState;
// Holds at least one element at all times: a lone 0 stands in when there are no slides, so element
// 0 can be read. Whether there are slides is told by SlideShowState.SlideCount, not by the size of
// this vector.
std::vector<std::int64_t> SlideIds(1, 0);
// The hits of the last find by name, in name order, or a lone 0 when no find is under way. They
// come from the whole library, so some may be absent from SlideIds when only the listed plants are
// shown.
std::vector<std::int64_t> FoundSlideIds(1, 0);
std::int64_t FoundSlideIndex = 0;

namespace {

constexpr int ControlWidth = 280;
constexpr int ControlFullHeight = 148;
constexpr int ControlCompactHeight = 28;
// Has to equal ControlFullHeight - ControlCompactHeight (148 - 28 = 120), because
// ToggleSlideShowPanel moves the window by this much to keep its bottom edge in place.
constexpr int PanelMove = 120;
constexpr int SnapDistance = 15;
constexpr int EdgeGap = 4;
constexpr int CornerGap = 5;
constexpr int FindTextWide = 270;
constexpr int FindTextNarrow = 207;
constexpr int ScopeFaceWidth = 133;
constexpr int ScopeFaceHeight = 18;
constexpr int SmallFace = 24;
// The interval is 6300 - 200 * speed, so speed 10 gives 4300. It stays above zero only up to speed
// 31 (100); a faster end of the track bar would need other numbers here.
constexpr int SpeedIntervalBase = 6300;
constexpr int SpeedIntervalStep = 200;
constexpr int TimerRearmSlides = 200;
constexpr int DecodeAheadDelay = 1;
constexpr int NameHeight = 22;
constexpr int CaptionGap = 6;
constexpr int MarginWidth = 100;
constexpr int MarginHeight = 80;
// The least y of the picture. It must not be below NameHeight (22), as the name is placed that far
// above the picture and would otherwise start above the pane.
constexpr int TopLeast = 24;
constexpr int SlideTextColour = 0xFFEBC8;        // RGB 200, 235, 255
constexpr int ScopeFaceColour = 0xE6E6E6;        // RGB 230, 230, 230
constexpr int ScopePressedColour = 0x69FF8A;     // RGB 138, 255, 105
constexpr int TriangleColour = 0x888888;         // RGB 136, 136, 136
// Colours hold blue in the high byte, then green, then red: 0x00A000 is a green of 160 and
// 0x0000C0 a red of 192.
constexpr int PlayingColour = 0x00A000;
constexpr int StoppedColour = 0x0000C0;
constexpr int Black = 0;
constexpr const char* ShowTitle = "Florivane Slide Show";

// The slide decoded ahead of the next step, and the slide on the screen; image numbers are the
// runtime's own, 0 when none.
struct DecodedSlide {
    // An empty record has library 0 and counter -1, so the check for a slide decoded ahead cannot
    // match it while one of the libraries 1 to 3 is on show.
    std::int64_t library = 0;
    std::int64_t counter = -1;
    int image = 0;
    int result = 0;  // 1, or why no image was made (the results of ReadPictureSource)
};

// Owns its image until ShowSlide takes it over or DropAheadSlide frees it.
DecodedSlide aheadSlide;
int shownImage = 0;
// The direction of the last step, 1 or -1. It decides which neighbour is decoded ahead while
// auto-play is off.
int stepDirection = 1;
int stoppedFace = 0;
int playingFace = 0;

// The row of a slide that the show needs.
struct SlideRow {
    std::string name;
    std::string caption;
    std::int64_t width = 0;
    std::int64_t height = 0;
    std::string path;
};

// Reads slide `counter` of the show's library. Returns 1, PictureRowMissing or PictureQueryFailed.
int ReadSlideRow(std::int64_t counter, SlideRow& row)
{
    // The value is bound before the query runs, as parameter 0 for the single question mark. The
    // table name cannot be a bound parameter and is therefore put into the text from the library
    // number.
    BindDatabaseInteger(DbMain, 0, counter);
    if (!RunDatabaseQuery(DbMain, "SELECT Name, Caption, picwidth, picheight, path FROM " +
                                      PictureTableName(static_cast<int>(SlideShowState.SlideLibrary)) +
                                      " WHERE Counter=?"))
        return PictureQueryFailed;
    int result = PictureRowMissing;
    if (NextDatabaseRow(DbMain)) {
        row.name = DatabaseColumnText(DbMain, 0);
        row.caption = DatabaseColumnText(DbMain, 1);
        row.width = DatabaseColumnQuad(DbMain, 2);
        row.height = DatabaseColumnQuad(DbMain, 3);
        row.path = DatabaseColumnText(DbMain, 4);
        result = 1;
    }
    // Reached whether or not a row came, so that the query is finished before the next one on
    // DbMain. When the query itself could not run, the method has already returned.
    FinishDatabaseQuery(DbMain);
    return result;
}

// Decodes slide `counter` of the show's library whose row is `row`. Returns the decoded slide;
// its image is 0 when the bytes or file could not be read or hold no picture.
DecodedSlide DecodeSlide(std::int64_t counter, const SlideRow& row)
{
    DecodedSlide slide;
    slide.library = SlideShowState.SlideLibrary;
    slide.counter = counter;
    const int library = static_cast<int>(slide.library);
    // Only the linked library has pictures in files of their own, so only there is the row's path
    // turned into a file path; for the other libraries the source is read with an empty one.
    const std::string linked = library == PictureLibraryLinked ? LinkedPicturePath(row.path) : std::string();
    PictureSource source;
    slide.result = ReadPictureSource(library, counter, linked, source);
    if (slide.result == 1) {
        slide.image = DecodePictureSource(source);
        // Reading can succeed and decoding still fail. The result is then changed, so that 1 is
        // returned only together with an image.
        if (!slide.image)
            slide.result = PictureNotDecoded;
    }
    return slide;
}

// Frees the slide decoded ahead.
void DropAheadSlide()
{
    if (aheadSlide.image)
        runtime::FreeImage(aheadSlide.image);
    // Resetting the whole record makes a second call harmless and stops a later ShowSlide from
    // matching a slide whose image is gone.
    aheadSlide = DecodedSlide{};
}

// Frees the images of the show: the slide shown, the one decoded ahead and the built faces.
void FreeSlideImages()
{
    DropAheadSlide();
    for (int image : {shownImage, stoppedFace, playingFace})
        if (image)
            runtime::FreeImage(image);
    shownImage = stoppedFace = playingFace = 0;
    // Relies on the face numbers being consecutive from ImageSlideAll to ImageSlideStopPlay; a
    // face added outside that range would not be freed here.
    for (int image = ImageSlideAll; image <= ImageSlideStopPlay; ++image)
        runtime::FreeImage(image);
}

// Makes a scope button's face: `text` centred in the small font on `colour`.
void MakeScopeFace(int image, const std::string& text, int colour)
{
    runtime::CreateImage(image, ScopeFaceWidth, ScopeFaceHeight, 24, colour);
    // When drawing cannot start, the face stays a plain rectangle of its colour and the button
    // still has an image.
    if (!runtime::StartDrawing(runtime::ImageOutput(image)))
        return;
    runtime::DrawingFont(FontSmall7);
    runtime::DrawingMode(runtime::DrawingModeTransparent);
    // Centres by halving what the text leaves free: a text 53 wide and 10 high on the 133 x 18
    // face starts at 40, 4.
    runtime::DrawText((ScopeFaceWidth - runtime::TextWidth(text)) / 2,
                      (ScopeFaceHeight - runtime::TextHeight(text)) / 2, text, Black, colour);
    runtime::StopDrawing();
}

// Makes a 24 x 24 face on the button colour with the Marlett glyph `glyph`.
void MakeTriangleFace(int image, const std::string& glyph)
{
    const int face = static_cast<int>(SessionState.ColourBtnFace);
    runtime::CreateImage(image, SmallFace, SmallFace, 24, face);
    if (!runtime::StartDrawing(runtime::ImageOutput(image)))
        return;
    runtime::DrawingFont(FontMarlett12);
    runtime::DrawingMode(runtime::DrawingModeTransparent);
    runtime::DrawText(6, 3, glyph, TriangleColour, face);
    runtime::StopDrawing();
}

// Makes the play-state picture (left half: playing, right half: stopped) and its two halves.
void MakePlayStateFaces()
{
    const int face = static_cast<int>(SessionState.ColourBtnFace);
    runtime::CreateImage(ImageSlideStopPlay, 2 * SmallFace, SmallFace, 24, face);
    if (runtime::StartDrawing(runtime::ImageOutput(ImageSlideStopPlay))) {
        // The picture is 48 x 24. The green disc is centred at 12, 12 in the left half; the red
        // square starts at x 24 + 6 = 30 and is 12 wide, which leaves 6 on each side of the right
        // half.
        runtime::Circle(SmallFace / 2, SmallFace / 2, 7, PlayingColour);
        runtime::Box(SmallFace + 6, 6, 12, 12, StoppedColour);
        runtime::StopDrawing();
    }
    // The halves get numbers from the runtime (-1 asks for one), which are kept in playingFace and
    // stoppedFace for ShowPlayState and freed by FreeSlideImages.
    playingFace = runtime::GrabImage(ImageSlideStopPlay, -1, 0, 0, SmallFace, SmallFace);
    stoppedFace = runtime::GrabImage(ImageSlideStopPlay, -1, SmallFace, 0, SmallFace, SmallFace);
}

// Makes the built faces of the control window.
void MakeSlideFaces()
{
    const std::string all = LookupText("Btn", "all pics");
    const std::string inList = LookupText("Btn", "in list");
    MakeScopeFace(ImageSlideAll, all, ScopeFaceColour);
    MakeScopeFace(ImageSlideAllPressed, all, ScopePressedColour);
    MakeScopeFace(ImageSlideInList, inList, ScopeFaceColour);
    MakeScopeFace(ImageSlideInListPressed, inList, ScopePressedColour);
    // In the Marlett font the characters 5 and 6 are drawn as triangles pointing up and down, not
    // as digits.
    MakeTriangleFace(ImageSlideLess, "6");
    MakeTriangleFace(ImageSlideMore, "5");
    MakePlayStateFaces();
}

// Shows in the stop control whether auto-play runs.
void ShowPlayState(int playing)
{
    runtime::SetControlImage(ControlSlideStop, playing ? playingFace : stoppedFace);
}

// Makes window 23: the black pane with the slide and its name and caption, and its keys.
void CreateShowWindow()
{
    const int w = runtime::DesktopWidth();
    const int h = runtime::DesktopHeight();
    runtime::OpenWindow(WindowSlideShow, 0, 0, w, h, ShowTitle, runtime::WindowBorderless, WindowMain);
    runtime::SetWindowColour(WindowSlideShow, Black);
    runtime::UseWindowControls(WindowSlideShow);
    runtime::CreateContainer(ControlSlidePane, 0, 0, w, h);
    runtime::SetControlColour(ControlSlidePane, runtime::ColourBack, Black);
    // Size and place are provisional here and for the two texts; PlaceSlide sets them anew for
    // each slide it shows.
    runtime::CreateImageControl(ControlSlideImage, 0, TopLeast, 1, 1, 0);
    runtime::CreateText(ControlSlideName, 0, 0, 500, NameHeight, "");
    runtime::CreateText(ControlSlideCaption, 0, 0, 500, 20, "");
    // Two lists are open, the pane's inside the window's, so two calls are needed to close both.
    runtime::CloseControlList();
    runtime::CloseControlList();
    runtime::SetControlFont(ControlSlideName, FontArial12Bold);
    for (int text : {ControlSlideName, ControlSlideCaption}) {
        runtime::SetControlColour(text, runtime::ColourFront, SlideTextColour);
        runtime::SetControlColour(text, runtime::ColourBack, Black);
    }
    runtime::AddKeyboardShortcut(WindowSlideShow, runtime::KeyEscape, MenuSlideShowClose);
    // Letter keys are counted from KeyA, so 'N' - 'A' = 13 gives the key N. This window takes N
    // and B with and without Ctrl, while the control window takes them only with Ctrl, which
    // leaves plain letters free for typing in the find field.
    runtime::AddKeyboardShortcut(WindowSlideShow, runtime::KeyA + ('N' - 'A'), MenuSlideNext);
    runtime::AddKeyboardShortcut(WindowSlideShow, runtime::ModifierControl | (runtime::KeyA + ('N' - 'A')), MenuSlideNext);
    runtime::AddKeyboardShortcut(WindowSlideShow, runtime::KeyA + ('B' - 'A'), MenuSlidePrevious);
    runtime::AddKeyboardShortcut(WindowSlideShow, runtime::ModifierControl | (runtime::KeyA + ('B' - 'A')), MenuSlidePrevious);
    runtime::AddKeyboardShortcut(WindowSlideShow, runtime::ModifierControl | runtime::KeySpace, MenuSlideStop);
}

// An image button of the control window's top row with its tooltip.
void CreateRowButton(int control, int x, int image, const char* tip)
{
    runtime::CreateImageButton(control, x, 2, SmallFace, SmallFace, image);
    runtime::SetControlToolTip(control, LookupText("TT", tip));
}

// Makes window 22 with its controls, tooltips and keys, in the bottom right corner of the show.
void CreateControlWindow()
{
    runtime::OpenWindow(WindowSlideShowControl, 0, 0, ControlWidth, ControlFullHeight,
                        LookupText("Pic", "SlideShowControl"),
                        runtime::WindowSystemMenu | runtime::WindowToolWindow | runtime::WindowNoCloseBox,
                        WindowSlideShow);
    runtime::UseWindowControls(WindowSlideShowControl);
    CreateRowButton(ControlSlideFirst, 2, ImageNavFirst, "MoveToFirst");
    CreateRowButton(ControlSlideRunBack, 28, ImageIconRunBack, "RunBack");
    CreateRowButton(ControlSlidePrevious, 54, ImageNavPrevious, "StepBack");
    CreateRowButton(ControlSlideNext, 80, ImageNavNext, "StepForward");
    CreateRowButton(ControlSlideRunForward, 106, ImageIconRunForward, "RunForward");
    CreateRowButton(ControlSlideLast, 132, ImageNavLast, "MoveToLast");
    // Uses stoppedFace, so MakeSlideFaces must have run before this window is made; the image
    // buttons below need their faces as well.
    runtime::CreateImageControl(ControlSlideStop, 170, 2, SmallFace, SmallFace, stoppedFace);
    runtime::SetControlToolTip(ControlSlideStop, LookupText("TT", "Stop"));
    runtime::CreateImageControl(ControlSlideLessMore, 252, 2, SmallFace, SmallFace, ImageSlideLess);
    runtime::SetControlToolTip(ControlSlideLessMore, LookupText("TT", "Less"));

    runtime::CreateFrame(-1, 2, 28, 134, 48, LookupText("Pic", "PictureLibrary"));
    const int optionX[] = {14, 56, 98};
    const char* labels[] = {"piclib_1st", "piclib_2nd", "piclib_link"};
    // The three options are made one after another so that they form one group; their labels follow.
    for (int n = 0; n < 3; ++n)
        runtime::CreateOption(ControlSlideLibrary1 + n, optionX[n] + 6, 42, 16, 16, "");
    for (int n = 0; n < 3; ++n)
        runtime::CreateText(-1, optionX[n], 58, 36, 14, LookupText("Pic", labels[n]), runtime::FieldCenter);
    runtime::CreateTextField(ControlSlidePosition, 142, 32, 134, 20, "", runtime::FieldReadOnly | runtime::FieldCenter);
    const int small = runtime::CreateText(-1, 142, 58, 8, 14, "S");
    const int fast = runtime::CreateText(-1, 268, 58, 8, 14, "F");
    runtime::CreateTrackBar(ControlSlideSpeed, 150, 54, 116, 22, SlideSpeedSlowest, SlideSpeedFastest);
    runtime::CreateImageButton(ControlSlideAllPics, 2, 80, ScopeFaceWidth, ScopeFaceHeight, ImageSlideAll, runtime::ButtonToggle);
    // Without a current list there is nothing to restrict the slides to, so the button is made
    // with plain text and disabled instead of getting a face.
    if (!SessionState.CurrentListName.empty()) {
        runtime::CreateImageButton(ControlSlideInList, 143, 80, ScopeFaceWidth, ScopeFaceHeight, ImageSlideInList,
                                   runtime::ButtonToggle);
    } else {
        runtime::CreateButton(ControlSlideInList, 143, 80, ScopeFaceWidth, ScopeFaceHeight, LookupText("Btn", "in list"),
                              runtime::ButtonToggle);
        runtime::SetControlFont(ControlSlideInList, FontSmall7);
        runtime::DisableControl(ControlSlideInList, 1);
    }
    runtime::CreateTextField(ControlSlideFindText, 2, 101, FindTextWide, 20, "", runtime::FieldReadOnly);
    // Lies over the right end of the find field: it starts at 2 + 207 + 4 = 213, is 59 wide and
    // ends at 272, where the wide field ends too. Hence it is hidden until StartSlideFind narrows
    // the field.
    runtime::CreateButton(ControlSlideFindGo, 2 + FindTextNarrow + 4, 101, FindTextWide - FindTextNarrow - 4, 20,
                          LookupText("Btn", "First"));
    std::string find = LookupText("Btn", "find");
    // An empty text has no first character to change. The cast to unsigned char is needed because
    // toupper is undefined for negative values, which a plain char above 127 may have. A text
    // "find" becomes "&Find...".
    if (!find.empty())
        find[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(find[0])));
    runtime::CreateButton(ControlSlideFind, 2, 124, 70, 22, "&" + find + "...");
    runtime::CreateButton(ControlSlideShowPlant, 76, 124, 120, 22, LookupText("Btn", "Close+ShowPlant"));
    runtime::CreateButton(ControlSlideClose, 200, 124, 76, 22, "&" + LookupText("Btn", "Close"));
    runtime::CloseControlList();
    runtime::SetControlFont(small, FontSmall7);
    runtime::SetControlFont(fast, FontSmall7);
    runtime::HideControl(ControlSlideFindGo, 1);
    for (int field : {ControlSlidePosition, ControlSlideFindText})
        runtime::SetControlColour(field, runtime::ColourBack, static_cast<int>(ConfigSettings.DataBackColour));

    // The start scope is set directly, without SetSlideShowScope, since no library is chosen yet
    // and a reload would be too early. Button, face and SlideListedOnly have to agree, because
    // SetSlideShowScope compares against that field.
    runtime::SetControlState(ControlSlideAllPics, 1);
    runtime::SetControlImage(ControlSlideAllPics, ImageSlideAllPressed);
    SlideShowState.SlideListedOnly = 0;
    runtime::SetControlState(ControlSlideSpeed, SlideSpeedStart);
    runtime::AddKeyboardShortcut(WindowSlideShowControl, runtime::ModifierAlt | (runtime::KeyA + ('C' - 'A')), MenuCloseDialog);
    runtime::AddKeyboardShortcut(WindowSlideShowControl, runtime::KeyEscape, MenuSlideShowClose);
    runtime::AddKeyboardShortcut(WindowSlideShowControl, runtime::ModifierControl | (runtime::KeyA + ('N' - 'A')), MenuSlideNext);
    runtime::AddKeyboardShortcut(WindowSlideShowControl, runtime::ModifierControl | (runtime::KeyA + ('B' - 'A')), MenuSlidePrevious);
    runtime::AddKeyboardShortcut(WindowSlideShowControl, runtime::ModifierControl | runtime::KeySpace, MenuSlideStop);
    // Placed last because the outer size, frame included, can only be asked of an existing window.
    // With an inner width of 1920 and an outer width of 286 the window goes to x 1920 - 286 - 5 =
    // 1629.
    runtime::ResizeWindow(WindowSlideShowControl,
                          runtime::WindowInnerWidth(WindowSlideShow) - runtime::WindowOuterWidth(WindowSlideShowControl) - CornerGap,
                          runtime::WindowInnerHeight(WindowSlideShow) - runtime::WindowOuterHeight(WindowSlideShowControl) - CornerGap,
                          ControlWidth, ControlFullHeight);
}

// Chooses the first available library's option, disabling those before it. Returns the library,
// or 0 when none is available.
int ChooseFirstLibrary()
{
    for (int n = PictureLibraryFirst; n <= PictureLibraryLinked; ++n) {
        // Maps library numbers to option controls, which must be numbered in the same order as the
        // libraries.
        const int option = ControlSlideLibrary1 + n - PictureLibraryFirst;
        if (PictureLibraryAvailable[static_cast<size_t>(n)]) {
            runtime::SetControlState(option, 1);
            return n;
        }
        runtime::DisableControl(option, 1);
    }
    return 0;
}

// A message of the show; auto-play stops first so that no tick comes while the box is open.
void SlideShowMessage(const std::string& title, const std::string& text, int icon)
{
    if (SlideShowState.SlideTimer)
        StopSlideShowTimer();
    runtime::MessageRequester(title, text, runtime::MessageButtonsOk | icon);
}

// Puts image `image` of the slide of `row` on the pane, at its stored size, centred with room
// for the name above and the caption below.
void PlaceSlide(const SlideRow& row, int image)
{
    const int w = static_cast<int>(row.width);
    const int h = static_cast<int>(row.height);
    // A slide of 1200 x 800 on a pane of 1920 x 1080 goes to x (1920 - 1200 - 100) / 2 = 310 and y
    // (1080 - 800 - 80) / 2 = 100, with the name at y 78 and the caption at 906. One of 2000 x
    // 1200 would get negative values and is held at 0, 24; it is not scaled down.
    const int x = std::max(0, (runtime::ControlWidth(ControlSlidePane) - w - MarginWidth) / 2);
    const int y = std::max(TopLeast, (runtime::ControlHeight(ControlSlidePane) - h - MarginHeight) / 2);
    runtime::ResizeControl(ControlSlideImage, x, y, w, h);
    runtime::ResizeControl(ControlSlideName, x, y - NameHeight, runtime::Unchanged, runtime::Unchanged);
    runtime::ResizeControl(ControlSlideCaption, x, y + h + CaptionGap, runtime::Unchanged, runtime::Unchanged);
    runtime::SetControlImage(ControlSlideImage, image);
}

// Loads the slides of the scope again and shows the first.
void ReloadSlides()
{
    DropAheadSlide();
    // The result can be ignored: after a failure SlideCount is 0, and ShowSlide then clears the
    // texts and shows the message for an empty scope.
    LoadSlides();
    SlideShowState.SlideIndex = 0;
    ShowSlide(0);
}

// Moves the control window to x, y unless it is there already (a move it causes itself then
// raises nothing further).
void MoveControlWindow(int x, int y)
{
    const int window = WindowSlideShowControl;
    if (runtime::WindowX(window) == x && runtime::WindowY(window) == y)
        return;
    runtime::ResizeWindow(window, x, y, runtime::WindowInnerWidth(window), runtime::WindowInnerHeight(window));
}

// The text of the find row, trimmed, with "*" read as any run of characters.
std::string SlideFindPattern()
{
    std::string text = runtime::GetControlText(ControlSlideFindText);
    const auto first = text.find_first_not_of(' ');
    // Trims spaces only; a text of nothing but spaces becomes empty. "  rosa*alba " gives
    // "rosa%alba", % being the wildcard of SQL's LIKE.
    text = first == std::string::npos ? std::string() : text.substr(first, text.find_last_not_of(' ') - first + 1);
    std::replace(text.begin(), text.end(), '*', '%');
    return text;
}

}  // namespace

int SlideTimerInterval(int speed)
{
    return SpeedIntervalBase - SpeedIntervalStep * speed;
}

// Steps that would leave the range keep the index: with 5 slides, index 4 and step 1 stay at 4.
// With no slides SlideStepLast gives 0 rather than -1, so the index is never negative when it
// starts at 0 or above.
std::int64_t SteppedSlideIndex(std::int64_t index, std::int64_t count, int step)
{
    if (step == 1 && index < count - 1)
        return index + 1;
    if (step == -1 && index > 0)
        return index - 1;
    if (step == SlideStepLast)
        return std::max<std::int64_t>(0, count - 1);
    if (step == SlideStepFirst)
        return 0;
    return index;
}

// The listed form has one question mark, for the list's name, and the other form has none;
// LoadSlides binds accordingly. Column names carry their table in the join because Name occurs in
// both tables.
std::string SlideScopeQuery(int library, int listedOnly)
{
    const std::string t = PictureTableName(library);
    if (!listedOnly)
        return "SELECT rowid FROM " + t + " ORDER BY Name";
    return "SELECT " + t + ".rowid FROM " + t + " INNER JOIN Plant_List ON " + t + ".Name = Plant_List.Name " +
           "WHERE Plant_List.List_Name=? ORDER BY " + t + ".Name;";
}

// Returns the number of slides, or -1 when they could not be read completely. In both the failed
// and the empty case SlideCount is 0 and SlideIds holds the lone 0.
std::int64_t LoadSlides()
{
    SlideIds.clear();
    SlideShowState.SlideCount = 0;
    const int listed = SlideShowState.SlideListedOnly ? 1 : 0;
    if (listed)
        BindDatabaseText(DbMain, 0, SessionState.CurrentListName);
    if (!RunDatabaseQuery(DbMain, SlideScopeQuery(static_cast<int>(SlideShowState.SlideLibrary), listed))) {
        SlideIds.assign(1, 0);
        return -1;
    }
    while (NextDatabaseRow(DbMain))
        SlideIds.push_back(DatabaseColumnQuad(DbMain, 0));
    // The row loop ends the same way at the last row and at an error, so the error text tells them
    // apart. It is taken before the query is finished.
    const int whole = DatabaseErrorText(DbMain).empty();
    FinishDatabaseQuery(DbMain);
    if (!whole) {  // a part of the slides is not shown as if it were all
        SlideIds.assign(1, 0);
        return -1;
    }
    SlideShowState.SlideCount = static_cast<std::int64_t>(SlideIds.size());
    if (SlideIds.empty())
        SlideIds.assign(1, 0);
    return SlideShowState.SlideCount;
}

int IsSlideShowOpen()
{
    return runtime::IsWindow(WindowSlideShow);
}

// The image stays the show's own and is freed when the next slide is shown or the show closes, so
// a caller must neither free nor keep it. It is 0 when no picture is shown.
int CurrentSlideImage()
{
    return shownImage;
}

void OpenSlideShowWindows()
{
    if (IsSlideShowOpen())
        return;
    runtime::HideMenuBar(WindowMain, 1);
    runtime::HideControl(ControlButtonPanel, 1);
    runtime::HideControl(ControlWorkArea, 1);
    CloseAllPictureWindows();
    for (int window : {WindowFindPlant, WindowFindPicture, WindowConfigOptions})
        if (runtime::IsWindow(window))
            runtime::HideWindow(window, 1);
    // Clears what an earlier show left, such as its timer and scope. It comes before the control
    // window is made, which sets the scope field itself.
    SlideShowState = SlideShowStateRecord{};
    stepDirection = 1;
    // The order matters: the control window is a child of the show window and uses the faces made
    // in between, and ChooseFirstLibrary then sets options in that control window.
    CreateShowWindow();
    MakeSlideFaces();
    CreateControlWindow();
    const int library = ChooseFirstLibrary();
    if (!library) {
        runtime::MessageRequester(LookupText("Pic", "PictureSlideShow"), LookupText("Msg", "NoPicShow"),
                                  runtime::MessageButtonsOk | runtime::MessageIconWarning);
        // The windows exist and the main window's panels are hidden by now, so the full close is
        // needed to undo both.
        CloseSlideShow();
        return;
    }
    SlideShowState.SlideLibrary = library;
    LoadSlides();
    SlideShowState.SlideIndex = 0;
    ShowSlide(0);
}

// Step 0 shows the slide at SlideIndex as it stands, after a reload or a find. Any other step
// moves the index first and ends a find under way, which is why FindSlideByName sets the index
// itself and passes 0.
void ShowSlide(int step)
{
    if (!IsSlideShowOpen())
        return;
    if (step != 0) {
        SlideShowState.SlideIndex = SteppedSlideIndex(SlideShowState.SlideIndex, SlideShowState.SlideCount, step);
        stepDirection = step > 0 ? 1 : -1;
        ResetSlideShowFind();
    }
    // Counts every slide shown, by hand or by auto-play. On the 201st since the timer started,
    // SetSlideShowSpeed sets the timer anew and the count to 0; without auto-play that call does
    // nothing.
    if (++SlideShowState.SlidesSinceTimerStart > TimerRearmSlides)
        SetSlideShowSpeed();
    if (SlideShowState.SlideCount == 0) {
        runtime::HideControl(ControlSlideImage, 1);
        runtime::SetControlText(ControlSlideName, "");
        runtime::SetControlText(ControlSlideCaption, "");
        runtime::SetControlText(ControlSlidePosition, "0  /  0");
        SlideShowMessage(LookupText("Pic", "PictureSlideShow"),
                         LookupText("Msg", SlideShowState.SlideListedOnly ? "NoPicsListed" : "NoPics"),
                         runtime::MessageIconNone);
        return;
    }
    const std::int64_t counter = SlideIds[static_cast<size_t>(SlideShowState.SlideIndex)];
    SlideRow row;
    // Nothing on the screen has been touched yet, so the previous picture and its texts stay when
    // the row cannot be read.
    if (ReadSlideRow(counter, row) != 1)
        return;
    // The picture is hidden until the new one is in place, so the image freed below is not on view
    // at that moment.
    runtime::HideControl(ControlSlideImage, 1);
    runtime::SetControlText(ControlSlidePosition, std::to_string(SlideShowState.SlideIndex + 1) + "  /  " +
                                                      std::to_string(SlideShowState.SlideCount));
    // While the find button is visible the field holds what the user typed and must be left alone;
    // otherwise it doubles as a display of the plant's name.
    if (!runtime::IsControlVisible(ControlSlideFindGo))
        runtime::SetControlText(ControlSlideFindText, row.name);
    runtime::SetControlText(ControlSlideName, row.name);
    runtime::SetControlText(ControlSlideCaption, row.caption);

    DecodedSlide slide;
    if (aheadSlide.counter == counter && aheadSlide.library == SlideShowState.SlideLibrary) {
        // Takes over the image: the record is emptied, not dropped, because DropAheadSlide would
        // free the image that is about to be shown.
        slide = aheadSlide;
        aheadSlide = DecodedSlide{};
    } else {
        slide = DecodeSlide(counter, row);
    }
    if (shownImage)
        runtime::FreeImage(shownImage);
    shownImage = slide.image;
    PlaceSlide(row, shownImage);
    if (!shownImage && SlideShowState.SlideLibrary == PictureLibraryLinked)
        SlideShowMessage(LookupText("Pic", "PictureLibrary"), LookupText("Msg", "OpenFailPL"),
                         runtime::MessageIconWarning);
    runtime::HideControl(ControlSlideImage, 0);
    // Decoding the neighbour waits for a timer, so this call returns first and the slide can
    // appear without that delay.
    runtime::AddWindowTimer(WindowSlideShow, TimerSlideDecodeAhead, DecodeAheadDelay);
}

void DecodeNextSlideAhead()
{
    // Removed first, before any early return, so that each shown slide leads to one decoding and
    // not to a repeating one.
    runtime::RemoveWindowTimer(WindowSlideShow, TimerSlideDecodeAhead);
    if (!IsSlideShowOpen())
        return;
    // A running auto-play decides the direction, whatever the last manual step was; only without
    // it does stepDirection count.
    const int direction = SlideShowState.SlideTimer == TimerSlideBackward ? -1
                          : SlideShowState.SlideTimer == TimerSlideForward ? 1
                                                                            : stepDirection;
    const std::int64_t next = SlideShowState.SlideIndex + direction;
    if (next < 0 || next >= SlideShowState.SlideCount)
        return;
    const std::int64_t counter = SlideIds[static_cast<size_t>(next)];
    if (aheadSlide.counter == counter && aheadSlide.library == SlideShowState.SlideLibrary)
        return;
    SlideRow row;
    if (ReadSlideRow(counter, row) != 1)
        return;
    // Frees the slide decoded earlier only once the new row has been read, and before its record
    // is overwritten, which would lose the image number.
    DropAheadSlide();
    aheadSlide = DecodeSlide(counter, row);
}

void SelectSlideShowLibrary()
{
    if (SlideShowState.SlideTimer)
        StopSlideShowTimer();
    // Only one option of the group can be set, so testing the third and second is enough and the
    // first is what remains. The number chosen is the library's own.
    SlideShowState.SlideLibrary = runtime::GetControlState(ControlSlideLibrary3) == 1   ? 3
                                  : runtime::GetControlState(ControlSlideLibrary2) == 1 ? 2
                                                                                        : 1;
    ReloadSlides();
}

void SetSlideShowScope(int control)
{
    const int listed = control == ControlSlideInList ? 1 : 0;
    // Set again even when the scope is unchanged: the buttons are toggles, and a click on the one
    // already pressed would let it pop out. Only a real change goes on to the reload, which starts
    // at the first slide.
    runtime::SetControlState(control, 1);
    runtime::SetControlImage(control, listed ? ImageSlideInListPressed : ImageSlideAllPressed);
    if (SlideShowState.SlideListedOnly == listed)
        return;
    const int other = listed ? ControlSlideAllPics : ControlSlideInList;
    runtime::SetControlState(other, 0);
    runtime::SetControlImage(other, listed ? ImageSlideAll : ImageSlideInList);
    SlideShowState.SlideListedOnly = listed;
    ReloadSlides();
}

// SlideTimer holds the number of the running timer, which also stands for its direction. The
// former one is removed first, so going from forward to backward leaves one timer running. The
// first step comes after a full interval.
void StartSlideShowTimer(int timer)
{
    if (SlideShowState.SlideTimer)
        runtime::RemoveWindowTimer(WindowSlideShowControl, static_cast<int>(SlideShowState.SlideTimer));
    SlideShowState.SlidesSinceTimerStart = 0;
    SlideShowState.SlideTimer = timer;
    ShowPlayState(1);
    runtime::AddWindowTimer(WindowSlideShowControl, timer,
                            SlideTimerInterval(runtime::GetControlState(ControlSlideSpeed)));
}

void StopSlideShowTimer()
{
    // The number has to be used for the removal before the field is cleared below.
    runtime::RemoveWindowTimer(WindowSlideShowControl, static_cast<int>(SlideShowState.SlideTimer));
    ShowPlayState(0);
    SlideShowState.SlideTimer = 0;
}

void SetSlideShowSpeed()
{
    if (!SlideShowState.SlideTimer)
        return;
    SlideShowState.SlidesSinceTimerStart = 0;
    const int timer = static_cast<int>(SlideShowState.SlideTimer);
    // The timer is removed and added again with the interval for the track bar's present speed, so
    // the wait for the next slide starts afresh.
    runtime::RemoveWindowTimer(WindowSlideShowControl, timer);
    runtime::AddWindowTimer(WindowSlideShowControl, timer,
                            SlideTimerInterval(runtime::GetControlState(ControlSlideSpeed)));
}

// At either end the last slide keeps its full interval, and the tick after it stops auto-play
// instead of wrapping round. With no slides the forward test is 0 < -1, so it stops as well.
void AdvanceSlideShow(int timer)
{
    if (timer == TimerSlideBackward) {
        if (SlideShowState.SlideIndex < 1)
            StopSlideShowTimer();
        else
            ShowSlide(-1);
    } else if (SlideShowState.SlideIndex < SlideShowState.SlideCount - 1) {
        ShowSlide(1);
    } else {
        StopSlideShowTimer();
    }
}

void ToggleSlideShowPanel()
{
    const int window = WindowSlideShowControl;
    const int x = runtime::WindowX(window);
    const int y = runtime::WindowY(window);
    if (runtime::WindowInnerHeight(window) != ControlFullHeight) {
        runtime::SetControlImage(ControlSlideLessMore, ImageSlideLess);
        runtime::SetControlToolTip(ControlSlideLessMore, LookupText("TT", "Less"));
        // Unfolding moves the window up and folding moves it down by 120: folded from y 600 it
        // goes to 720, and its inner bottom stays at 600 + 148 = 720 + 28. Near the top, y is held
        // at 0.
        runtime::ResizeWindow(window, x, std::max(0, y - PanelMove), ControlWidth, ControlFullHeight);
    } else {
        runtime::SetControlImage(ControlSlideLessMore, ImageSlideMore);
        runtime::SetControlToolTip(ControlSlideLessMore, LookupText("TT", "More"));
        runtime::ResizeWindow(window, x, y + PanelMove, ControlWidth, ControlCompactHeight);
    }
}

void KeepSlideShowControlsInside()
{
    if (!IsSlideShowOpen() || !runtime::IsWindow(WindowSlideShowControl))
        return;
    const int right = runtime::WindowInnerWidth(WindowSlideShow) - runtime::WindowOuterWidth(WindowSlideShowControl) - EdgeGap;
    const int bottom = runtime::WindowInnerHeight(WindowSlideShow) - runtime::WindowOuterHeight(WindowSlideShowControl) - EdgeGap;
    int x = runtime::WindowX(WindowSlideShowControl);
    int y = runtime::WindowY(WindowSlideShowControl);
    // With an inner width of 1920 and an outer width of 286, right is 1630: x 1620 is beyond 1615
    // and snaps to 1630, while 1610 stays. A snapped place yields itself when worked out again, so
    // MoveControlWindow finds nothing to do the second time.
    if (x > right - SnapDistance)
        x = right;
    if (y > bottom - SnapDistance)
        y = bottom;
    // Tested after right and bottom, so the left and top edges win when the show window is too
    // small for both. An x of 10 becomes 4.
    if (x < SnapDistance)
        x = EdgeGap;
    if (y < SnapDistance)
        y = EdgeGap;
    MoveControlWindow(x, y);
}

void ShowPlantOfSlide()
{
    // Checked before any lookup, so that the main window does not move to another record while the
    // edit lock is held. The show closes all the same.
    if (IsEditLockHeld()) {
        SlideShowMessage(LookupText("Msg", "FindRecord"), LookupText("Msg", "FindLock"), runtime::MessageIconWarning);
        CloseSlideShow();
        return;
    }
    std::int64_t rowid = -1;
    // The plant is found by the name shown above the slide, which is therefore read before the
    // show closes.
    BindDatabaseText(DbMain, 0, runtime::GetControlText(ControlSlideName));
    if (RunDatabaseQuery(DbMain, "SELECT rowid FROM Plant_Master WHERE Name=?")) {
        if (NextDatabaseRow(DbMain))
            rowid = DatabaseColumnQuad(DbMain, 0);
        FinishDatabaseQuery(DbMain);
    }
    const std::int64_t index = rowid > 0 ? FindRecordInSet(RecordSetAll, rowid) : -1;
    if (index >= 0) {
        // The position is set first because StepCurrent shows the record at that position; the
        // history entry follows once the plant is shown. When no plant is found, all this is
        // skipped and the show just closes.
        RecordSetPositions[RecordSetAll] = index;
        ShowPlantRecord(RecordSetAll, StepCurrent);
        PushPlantHistory();
        SetTabBarCurrentItem(ControlMainTabBar, ViewTabs[static_cast<size_t>(ConfigSettings.DefaultTab)]);
        ApplyMainTab();
    }
    CloseSlideShow();
}

void CloseSlideShow()
{
    // The control window is closed before the show window it belongs to, and the images are freed
    // further down, when no window uses them any more.
    if (runtime::IsWindow(WindowSlideShowControl)) {
        runtime::RemoveAllKeyboardShortcuts(WindowSlideShowControl);
        runtime::CloseWindow(WindowSlideShowControl);
    }
    runtime::CloseWindow(WindowSlideShow);
    runtime::HideMenuBar(WindowMain, 0);
    runtime::HideControl(ControlButtonPanel, 0);
    runtime::HideControl(ControlWorkArea, 0);
    SlideIds.assign(1, 0);
    FoundSlideIds.assign(1, 0);
    FreeSlideImages();
    // Set directly and not through StopSlideShowTimer, which would change a control of a window
    // that is already closed.
    SlideShowState.SlideTimer = 0;
    if (runtime::IsWindow(WindowConfigOptions))
        runtime::HideWindow(WindowConfigOptions, 0);
}

void StartSlideFind()
{
    runtime::SetControlText(ControlSlideFindText, "");
    runtime::SetControlText(ControlSlideFindGo, LookupText("Btn", "First"));
    SetStringControlEditable(ControlSlideFindText, 1);
    runtime::ResizeControl(ControlSlideFindText, runtime::Unchanged, runtime::Unchanged, FindTextNarrow, runtime::Unchanged);
    // Return is a shortcut only while a find is open; ResetSlideShowFind removes it again,
    // together with the narrow field and the button.
    runtime::AddKeyboardShortcut(WindowSlideShowControl, runtime::KeyReturn, MenuSlideGoTo);
    runtime::HideControl(ControlSlideFindGo, 0);
    runtime::SetControlFocus(ControlSlideFindText);
}

void FindSlideByName()
{
    const std::string pattern = SlideFindPattern();
    // The button's label is the state of the find: "Next" means FoundSlideIds holds hits to walk
    // through, anything else starts a new query. The comparison needs the same table entry that is
    // set at the end of this method.
    if (runtime::GetControlText(ControlSlideFindGo) == LookupText("Menu", "Next")) {
        // Stops at the last hit: with 3 hits the index goes 0, 1, 2 and then stays at 2.
        FoundSlideIndex = std::min<std::int64_t>(FoundSlideIndex + 1, static_cast<std::int64_t>(FoundSlideIds.size()) - 1);
    } else {
        if (pattern.empty())
            return;
        std::vector<std::int64_t> hits;
        // The added % makes it a search by the beginning of the name: "rosa" finds names that
        // start so, and "*alba" finds alba anywhere.
        BindDatabaseText(DbMain, 0, pattern + "%");
        if (!RunDatabaseQuery(DbMain, "SELECT rowid FROM " +
                                          PictureTableName(static_cast<int>(SlideShowState.SlideLibrary)) +
                                          " WHERE Name LIKE ? ORDER BY Name;"))
            return;
        while (NextDatabaseRow(DbMain))
            hits.push_back(DatabaseColumnQuad(DbMain, 0));
        const int whole = DatabaseErrorText(DbMain).empty();
        FinishDatabaseQuery(DbMain);
        if (!whole)  // as a query that cannot run: a part of the hits is not offered as all of them
            return;
        if (hits.empty()) {
            SlideShowMessage(LookupText("Menu", "SlideShow"),
                             "\"" + pattern + "\" - " + LookupText("Msg", "PicNotFound"), runtime::MessageIconWarning);
            return;
        }
        // Replaced only after a complete query with hits, so a find that fails leaves the earlier
        // hits as they were.
        FoundSlideIds = hits;
        FoundSlideIndex = 0;
    }
    const auto at = std::find(SlideIds.begin(), SlideIds.end(), FoundSlideIds[static_cast<size_t>(FoundSlideIndex)]);
    // The second test matters because both vectors may hold the lone 0, which would then count as
    // found. The first one catches hits outside the slides loaded, such as plants not in the
    // current list.
    if (at == SlideIds.end() || SlideShowState.SlideCount == 0) {
        SlideShowMessage(LookupText("Menu", "SlideShow"),
                         "No other pictures for \"" + pattern + "\" found in Library " +
                             std::to_string(SlideShowState.SlideLibrary),
                         runtime::MessageIconInformation);
        return;
    }
    SlideShowState.SlideIndex = at - SlideIds.begin();
    ShowSlide(0);
    runtime::SetControlText(ControlSlideFindGo, LookupText("Menu", "Next"));
}

void FindSlideOnReturn()
{
    // The shortcut works for the whole control window, so Return is ignored unless the cursor is
    // in the find field.
    if (runtime::GetFocusedControl() == ControlSlideFindText)
        FindSlideByName();
}

// Undoes StartSlideFind and is called on each step of the show, so stepping on by hand or by
// auto-play ends the find and the field shows plant names again.
void ResetSlideShowFind()
{
    runtime::SetControlText(ControlSlideFindGo, LookupText("Btn", "First"));
    runtime::RemoveKeyboardShortcut(WindowSlideShowControl, runtime::KeyReturn);
    SetStringControlEditable(ControlSlideFindText, 0);
    runtime::ResizeControl(ControlSlideFindText, runtime::Unchanged, runtime::Unchanged, FindTextWide, runtime::Unchanged);
    runtime::HideControl(ControlSlideFindGo, 1);
    FoundSlideIds.assign(1, 0);
}

// Changes only the label, which is enough to make FindSlideByName run a new query next time; the
// field stays open for typing.
void RestartSlideFind()
{
    runtime::SetControlText(ControlSlideFindGo, LookupText("Btn", "First"));
}
