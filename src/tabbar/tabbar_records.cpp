// The shared tab bar defaults, new bar records and item handles.
#include "tabbar/tabbar_records.h"

#include "platform/system_colours.h"

TabBarDefaultsRecord TabBarDefaults;

namespace {

// Handles are handed out once per process, so a handle of a freed item names nothing later.
std::int64_t nextItemHandle = TabBarFirstHandle;

std::uint32_t Opaque(int colour)
{
    return 0xFF000000u | (static_cast<std::uint32_t>(colour) & 0xFFFFFFu);
}

}  // namespace

// Fills the defaults: button face for the background and the tab faces, button shadow for the
// outlines, button text for texts and glyphs, all opaque; the sizes are fixed.
void InitTabBarDefaults()
{
    TabBarDefaults = TabBarDefaultsRecord{};
    TabBarDefaults.TabBarBackColour = Opaque(platform::SystemColour(platform::ColourBtnFace));
    TabBarDefaults.TabBarBorderColour = Opaque(platform::SystemColour(platform::ColourBtnShadow));
    TabBarDefaults.TabBarFaceColour = Opaque(platform::SystemColour(platform::ColourBtnFace));
    TabBarDefaults.TabBarTextColour = Opaque(platform::SystemColour(platform::ColourBtnText));
}

// A new bar without tabs, with the corner radius and tab length limits of the defaults.
std::unique_ptr<TabBarRecord> MakeTabBarRecord(int control, int window, std::uint64_t attributes)
{
    auto record = std::make_unique<TabBarRecord>();
    record->Control = control;
    record->Window = window;
    record->Attributes = attributes;
    record->CornerRadius = TabBarDefaults.TabBarDefaultCornerRadius;
    record->MinTabLength = TabBarDefaults.TabBarDefaultMinTabLength;
    record->MaxTabLength = TabBarDefaults.TabBarDefaultMaxTabLength;
    record->EventItem = TabBarPosNone;
    record->NewTabItem.Handle = nextItemHandle++;
    return record;
}

// Gives `item` a handle of its own.
void AssignTabBarItemHandle(TabBarItem& item)
{
    item.Handle = nextItemHandle++;
}

std::int64_t TabBarItemHandle(const TabBarItem* item)
{
    return item ? item->Handle : TabBarPosNone;
}

int TabBarItemIndex(const TabBarRecord& record, const TabBarItem* item)
{
    if (!item)
        return -1;
    for (size_t i = 0; i < record.Items.size(); ++i)
        if (record.Items[i].get() == item)
            return static_cast<int>(i);
    return -1;
}
