// Opening the help file, the context help, the maker's web site and the tag-line link.
#include "frame/context_help.h"

#include "frame/language_table.h"
#include "frame/program_state.h"
#include "frame/subsystem.h"
#include "frame/window_numbers.h"
#include "platform/files.h"
#include "platform/system_open.h"
#include "platform/text_utf8.h"
#include "runtime/controls.h"
#include "runtime/requesters.h"
#include "runtime/windows.h"

#ifndef FLORIVANE_MAKER_WEB_SITE
// Works out help topics and addresses, then hands them to two replaceable function pointers,
// helpFileOpener and addressOpener, which start out as the system's opener. Context help runs from
// the active window's number through the topic tables to OpenHelpFile, while the tag line and the
// maker's site go to addressOpener. A help file that did not open is reported here for whichever
// opener is set; an address is reported by OpenWebAddress itself.
#define FLORIVANE_MAKER_WEB_SITE "http://marrowick.invalid/"
#endif

namespace {


// The system's opener takes no topic page: the help file opens at its start. Returns 1 when the
// opener was started, 0 when nothing was started (no such file, or no opener).
int OpenHelpFileBySystem(const std::string& file, const std::string& /*topic*/)
{
    return platform::OpenFileWithSystem(file) == platform::OpenStarted ? 1 : 0;
}

void OpenAddressBySystem(const std::string& address)
{
    // The result can be dropped, because OpenWebAddress has already told the user of a failure.
    OpenWebAddress(address);
}

HelpFileOpener helpFileOpener = OpenHelpFileBySystem;
AddressOpener addressOpener = OpenAddressBySystem;

// The frame's windows that have a topic page of their own.
const WindowHelpTopic kHelpTopics[] = {
    {WindowConfigOptions, "html\\programconfig.htm"},
    {WindowCompactDatabase, "html\\compactdatabase.htm"},
};

}  // namespace

std::string MakerWebSite()
{
    return FLORIVANE_MAKER_WEB_SITE;
}

std::string MakerWebSiteShown()
{
    std::string shown = MakerWebSite();
    const std::size_t scheme = shown.find("://");
    // With a four-letter scheme the find gives 4, so 7 characters go: the scheme and its "://".
    if (scheme != std::string::npos)
        shown.erase(0, scheme + 3);
    // The empty test must come first, since back() on an empty string is undefined.
    if (!shown.empty() && shown.back() == '/')
        shown.pop_back();
    return shown;
}

void OpenHelpFile(const std::string& topic)
{
    const std::string& file = DatabaseFiles.HelpFile;
    if (helpFileOpener(file, topic))
        return;
    // The size is asked only after the opener failed, to choose the wording; an empty file counts
    // as missing.
    const char* key = platform::FileSize(file) > 0 ? "HelpFileNotOpened" : "HelpFileMissing";
    runtime::MessageRequester(LookupText("Menu", "Help"), LookupText("Msg", key) + "\r\n\r\n" + file,
                              runtime::MessageButtonsOk | runtime::MessageIconWarning);
}

std::string ContextHelpTopic(int window)
{
    if (window == WindowMain)
        return "";
    // The frame's own table goes before the subsystems, which are asked only about windows without
    // a row here.
    if (const char* topic = FindWindowHelpTopic(kHelpTopics, window))
        return topic;
    if (const char* topic = SubsystemContextHelpTopic(window))
        return topic;
    return "";
}

const char* FindWindowHelpTopic(const WindowHelpTopic* table, std::size_t count, int window)
{
    for (std::size_t i = 0; i < count; ++i)
        if (table[i].window == window)
            return table[i].topic;
    return nullptr;
}

int OpenWebAddress(const std::string& address)
{
    if (platform::OpenAddressWithSystem(address) == platform::OpenStarted)
        return 1;
    runtime::MessageRequester(LookupText("Msg", "Error"), LookupText("Msg", "AddressNotOpened") + "\r\n\r\n" + address,
                              runtime::MessageButtonsOk | runtime::MessageIconWarning);
    return 0;
}

void OpenContextHelp()
{
    OpenHelpFile(ContextHelpTopic(runtime::GetActiveWindow()));
}

void OpenMakerWebSite()
{
    addressOpener(MakerWebSite());
}

std::string TaglinkAddress(const std::string& link)
{
    const std::string lower = platform::LowerCase(link);
    // rfind with position 0 can match only at the very start, so this is a prefix test on the
    // lower-cased copy; the link itself keeps its letter case.
    if (lower.rfind("http", 0) == 0 || lower.rfind("mailto", 0) == 0)
        return link;
    return "http://" + link;
}

void OpenTaglink()
{
    addressOpener(TaglinkAddress(runtime::GetControlText(ControlAboutTaglink)));
}

void SetHelpOpeners(HelpFileOpener openHelpFile, AddressOpener openAddress)
{
    // Each opener falls back on its own, so one can be replaced while the other stays the
    // system's.
    helpFileOpener = openHelpFile ? openHelpFile : OpenHelpFileBySystem;
    addressOpener = openAddress ? openAddress : OpenAddressBySystem;
}
