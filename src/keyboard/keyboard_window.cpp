// Building and laying out Keyvella's window, its icons, its key font, help and About.
#include "keyboard/keyboard_window.h"

#include "keyboard/key_sets.h"
#include "keyboard/keyboard_main.h"
#include "keyboard/keyboard_numbers.h"
#include "keyboard/keyboard_state.h"
#include "keyboard/keyboard_tray.h"
#include "keyvella_pictures.h"
#include "keyboard/window_geometry.h"
#include "platform/files.h"
#include "platform/special_folders.h"
#include "platform/system_colours.h"
#include "platform/system_open.h"
#include "runtime/runtime.h"

namespace {

// The key font: Debian's DejaVu Sans Bold, registered for this process.
constexpr char KeyFontFile[] = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr char KeyFontFace[] = "DejaVu Sans";
constexpr double KeyFontPoints = 10;

constexpr char HelpFileName[] = "keyvella.chm";
constexpr char KeySetIconToolTip[] = "change key set";
constexpr char OnTopText[] = "on top";
constexpr char TypeInText[] = "type in ";

// Sizes and gaps of the bottom row.
constexpr int OnTopX = 5;
constexpr int OnTopWidth = 50;
constexpr int LabelWidth = 45;
constexpr int LabelGap = 20;  // the label starts this far right of the end of "on top"
constexpr int SmallControlHeight = 16;
constexpr int TargetWidth = 200;
constexpr int RowControlHeight = 20;
constexpr int RefreshGap = 3;
constexpr int MoreLessWidth = 35;
constexpr int IconPitch = 25;
constexpr int IconCanvasSize = 20;
constexpr int IconOffset = 2;
constexpr int IconFaceSize = 16;

// Key size with the desktop's visual style (themes are always active here): 25 pixels at a pitch
// of 24, so neighbouring keys overlap by one pixel.
constexpr int KeySizeStyled = 25;

// Decodes an embedded picture into image `number`; 1 when it worked.
int LoadPicture(int number, const char* name)
{
    const EmbeddedFile* file = FindEmbeddedFile(name);
    if (!file)
        return 0;
    return runtime::CatchImage(number, file->bytes, file->size) ? 1 : 0;
}

// Cuts the normal and the hot face out of a 32 × 16 strip and frees the strip.
void CutIconStrip(const char* name, int normal, int hot)
{
    const EmbeddedFile* file = FindEmbeddedFile(name);
    if (!file)
        return;
    const int stripImage = runtime::CatchImage(runtime::FreeNumber, file->bytes, file->size);
    if (stripImage == 0)
        return;
    runtime::GrabImage(stripImage, normal, 0, 0, IconFaceSize, IconFaceSize);
    runtime::GrabImage(stripImage, hot, IconFaceSize, 0, IconFaceSize, IconFaceSize);
    runtime::FreeImage(stripImage);
}

// Makes the bottom row: "on top", the label, the target list, refresh, the two icons and "more".
void CreateBottomRow(int height)
{
    runtime::CreateCheckBox(ControlOnTop, OnTopX, BottomRowY(height, OnTopOffset), OnTopWidth,
                            SmallControlHeight, OnTopText);
    runtime::SetControlState(ControlOnTop, runtime::CheckBoxChecked);
    const int labelX = OnTopWidth + LabelGap;
    runtime::CreateText(ControlTypeInLabel, labelX, BottomRowY(height, TypeInLabelOffset), LabelWidth,
                        SmallControlHeight, TypeInText, runtime::TextRight);
    const int targetX = labelX + LabelWidth;
    runtime::CreateComboBox(ControlTarget, targetX, BottomRowY(height, BottomRowOffset), TargetWidth,
                            RowControlHeight);
    LoadPicture(ImageRefresh, "refresh.png");
    runtime::CreateImageButton(ControlRefreshTargets, targetX + TargetWidth + RefreshGap,
                               BottomRowY(height, BottomRowOffset), RowControlHeight, RowControlHeight,
                               ImageRefresh);
    const int moreX = KeyboardWindowWidth - MoreLessWidth;
    runtime::CreateButton(ControlMoreLess, moreX, BottomRowY(height, BottomRowOffset), MoreLessWidth,
                          RowControlHeight, MoreText);
    runtime::CreateCanvas(ControlHelpIcon, moreX - IconPitch, BottomRowY(height, BottomRowOffset),
                          IconCanvasSize, IconCanvasSize);
    runtime::CreateCanvas(ControlKeySetIcon, moreX - 2 * IconPitch, BottomRowY(height, BottomRowOffset),
                          IconCanvasSize, IconCanvasSize);
    runtime::SetControlToolTip(ControlKeySetIcon, KeySetIconToolTip);
}

// The four shortcuts, acting before the focused control sees the key.
void AddKeyboardShortcuts()
{
    runtime::AddKeyboardShortcut(WindowKeyboard, runtime::ShortcutKey(runtime::KeyEscape), MenuTrayClose);
    runtime::AddKeyboardShortcut(WindowKeyboard,
                                 runtime::ShortcutKey(runtime::KeyEscape, runtime::ModifierShift),
                                 MenuTrayQuit);
    runtime::AddKeyboardShortcut(WindowKeyboard, runtime::ShortcutKey(runtime::KeyRight), MenuMoreLess);
    runtime::AddKeyboardShortcut(WindowKeyboard,
                                 runtime::ShortcutKey(runtime::KeyUp, runtime::ModifierControl),
                                 MenuChangeKeySet);
}

}  // namespace

