// Help and the program's addresses: the help file at a topic page, the context help of the active
// window, the maker's web site and the tag-line link. There is no compiled-help viewer on this
// desktop: the help file is handed to the system's opener, which shows what it can of it.
#pragma once

#include <cstddef>
#include <string>

// The maker's web address, a setting of the build.
std::string MakerWebSite();

// The maker's web address as the About window shows it: without its scheme and final "/".
std::string MakerWebSiteShown();

// Opens the help file (DatabaseFiles.HelpFile) at `topic` (a page such as "html\glossary.htm";
// "" for the start page). The opener takes no topic, so the file is opened at its start.
// When nothing could be opened the user is told, with the file's path: that the help file is
// missing (no such file, or an empty one), or that no program of the desktop opens it.
void OpenHelpFile(const std::string& topic);

// The topic page of the context help for window `window`: the page of a frame window that has
// one, else the page the subsystem owning the window names (its `contextHelpTopic` hook), else ""
// (the start page).
std::string ContextHelpTopic(int window);

// A window with a topic page of its own, as a row of a table of such windows.
struct WindowHelpTopic {
    int window;
    const char* topic;
};

// The topic page of `window` in `table` (of `count` rows), or nullptr when it has no row.
const char* FindWindowHelpTopic(const WindowHelpTopic* table, std::size_t count, int window);
template <std::size_t N>
const char* FindWindowHelpTopic(const WindowHelpTopic (&table)[N], int window)
{
    return FindWindowHelpTopic(table, N, window);
}

// Opens the help file at the topic page of the active window (menu event 26).
void OpenContextHelp();

// Hands the web or mail address `address` to the desktop's browser or mail program, as one
// argument of the opener. When nothing can open it (no opener, or one that cannot be run, or an
// address without a scheme) the user is told once with the text `AddressNotOpened` of group
// `Msg`, naming the address. Returns 1 when it was handed over, else 0.
int OpenWebAddress(const std::string& address);

// Opens the maker's web site in the default browser.
void OpenMakerWebSite();

// The address that the tag-line link `link` opens: "http://" is put in front unless the link
// begins (in any letter case) with "http" or "mailto".
std::string TaglinkAddress(const std::string& link);

// Opens the tag-line link shown by hyperlink 489 of the About window.
void OpenTaglink();

// The openers that the help file (with its topic page) and addresses are handed to: the system's
// own unless set (tests record what would be opened). Null puts the system's back. A help-file
// opener returns 1 when it started opening the file, 0 when it opened nothing.
using HelpFileOpener = int (*)(const std::string& file, const std::string& topic);
using AddressOpener = void (*)(const std::string& address);
void SetHelpOpeners(HelpFileOpener openHelpFile, AddressOpener openAddress);
