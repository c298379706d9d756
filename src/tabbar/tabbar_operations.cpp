// Adding, removing, selecting and finding tabs, attributes, item images and the deferred update.
#include "tabbar/tabbar_operations.h"

#include "runtime/drawing.h"
#include "runtime/images.h"
#include "runtime/numbers.h"
#include "tabbar/tabbar_services.h"

#include <algorithm>

namespace {

// Only addresses are compared, so a null pointer gives false, and so does the new-tab item, which
// lives in the record itself and not in Items. Callers rely on this before they delete or select.
bool IsTab(const TabBarRecord& record, const TabBarItem* item)
{
    return TabBarItemIndex(record, item) >= 0;
}

// Forgets every reference the bar's state holds to `item`, which is about to go.
void ForgetTabBarItem(TabBarRecord& record, const TabBarItem* item)
{
    // The array holds the addresses of the record's pointer fields, so one loop can clear
    // whichever of them point at the item. A new TabBarItem pointer field in the record must be
    // added here, or it would dangle after a deletion.
    TabBarItem** references[] = {&record.CurrentItem,    &record.MovingItem,     &record.HoverItem,
                                 &record.HoverCloseItem, &record.HoverCheckItem, &record.PressItem,
                                 &record.PressTarget,    &record.PressCloseItem, &record.PressCheckItem};
    for (TabBarItem** reference : references)
        if (*reference == item)
            *reference = nullptr;
    // A rename in progress on this tab is dropped whole, with its old text, caret and selection,
    // and no event is posted for it.
    if (record.RenameState.Item == item)
        record.RenameState = TabBarRenameState{};
    for (auto& other : record.Items)
        if (other->PreviousCurrent == item)
            other->PreviousCurrent = nullptr;
}

// The pixels of 16 x 16 image `image`, row by row (alpha in the top byte).
std::vector<int> ReadImagePixels(int image)
{
    // The buffer is filled with zeros first, so callers get 256 entries even when drawing on the
    // image cannot start, and may index it without checking.
    std::vector<int> pixels(TabBarImageSize * TabBarImageSize, 0);
    if (!runtime::StartDrawing(runtime::ImageOutput(image)))
        return pixels;
    // Pixel (x, y) lands at y * 16 + x, so (3, 2) is entry 35. RotateTabBarItemImage reads with
    // the same formula.
    for (int y = 0; y < TabBarImageSize; ++y)
        for (int x = 0; x < TabBarImageSize; ++x)
            pixels[y * TabBarImageSize + x] = runtime::Point(x, y);
    runtime::StopDrawing();
    return pixels;
}

}  // namespace

TabBarItem* FindTabBarItem(TabBarRecord& record, std::int64_t position)
{
    // The event position is replaced by what EventItem holds and then goes through the tests
    // below, so an event on the new-tab item (-2) is found too. An EventItem that is itself -4
    // names nothing.
    if (position == TabBarPosEventItem) {
        position = record.EventItem;
        if (position == TabBarPosEventItem)
            return nullptr;
    }
    if (position == TabBarPosCurrent)
        return record.CurrentItem;
    if (position == TabBarPosNewTab)
        return &record.NewTabItem;
    if (position < 0)
        return nullptr;
    // Indexes are tried before handles. The two cannot be confused, because handles start at 2^32,
    // far above any real tab count. With 3 tabs, position 2 is the last tab, while 3 falls through
    // to the handle search and finds nothing.
    if (position < static_cast<std::int64_t>(record.Items.size()))
        return record.Items[static_cast<size_t>(position)].get();
    for (auto& item : record.Items)
        if (item->Handle == position)
            return item.get();
    return nullptr;
}

// UpdatePosted stays set until UpdateTabBarLayout clears it, so ten changes in a row queue a
// single event. The flag is set even when no PostEvent service is installed.
void PostTabBarUpdate(TabBarRecord& record)
{
    if (record.UpdatePosted)
        return;
    if (TabBarServices.PostEvent)
        TabBarServices.PostEvent(record.Window, record.Control, EventTabBarUpdate, -1);
    record.UpdatePosted = 1;
}

