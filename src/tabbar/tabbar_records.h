// The data of the self-drawn tab bar: the defaults shared by every bar, the state record of one
// bar and of one tab, the attribute flags and codes, the special positions and the event types
// that a bar posts. Every other tab bar file works on these records.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Colours of the tab bar are 0xAABBGGRR: alpha in the top byte, red in the low byte.

// Defaults shared by all tab bars, filled once at start-up before any bar exists.
struct TabBarDefaultsRecord {
    std::uint32_t TabBarBackColour = 0xFFF0F0F0;
    std::uint32_t TabBarFaceColour = 0xFFF0F0F0;
    std::uint32_t TabBarHoverIncrement = 0xFF101010;
    std::uint32_t TabBarActiveIncrement = 0xFF101010;
    std::uint32_t TabBarBorderColour = 0xFFA0A0A0;
    std::uint32_t TabBarTextColour = 0xFF000000;
    int TabBarTextPadding = 6;
    int TabBarTextPaddingAcross = 5;
    int TabBarMargin = 4;
    int TabBarImageSpacing = 3;
    int TabBarCloseButtonSize = 13;
    int TabBarArrowSize = 5;
    int TabBarArrowLength = 12;
    int TabBarArrowBreadth = 18;
    int TabBarDefaultCornerRadius = 3;
    int TabBarDefaultMinTabLength = 0;
    int TabBarDefaultMaxTabLength = 1000;
    int TabBarFadeLength = 32;
    int TabBarWheelDirection = -1;
    int TabBarDoubleClickNewItem = 1;
    int TabBarMiddleClickClose = 1;
};

extern TabBarDefaultsRecord TabBarDefaults;

// Attribute flags of a bar (TabBarRecord.Attributes).
constexpr std::uint64_t TabBarFlagCloseButtons = 0x1;
constexpr std::uint64_t TabBarFlagNewTabButton = 0x2;
constexpr std::uint64_t TabBarFlagCutTexts = 0x4;
constexpr std::uint64_t TabBarFlagMirrored = 0x8;
constexpr std::uint64_t TabBarFlagVertical = 0x10;
constexpr std::uint64_t TabBarFlagFixedOrder = 0x20;
constexpr std::uint64_t TabBarFlagMultiRow = 0x40;
constexpr std::uint64_t TabBarFlagBaseLine = 0x80;
constexpr std::uint64_t TabBarFlagPopupButton = 0x100;
constexpr std::uint64_t TabBarFlagRename = 0x200;
constexpr std::uint64_t TabBarFlagMultiSelect = 0x400;
constexpr std::uint64_t TabBarFlagCheckBoxes = 0x800;
constexpr std::uint64_t TabBarFlagPreviousArrow = 0x40000000;
constexpr std::uint64_t TabBarFlagNextArrow = 0x80000000;

// Numeric attribute codes of SetTabBarAttribute.
constexpr std::uint64_t TabBarAttrScrollPosition = 0x2000000;
constexpr std::uint64_t TabBarAttrMaxTabLength = 0x8000000;
constexpr std::uint64_t TabBarAttrMinTabLength = 0x10000000;
constexpr std::uint64_t TabBarAttrCornerRadius = 0x20000000;

// Buttons of a bar, as HoverButton and PressedButton hold them.
constexpr int TabBarButtonNone = 0;
constexpr int TabBarButtonPrevious = 0x40000000;
constexpr int TabBarButtonNext = static_cast<int>(0x80000000u);
constexpr int TabBarButtonPopup = 256;

// Positions accepted wherever an operation takes one; 0 to count-1 are indexes and anything from
// TabBarFirstHandle on is an item handle.
constexpr std::int64_t TabBarPosNone = -1;
constexpr std::int64_t TabBarPosNewTab = -2;
constexpr std::int64_t TabBarPosCurrent = -3;
constexpr std::int64_t TabBarPosEventItem = -4;
constexpr std::int64_t TabBarFirstHandle = std::int64_t(1) << 32;

// Event types that a bar posts to its own canvas control.
constexpr int EventTabBarScroll = 0x40000;
constexpr int EventTabBarUpdate = 0x40001;
constexpr int EventTabBarChange = 0x40002;
constexpr int EventTabBarResize = 0x40003;
constexpr int EventTabBarNewItem = 0x40004;
constexpr int EventTabBarCloseItem = 0x40005;
constexpr int EventTabBarItemMoved = 0x40006;
constexpr int EventTabBarItemRenamed = 0x40007;
constexpr int EventTabBarCheckBox = 0x40008;
constexpr int EventTabBarPopupButton = 0x40009;
constexpr int EventTabBarFirst = EventTabBarScroll;
constexpr int EventTabBarLast = EventTabBarPopupButton;

