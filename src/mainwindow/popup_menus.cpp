// The lines of the six pop-up menus that the main window builds once, and their builder.
#include "mainwindow/popup_menus.h"

#include <string>

#include "frame/language_table.h"
#include "frame/menu_numbers.h"
#include "frame/program_state.h"
#include "runtime/menus.h"

namespace {

// Holds the lines of each pop-up menu as constant tables and turns them into runtime menus.
// CreatePopupMenus calls BuildPopupMenu for each menu number, which fetches the table through
// PopupMenuLines and adds separators or items, with ItemText composing each text from the language
// table. The texts are fixed at that moment, so the language table and the thumbnail setting must
// be loaded before the menus are built. A separator is recognised by its negative event alone, and
// its empty strings are never looked up.
constexpr PopupMenuLine Separator = {-1, "", "", ""};

// The picture items share their language keys with the other picture menus but raise events of
// their own, so a handler can tell which menu was used.
constexpr PopupMenuLine kThumbnailLines[] = {
    {MenuOpen, "Menu", "Open", ""},
    Separator,
    {MenuThumbEditPicture, "Menu", "EditPicture", " ..."},
    {MenuThumbSavePicture, "Menu", "SavePictureFile", " ..."},
    {MenuThumbPictureInfo, "Menu", "PictureInfo", ""},
    Separator,
    {MenuThumbSize, "Menu", "", ""},  // key by the thumbnail setting
};

// Text after a tab in a suffix is the shortcut column of the menu. It is only a label here; adding
// the item does not make the key work.
constexpr PopupMenuLine kPictureWindowLines[] = {
    {MenuPicEditPicture, "Menu", "EditPicture", ""},
    {MenuPicSavePicture, "Menu", "SavePictureFile", " ..."},
    {MenuPicClipboardCopy, "Menu", "PicClipboardCopy", "\tShift+Ctrl+C"},
    {MenuPictureInfo, "Menu", "PictureInfo", ""},
    {MenuPicShowPlant, "Menu", "ShowPlant", " ..."},
    Separator,
    {MenuPicLarger, "Menu", "PicLarger", "\tCtrl+"},   // + the key name `arrowup`
    {MenuPicSmaller, "Menu", "PicSmaller", "\tCtrl+"}, // + the key name `arrowdown`
    {MenuPicNoZoom, "Menu", "PicNoZoom", "\tCtrl+"},   // + the key name `Home`
    Separator,
    {MenuPicClose, "Btn", "Close", ""},
};

// Where an item has both an ellipsis and a shortcut, the ellipsis stands before the tab so that it
// stays with the label.
constexpr PopupMenuLine kPicMaintLines[] = {
    {MenuAddNewPicture, "Menu", "AddNewPicture", " ...\tShift+Ins"},
    {MenuEditPicture, "Menu", "EditPicture", ""},
    {MenuDeletePicture, "Menu", "DeletePicture", "\tShift+Del"},
    Separator,
    {MenuSavePictureFile, "Menu", "SavePictureFile", " ..."},
    {MenuMaintClipboardCopy, "Menu", "PicClipboardCopy", "\tShift+Ctrl+C"},
    {MenuMaintShowPlant, "Menu", "ShowPlant", ""},
    {MenuFindPicture, "Menu", "FindPicture", "\tCtrl+F"},
    Separator,
    {MenuClosePicMaint, "Menu", "ClosePicMaint", ""},
};

constexpr PopupMenuLine kTextLines[] = {
    {MenuTextCopy, "Menu", "Copy", ""},
    {MenuCopyPage, "Menu", "CopyPage", ""},
    Separator,
    {MenuSelectText, "Menu", "SelectText", ""},
};

constexpr PopupMenuLine kResultsLines[] = {
    {MenuResultShowPlant, "Menu", "ShowPlant", ""},
    {MenuResultAddtoList, "Menu", "AddtoList", ""},
    {MenuResultAddalltoList, "Menu", "AddalltoList", ""},
    Separator,
    {MenuResultCopyName, "Menu", "CopyName", ""},
};

constexpr PopupMenuLine kReferencesLines[] = {
    {MenuRefAdd, "Menu", "Add", ""},
    {MenuRefEdit, "Menu", "Edit", ""},
    {MenuRefDelete, "Menu", "Delete", ""},
    Separator,
    {MenuOpenTarget, "Menu", "OpenTarget", ""},
    {MenuCopyTarget, "Menu", "CopyTarget", ""},
};

// The text of one item: its language text and suffix; the zoom items end in the language's name
// of their key, and the thumbnail size item follows the setting.
std::string ItemText(const PopupMenuLine& line)
{
    // The thumbnail size item ignores the key and suffix of its line. A zoom item gets three
    // parts: for MenuPicLarger the text of PicLarger, then a tab with "Ctrl+", then the language's
    // name for the arrow key.
    switch (line.event) {
    case MenuThumbSize:
        return LookupText("Menu", ThumbnailSizeItemKey());
    case MenuPicLarger:
        return LookupText(line.group, line.key) + line.suffix + LookupText("Menu", "arrowup");
    case MenuPicSmaller:
        return LookupText(line.group, line.key) + line.suffix + LookupText("Menu", "arrowdown");
    case MenuPicNoZoom:
        return LookupText(line.group, line.key) + line.suffix + LookupText("Menu", "Home");
    default:
        return LookupText(line.group, line.key) + line.suffix;
    }
}

// Creates one pop-up menu with its lines; 1 when it was made.
int BuildPopupMenu(int menu)
{
    std::size_t count = 0;
    // For an unknown menu number the table is null and the count 0, so the loop below does not
    // touch the pointer and the menu is made without items.
    const PopupMenuLine* lines = PopupMenuLines(menu, count);
    if (!runtime::CreatePopupMenu(menu))
        return 0;
    for (std::size_t i = 0; i < count; ++i) {
        // Tested before ItemText is called, since a separator has no text to look up.
        if (lines[i].event < 0)
            runtime::AddMenuSeparator(menu);
        else
            runtime::AddMenuItem(menu, lines[i].event, ItemText(lines[i]));
    }
    return 1;
}

}  // namespace

const PopupMenuLine* PopupMenuLines(int menu, std::size_t& count)
{
    // The count is set in every branch, so a caller need not initialise it. The tables have static
    // storage, and the returned pointer stays valid for the whole run.
    switch (menu) {
    case MenuThumbnailPopup: count = std::size(kThumbnailLines); return kThumbnailLines;
    case MenuPictureWindowPopup: count = std::size(kPictureWindowLines); return kPictureWindowLines;
    case MenuPicMaintPopup: count = std::size(kPicMaintLines); return kPicMaintLines;
    case MenuTextPopup: count = std::size(kTextLines); return kTextLines;
    case MenuResultsPopup: count = std::size(kResultsLines); return kResultsLines;
    case MenuReferencesPopup: count = std::size(kReferencesLines); return kReferencesLines;
    default: count = 0; return nullptr;
    }
}

const char* ThumbnailSizeItemKey()
{
    // The key names the size the item switches to, not the one in use.
    return ConfigSettings.SmallThumbnails ? "ThumbsLarge" : "ThumbsSmall";
}

void CreatePopupMenus()
{
    // The result of each build is ignored, so one failure does not stop the rest.
    for (int menu : {MenuThumbnailPopup, MenuPictureWindowPopup, MenuPicMaintPopup, MenuResultsPopup,
                     MenuReferencesPopup, MenuTextPopup})
        BuildPopupMenu(menu);
}
