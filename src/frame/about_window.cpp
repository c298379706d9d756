// The About window.
#include "frame/about_window.h"

#include "builtin_pictures.h"
#include "frame/context_help.h"
#include "frame/control_dispatch.h"
#include "frame/dialog_rows.h"
#include "frame/event_loop.h"
#include "frame/language_table.h"
#include "frame/menu_numbers.h"
#include "frame/open_main_database.h"
#include "frame/program_identity.h"
#include "frame/program_state.h"
#include "frame/window_numbers.h"
#include "runtime/controls.h"
#include "runtime/events.h"
#include "runtime/fonts.h"
#include "runtime/images.h"
#include "runtime/keys.h"
#include "runtime/shortcuts.h"
#include "runtime/windows.h"

#include <algorithm>

namespace {

// Builds the About window from the language table, the settings and the names of the database
// files, and registers the handlers for its controls and for closing it. Controls are placed at
// fixed pixel positions, except the tag line and its link, which are fitted to the width of their
// texts. The logo is decoded from the data embedded in the program and its image is reused when
// the window is opened again.
constexpr int AboutWidth = 530;
constexpr int AboutHeight = 330;
constexpr int LinkColour = runtime::MakeColour(0, 0, 255);
constexpr int ExtractRelease = -9999;

// The image of the logo carried in the program, made once and kept for every About window.
int logoImage = -1;

// The logo's image, or -1 when the program carries none that decodes.
int LogoImage()
{
    // The number is checked as well as remembered, so an image freed elsewhere is decoded again. A
    // failed attempt is stored as -1, which makes the next call try once more.
    if (logoImage >= 0 && runtime::IsImage(logoImage))
        return logoImage;
    const EmbeddedFile* file = FindEmbeddedFile("logo.png");
    const int image = file ? runtime::CatchImage(runtime::FreeNumber, file->bytes, file->size) : 0;
    logoImage = image > 0 ? image : -1;
    return logoImage;
}

// The tag line at (160, 80) and, when there is a link, hyperlink 489 right after it.
void AddTaglineAndLink()
{
    // Made 350 pixels wide at first; without a link it keeps that width.
    const int tagline = runtime::CreateText(runtime::FreeNumber, 160, 80, 350, 40, ConfigSettings.Tagline);
    if (ConfigSettings.Taglink.empty())
        return;
    const int linkWidth = runtime::TextWidthInFont(runtime::DefaultControlFont(), ConfigSettings.Taglink);
    const int textWidth = std::max(runtime::TextWidthInFont(runtime::DefaultControlFont(), ConfigSettings.Tagline), 150);
    const int width = std::min(355 - linkWidth, textWidth);
    runtime::ResizeControl(tagline, runtime::Unchanged, runtime::Unchanged, width, runtime::Unchanged);
    runtime::CreateHyperlink(ControlAboutTaglink, width + 165, 80, linkWidth, 16, ConfigSettings.Taglink, LinkColour);
}

// The line under the file names: the data release, or the mark of an extract file.
std::string ReleaseLine()
{
    // One reserved release number marks an extract file, so it must be tested before the number is
    // shown as a release.
    if (SessionState.DBRelease == ExtractRelease)
        return "Florivane " + LookupText("Extract", "DataExtractFile");
    return LookupText("Misc", "DataRelease") + ":  " + std::to_string(SessionState.DBRelease);
}

}  // namespace

void ShowAboutWindow()
{
    const std::string heading = std::string("Marrowick Florivane") + "    " + LookupText("Misc", "Version") +
                                ProgramVersionShown + ProgramPlatformShown;
    const std::string title = LookupText("Menu", "About") + " Marrowick Florivane";
    // Returning here keeps the controls and shortcuts below from being created without their
    // window.
    if (!runtime::OpenWindow(WindowAbout, 0, 0, AboutWidth, AboutHeight, title,
                             runtime::WindowSystemMenu | runtime::WindowWindowCentered, WindowMain))
        return;
    runtime::UseWindowControls(WindowAbout);
    runtime::CreateFrame(runtime::FreeNumber, 5, 0, 520, 145, "");
    runtime::CreateImageControl(runtime::FreeNumber, 20, 10, 112, 112, LogoImage());
    runtime::CreateText(runtime::FreeNumber, 160, 15, 300, 20, heading);
    runtime::CreateText(runtime::FreeNumber, 160, 40, 300, 40, LookupText("Misc", "ProductDesc"));
    // The link is handled together with the tag line, so a link set without a tag line is not
    // shown.
    if (!ConfigSettings.Tagline.empty())
        AddTaglineAndLink();
    runtime::CreateHyperlink(ControlAboutWebSite, 20, 125, 110, 16, MakerWebSiteShown(), LinkColour);
    runtime::CreateFrame(runtime::FreeNumber, 5, 145, 520, 145, "");
    runtime::CreateText(runtime::FreeNumber, 20, 185, 300, 15, LookupText("Misc", "DatabaseFiles") + ":");
    runtime::CreateText(ControlAboutMainFile, 25, 202, 490, 15, DatabaseFiles.PlantDataBase, runtime::TextOneLine);
    runtime::CreateText(ControlAboutLibrary1, 25, 217, 490, 15, FormatLibraryFileCaption(1, DatabaseFiles.PictureLib1),
                        runtime::TextOneLine);
    runtime::CreateText(ControlAboutLibrary2, 25, 232, 490, 15, FormatLibraryFileCaption(2, DatabaseFiles.PictureLib2),
                        runtime::TextOneLine);
    runtime::CreateText(ControlAboutLibrary3, 25, 247, 490, 15, FormatLibraryFileCaption(3, DatabaseFiles.PictureLib3),
                        runtime::TextOneLine);
    runtime::CreateText(runtime::FreeNumber, 20, 267, 300, 20, ReleaseLine());
    runtime::CreateText(runtime::FreeNumber, 10, 310, 300, 20, MakerNoticeLine);
    runtime::CreateButton(ControlAboutClose, 420, 300, 100, 24, LookupText("Btn", "Close"), runtime::ButtonDefault);
    // The key is reached by counting from KeyA, which needs consecutive codes for the letters: 'C'
    // - 'A' is 2. Both shortcuts send the menu command MenuCloseDialog, not the button's event,
    // and Alt+C stays the same in every language.
    runtime::AddKeyboardShortcut(WindowAbout, runtime::ModifierAlt | (runtime::KeyA + 'C' - 'A'), MenuCloseDialog);
    runtime::AddKeyboardShortcut(WindowAbout, runtime::KeyReturn, MenuCloseDialog);
}

void CloseAboutWindow()
{
    // The shortcuts are taken off while the window they belong to still exists.
    runtime::RemoveAllKeyboardShortcuts(WindowAbout);
    runtime::CloseWindow(WindowAbout);
}

void AddAboutWindowRows()
{
    // Static, so the rows outlive this call.
    static const ControlDispatchRow controlRows[] = {
        {WindowAbout, ControlAboutClose, DispatchAnyType, CloseAboutWindow, 0},
        {WindowAbout, ControlAboutWebSite, DispatchAnyType, OpenMakerWebSite, 0},
        {WindowAbout, ControlAboutTaglink, DispatchAnyType, OpenTaglink, 0},
    };
    static const WindowDispatchRow windowRows[] = {
        {runtime::EventKindCloseWindow, WindowAbout, CloseModalDialog},
        {DispatchCloseDialog, WindowAbout, CloseDialogWithShortcuts},
    };
    AddControlDispatchRows(controlRows);
    AddWindowDispatchRows(windowRows);
}