// Drawing states of a tab.
constexpr int TabBarStateNormal = 0;
constexpr int TabBarStateHovered = 1;
constexpr int TabBarStateActive = 2;
constexpr int TabBarStateDragged = 3;

// Side of a tab image.
constexpr int TabBarImageSize = 16;

// A runtime image number that names no image.
constexpr int TabBarNoImage = -1;

// One tab.
struct TabBarItem {
    std::string Text;
    std::string DisplayText;
    std::uint32_t TextColour = 0;
    std::uint32_t FaceColour = 0;
    int Image = TabBarNoImage;      // the tab's own 16 x 16, 32-bit copy
    int DrawImage = TabBarNoImage;  // the copy that is drawn (turned on a vertical bar)
    std::int64_t Data = 0;
    int Selected = 0;
    int Checked = 0;
    int Length = 0;
    int Row = 0;
    int Position = 0;
    int Visible = 0;
    int State = TabBarStateNormal;
    int BoxX = 0, BoxY = 0, BoxWidth = 0, BoxHeight = 0;
    int PaddingX = 0, PaddingY = 0;
    int CloseX = 0, CloseY = 0;
    int TextX = 0, TextY = 0;
    int CheckX = 0, CheckY = 0;
    TabBarItem* PreviousCurrent = nullptr;
    std::int64_t Handle = 0;  // stable for the item's life, never equal to an index
};

// In-place renaming of a tab.
struct TabBarRenameState {
    TabBarItem* Item = nullptr;
    std::string OldText;
    int Caret = 0;
    int SelectionLength = 0;  // negative: the selection lies before the caret
    int MouseSelecting = 0;
};

// The state of one bar, kept with its canvas control.
struct TabBarRecord {
    int Control = -1;
    int Window = -1;
    int Font = -1;  // runtime font number; -1 is the default control font
    std::uint64_t Attributes = 0;
    std::vector<std::unique_ptr<TabBarItem>> Items;
    TabBarItem NewTabItem;
    TabBarItem* CurrentItem = nullptr;
    TabBarItem* MovingItem = nullptr;
    TabBarItem* HoverItem = nullptr;
    TabBarItem* HoverCloseItem = nullptr;
    TabBarItem* HoverCheckItem = nullptr;
    int HoverButton = TabBarButtonNone;
    TabBarItem* PressItem = nullptr;
    TabBarItem* PressTarget = nullptr;
    TabBarItem* PressCloseItem = nullptr;
    TabBarItem* PressCheckItem = nullptr;
    int PressedButton = TabBarButtonNone;
    int PressX = 0, PressY = 0;
    int MouseX = 0, MouseY = 0;
    int SwapFlag = 0;
    std::int64_t EventItem = TabBarPosNone;
    int ScrollPosition = 0;
    int MaxScrollPosition = 0;
    int ShowCurrentPending = 0;
    int RowLength = 0;
    int LayoutLength = 0;
    int CornerRadius = 0;
    int MinTabLength = 0;
    int MaxTabLength = 0;
    int RowHeight = 0;
    int RowCount = 0;
    TabBarRenameState RenameState;
    int PrevArrowX = 0, PrevArrowY = 0, NextArrowX = 0, NextArrowY = 0, PopupX = 0, PopupY = 0;
    int ButtonWidth = 0, ButtonHeight = 0, PopupSize = 0;
    int UpdatePosted = 0;
    std::vector<int> RowUsedLengths;  // used length of each row of the last layout
};

// Fills TabBarDefaults from the system colours (button face, button shadow, button text) and
// the fixed sizes. Called once at start-up before any bar is made.
void InitTabBarDefaults();

// Makes a bar record with the start values for canvas `control` posting to `window`.
std::unique_ptr<TabBarRecord> MakeTabBarRecord(int control, int window, std::uint64_t attributes);

// Gives `item` a handle of its own, never handed out before.
void AssignTabBarItemHandle(TabBarItem& item);

// The item handle of `item` (TabBarPosNone for none).
std::int64_t TabBarItemHandle(const TabBarItem* item);

// The index of `item` in the bar's tabs, or -1 when it is not one of them.
int TabBarItemIndex(const TabBarRecord& record, const TabBarItem* item);