void SelectTabBarItem(TabBarRecord& record, TabBarItem* item)
{
    // With multi-select on, the other tabs keep their selection, and callers that want a single
    // selected tab must clear the rest themselves.
    if (!(record.Attributes & TabBarFlagMultiSelect))
        for (auto& tab : record.Items)
            tab->Selected = 0;
    if (item) {
        item->Selected = 1;
        record.ShowCurrentPending = 1;
        // Selecting the tab that is already current must not change its PreviousCurrent, or the
        // tab would remember itself and the way back to the earlier tab would be lost.
        if (record.CurrentItem != item)
            item->PreviousCurrent = record.CurrentItem;
    }
    record.CurrentItem = item;
}

void DeselectTabBarItem(TabBarRecord& record, TabBarItem* item)
{
    if (!item)
        return;
    item->Selected = 0;
    // Takes the item out of the chain of remembered tabs. If C remembers B and B remembers A,
    // deselecting B makes C remember A. When B and C remember each other, as after switching back
    // and forth, C would end up remembering itself, so it gets none.
    for (auto& tab : record.Items)
        if (tab->PreviousCurrent == item)
            tab->PreviousCurrent = item->PreviousCurrent == tab.get() ? nullptr : item->PreviousCurrent;
    // The previous tab takes over directly and not through SelectTabBarItem, so its own
    // PreviousCurrent stays as it was and no scrolling into view is requested.
    if (record.CurrentItem == item) {
        record.CurrentItem = item->PreviousCurrent;
        if (record.CurrentItem)
            record.CurrentItem->Selected = 1;
    }
}

// The order matters: the images go while the item still holds their numbers, a successor is chosen
// while the index still fits, the references are cleared, and only then does erase destroy the
// item.
void DeleteTabBarItem(TabBarRecord& record, TabBarItem* item)
{
    const int index = TabBarItemIndex(record, item);
    if (index < 0)
        return;
    FreeTabBarItemImages(record, item);
    const bool hadCurrent = record.CurrentItem != nullptr;
    DeselectTabBarItem(record, item);
    // This holds only when the deleted tab was current and remembered no earlier one. Of tabs 0 to
    // 2, deleting 0 selects tab 1 and deleting 2 also selects tab 1. Deleting the only tab leaves
    // none current.
    if (hadCurrent && !record.CurrentItem) {
        TabBarItem* next = nullptr;
        if (index + 1 < static_cast<int>(record.Items.size()))
            next = record.Items[static_cast<size_t>(index + 1)].get();
        else if (index > 0)
            next = record.Items[static_cast<size_t>(index - 1)].get();
        SelectTabBarItem(record, next);
    }
    ForgetTabBarItem(record, item);
    record.Items.erase(record.Items.begin() + index);
}

// A TabBarItem has no destructor that releases its images, so this must run before an item is
// destroyed. Resetting both numbers makes a second call harmless.
void FreeTabBarItemImages(TabBarRecord&, TabBarItem* item)
{
    if (!item)
        return;
    if (item->Image != TabBarNoImage)
        runtime::FreeImage(item->Image);
    if (item->DrawImage != TabBarNoImage)
        runtime::FreeImage(item->DrawImage);
    item->Image = TabBarNoImage;
    item->DrawImage = TabBarNoImage;
}

void SetTabBarItemImage(TabBarRecord& record, TabBarItem* item, int image)
{
    if (!item)
        return;
    // The old images go before the new one is examined, so passing TabBarNoImage or a number that
    // is no image clears the item's picture.
    FreeTabBarItemImages(record, item);
    if (image == TabBarNoImage || !runtime::IsImage(image))
        return;
    const int copy = runtime::CreateImage(runtime::FreeNumber, TabBarImageSize, TabBarImageSize, 32,
                                          runtime::ImageTransparent);
    if (copy <= 0)
        return;
    // The source is scaled to 16 x 16 and blended onto a transparent ground. If drawing cannot
    // start, the item still keeps the empty copy.
    if (runtime::StartDrawing(runtime::ImageOutput(copy))) {
        runtime::DrawingMode(runtime::DrawingModeAlphaBlend);
        runtime::DrawImage(image, 0, 0, TabBarImageSize, TabBarImageSize);
        runtime::StopDrawing();
    }
    item->Image = copy;
    RotateTabBarItemImage(record, item);
}