// Follows the steps of building the window in order; a window that cannot be made stops it all.
int OpenKeyboardWindow()
{
    KeyboardState.WindowHeight = StartWindowHeight;
    KeyboardState.KeyAreaHeight = StartKeyAreaHeight;
    if (!runtime::OpenWindow(WindowKeyboard, 0, 0, KeyboardWindowWidth, KeyboardState.WindowHeight,
                             KeyboardWindowTitle,
                             runtime::WindowSystemMenu | runtime::WindowToolWindow |
                                 runtime::WindowInvisible))
        return 0;
    CreateKeyboardMenus();
    PlaceWindowBottomRight();
    LoadEmbeddedFont(KeyFontFile);
    runtime::LoadFont(FontKeys, KeyFontFace, KeyFontPoints, runtime::FontBold);
    KeyboardState.KeySize = KeySizeStyled;
    LoadPicture(ImageTrayIcon, "tray_icon.png");
    AddKeyboardTrayIcon();
    runtime::UseWindowControls(WindowKeyboard);
    CreateBottomRow(KeyboardState.WindowHeight);
    BuildKeySet(KeySetForNumber(KeyboardState.KeySetNumber));
    BuildSymbolPanel();
    CutIconStrip("keyset_strip.png", ImageKeySetIcon, ImageKeySetIconHot);
    DrawCanvasIcon(ControlKeySetIcon, ImageKeySetIcon);
    CutIconStrip("help_strip.png", ImageHelpIcon, ImageHelpIconHot);
    DrawCanvasIcon(ControlHelpIcon, ImageHelpIcon);
    AddKeyboardShortcuts();
    ShowKeyboardWindow(KeyboardState.NoShow && IsKeyboardTrayShown() ? 0 : 1);
    return 1;
}

// Sets the client height with the bottom edge kept, then moves the panel and the bottom row.
void RelayoutWindow()
{
    const int height = KeyboardState.WindowHeight;
    const int top = OuterTopForHeight(runtime::WindowY(WindowKeyboard),
                                      runtime::WindowInnerHeight(WindowKeyboard), height);
    runtime::ResizeWindow(WindowKeyboard, runtime::Unchanged, top, runtime::Unchanged, height);
    runtime::ResizeControl(ControlSymbolPanel, runtime::Unchanged, BottomRowY(height, SymbolPanelOffset),
                           runtime::Unchanged, runtime::Unchanged);
    runtime::ResizeControl(ControlOnTop, runtime::Unchanged, BottomRowY(height, OnTopOffset),
                           runtime::Unchanged, runtime::Unchanged);
    runtime::ResizeControl(ControlTypeInLabel, runtime::Unchanged, BottomRowY(height, TypeInLabelOffset),
                           runtime::Unchanged, runtime::Unchanged);
    for (int control : {ControlTarget, ControlRefreshTargets, ControlMoreLess, ControlHelpIcon,
                        ControlKeySetIcon})
        runtime::ResizeControl(control, runtime::Unchanged, BottomRowY(height, BottomRowOffset),
                               runtime::Unchanged, runtime::Unchanged);
}

// Grows or shrinks the window by the change of the key area.
void SetKeyAreaHeight(int height)
{
    if (height == KeyboardState.KeyAreaHeight)
        return;
    KeyboardState.WindowHeight =
        WindowHeightForKeyArea(KeyboardState.WindowHeight, KeyboardState.KeyAreaHeight, height);
    KeyboardState.KeyAreaHeight = height;
    RelayoutWindow();
}

// Adds or takes away the panel's 75 pixels and shows or hides it.
void ToggleSymbolPanel()
{
    const int shown = IsSymbolPanelShown(KeyboardState.WindowHeight, KeyboardState.KeyAreaHeight);
    KeyboardState.WindowHeight = WindowHeightAfterToggle(KeyboardState.WindowHeight, KeyboardState.KeyAreaHeight);
    runtime::HideControl(ControlSymbolPanel, shown);
    runtime::SetControlText(ControlMoreLess, shown ? MoreText : LessText);
    RelayoutWindow();
}

// Fills the canvas with the button face and blends the 16 × 16 face in at (2, 2).
void DrawCanvasIcon(int canvas, int image)
{
    if (!runtime::StartDrawing(runtime::CanvasOutput(canvas)))
        return;
    runtime::Box(0, 0, IconCanvasSize, IconCanvasSize, platform::SystemColour(platform::ColourBtnFace));
    runtime::DrawingMode(runtime::DrawingModeAlphaBlend);
    runtime::DrawAlphaImage(image, IconOffset, IconOffset);
    runtime::StopDrawing();
}

// Registers the font file for this process; the family name, or "" when it failed.
std::string LoadEmbeddedFont(const std::string& path)
{
    return runtime::RegisterFontFile(path);
}

// Looks at the help file's size: none, empty or a folder only changes the tooltip; a help file
// that nothing on the desktop can open is told once, naming it.
void OpenHelpFile()
{
    const std::string path = platform::ProgramFolder() + HelpFileName;
    if (platform::FileSize(path) <= 0) {
        runtime::SetControlToolTip(ControlHelpIcon, NoHelpFileText);
        return;
    }
    runtime::SetControlToolTip(ControlHelpIcon, "");
    if (platform::OpenFileWithSystem(path) != platform::OpenStarted)
        runtime::MessageRequester("Keyvella", std::string(HelpNotOpenedText) + "\r\n\r\n" + path,
                                  runtime::MessageButtonsOk | runtime::MessageIconWarning);
}

// The About box: the version and three lines about the maker.
void ShowAbout()
{
    const std::string text = std::string("Keyvella version 2.2.1 (x64)\r\n\r\n") + "Marrowick\r\n" +
                             KEYVELLA_MAKER_SITE + "\r\n" + "2009-2026";
    runtime::MessageRequester("About Keyvella", text,
                              runtime::MessageButtonsOk | runtime::MessageIconInformation);
}