void RotateTabBarItemImage(TabBarRecord& record, TabBarItem* item)
{
    if (!item)
        return;
    if (item->DrawImage != TabBarNoImage)
        runtime::FreeImage(item->DrawImage);
    item->DrawImage = TabBarNoImage;
    if (item->Image == TabBarNoImage)
        return;
    // Even an unturned bar gets a separate copy, because FreeTabBarItemImages frees Image and
    // DrawImage one by one. Sharing one number would free it twice.
    if (!(record.Attributes & TabBarFlagVertical)) {
        const int copy = runtime::CopyImage(item->Image, runtime::FreeNumber);
        item->DrawImage = copy > 0 ? copy : TabBarNoImage;
        return;
    }
    const std::vector<int> pixels = ReadImagePixels(item->Image);
    const int turned = runtime::CreateImage(runtime::FreeNumber, TabBarImageSize, TabBarImageSize, 32,
                                            runtime::ImageTransparent);
    if (turned <= 0)
        return;
    const bool mirrored = record.Attributes & TabBarFlagMirrored;
    const int last = TabBarImageSize - 1;
    if (runtime::StartDrawing(runtime::ImageOutput(turned))) {
        // All channels are written as they are, so the alpha of each pixel replaces that of the
        // target and is not blended with it.
        runtime::DrawingMode(runtime::DrawingModeAllChannels);
        for (int y = 0; y < TabBarImageSize; ++y)
            for (int x = 0; x < TabBarImageSize; ++x) {
                const int colour = pixels[y * TabBarImageSize + x];
                // With last = 15, the top-left pixel (0, 0) moves to the top right (15, 0) when
                // mirrored, a clockwise turn, and otherwise to the bottom left (0, 15), a
                // counter-clockwise one.
                if (mirrored)
                    runtime::Plot(last - y, x, colour);
                else
                    runtime::Plot(y, last - x, colour);
            }
        runtime::StopDrawing();
    }
    item->DrawImage = turned;
}

std::int64_t AddTabBarItem(TabBarRecord& record, std::int64_t position, const std::string& text,
                           int image, std::int64_t data)
{
    TabBarItem* item = nullptr;
    std::int64_t result = position;
    if (position == TabBarPosNewTab) {
        item = &record.NewTabItem;
        record.Attributes |= TabBarFlagNewTabButton;
    } else {
        auto made = std::make_unique<TabBarItem>();
        AssignTabBarItemHandle(*made);
        item = made.get();
        // The place is looked up before the new tab joins Items. A position that leads to the
        // new-tab item or to nothing gives -1 and so appends. The raw pointer `item` stays valid,
        // as moving the unique_ptr does not move the tab.
        const int before = TabBarItemIndex(record, FindTabBarItem(record, position));
        if (before >= 0) {
            record.Items.insert(record.Items.begin() + before, std::move(made));
        } else {
            record.Items.push_back(std::move(made));
            result = static_cast<std::int64_t>(record.Items.size()) - 1;
        }
    }
    item->Text = text;
    item->DisplayText = text;
    SetTabBarItemImage(record, item, image);
    item->Data = data;
    item->TextColour = TabBarDefaults.TabBarTextColour;
    item->FaceColour = TabBarDefaults.TabBarFaceColour;
    PostTabBarUpdate(record);
    return result;
}

int SetTabBarCurrentItem(TabBarRecord& record, std::int64_t position)
{
    // SelectTabBarItem leaves other tabs selected on a multi-select bar, so clearing them here
    // makes a tab named by `position` the only selected one.
    for (auto& tab : record.Items)
        tab->Selected = 0;
    if (position == TabBarPosNone || position == TabBarPosNewTab) {
        record.CurrentItem = nullptr;
    } else if (position != TabBarPosCurrent) {
        TabBarItem* item = FindTabBarItem(record, position);
        if (IsTab(record, item))
            SelectTabBarItem(record, item);
        else if (item == &record.NewTabItem)
            record.CurrentItem = nullptr;
    }
    PostTabBarUpdate(record);
    return 0;
}

int SetTabBarAttribute(TabBarRecord& record, std::uint64_t attribute, std::int64_t value)
{
    auto setFlag = [&](std::uint64_t flag) {
        if (value)
            record.Attributes |= flag;
        else
            record.Attributes &= ~flag;
    };
    // Layout shortens DisplayText while Text keeps the full wording. Copying it back lets the next
    // layout measure whole texts again, without which a tab once cut would stay cut.
    auto restoreTexts = [&]() {
        for (auto& tab : record.Items)
            tab->DisplayText = tab->Text;
    };
    switch (attribute) {
    case TabBarFlagCloseButtons:
    case TabBarFlagNewTabButton:
    case TabBarFlagFixedOrder:
    case TabBarFlagMultiRow:
    case TabBarFlagBaseLine:
    case TabBarFlagPopupButton:
    case TabBarFlagRename:
    case TabBarFlagCheckBoxes:
        setFlag(attribute);
        break;
    case TabBarFlagCutTexts:
        setFlag(attribute);
        if (!value)
            restoreTexts();
        break;
    case TabBarFlagMirrored:
    case TabBarFlagVertical:
        setFlag(attribute);
        // The drawn images depend on both flags, so they are made again after the flag has
        // changed. The new-tab item is not in Items and needs its own call.
        for (auto& tab : record.Items)
            if (tab->Image != TabBarNoImage)
                RotateTabBarItemImage(record, tab.get());
        if (record.NewTabItem.Image != TabBarNoImage)
            RotateTabBarItemImage(record, &record.NewTabItem);
        break;
    case TabBarFlagMultiSelect:
        setFlag(attribute);
        // Turning multi-select off reduces the selection to the current tab, or to nothing when
        // there is none.
        if (!value) {
            for (auto& tab : record.Items)
                tab->Selected = 0;
            if (record.CurrentItem)
                record.CurrentItem->Selected = 1;
        }
        break;
    case TabBarAttrScrollPosition:
        // The value is limited while still 64 bits wide, so a huge one cannot wrap in the cast.
        // With a maximum of 120, 500 becomes 120 and -5 becomes 0. The inner max keeps the upper
        // bound from falling below the lower, which std::clamp requires.
        record.ScrollPosition = static_cast<int>(
            std::clamp<std::int64_t>(value, 0, std::max(0, record.MaxScrollPosition)));
        break;
    case TabBarAttrMaxTabLength:
        // Texts cut for the old limit are restored first, so that a larger limit can show more of
        // them.
        restoreTexts();
        record.MaxTabLength = static_cast<int>(value);
        break;
    case TabBarAttrMinTabLength:
        record.MinTabLength = static_cast<int>(value);
        break;
    case TabBarAttrCornerRadius:
        record.CornerRadius = static_cast<int>(value);
        break;
    default:
        break;
    }
    PostTabBarUpdate(record);
    return 0;
}

int RemoveTabBarItem(TabBarRecord& record, std::int64_t position)
{
    if (position == TabBarPosNewTab) {
        // Only the flag goes. The new-tab item keeps its text, images and data, and setting the
        // flag again brings it back unchanged.
        record.Attributes &= ~TabBarFlagNewTabButton;
    } else {
        TabBarItem* item = FindTabBarItem(record, position);
        if (IsTab(record, item))
            DeleteTabBarItem(record, item);
        else if (item == &record.NewTabItem)
            record.Attributes &= ~TabBarFlagNewTabButton;
    }
    PostTabBarUpdate(record);
    return 0;
}

std::int64_t ResolveTabBarIndex(TabBarRecord& record, std::int64_t position)
{
    if (position == TabBarPosEventItem)
        return record.EventItem;
    if (position == TabBarPosCurrent)
        return TabBarItemIndex(record, record.CurrentItem);
    if (position == TabBarPosNewTab || position == TabBarPosNone)
        return position;
    if (position < 0)
        return -1;
    const std::int64_t count = static_cast<std::int64_t>(record.Items.size());
    if (position < count)
        return position;
    // Numbers from the tab count up to 2^32 are neither index nor handle. With 3 tabs, 5 gives -1
    // without a search, and so does the handle of a removed tab after one.
    if (position < TabBarFirstHandle)
        return -1;
    TabBarItem* item = FindTabBarItem(record, position);
    return TabBarItemIndex(record, item);
}

int CountTabBarItems(const TabBarRecord& record)
{
    return static_cast<int>(record.Items.size());
}

void FreeTabBarRecordImages(TabBarRecord& record)
{
    for (auto& tab : record.Items)
        FreeTabBarItemImages(record, tab.get());
    // The new-tab item is held outside Items, so the loop above does not reach its images.
    FreeTabBarItemImages(record, &record.NewTabItem);
}
