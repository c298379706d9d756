// Numbered controls: one numbering across all windows. Controls are made in the current creation
// list (a window, a container, a panel page or a scroll area's inner area) at coordinates relative
// to it, and read and changed by number. Changes made here never raise events.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/numbers.h"

namespace runtime {

// ---- Control kinds (ControlKind) ----
constexpr int KindText = 1;
constexpr int KindTextField = 2;
constexpr int KindButton = 3;
constexpr int KindImageButton = 4;
constexpr int KindCheckBox = 5;
constexpr int KindOption = 6;
constexpr int KindFrame = 7;
constexpr int KindContainer = 8;
constexpr int KindPanel = 9;
constexpr int KindScrollArea = 10;
constexpr int KindComboBox = 11;
constexpr int KindListView = 12;
constexpr int KindMultiColumnList = 13;
constexpr int KindEditor = 14;
constexpr int KindImage = 15;
constexpr int KindCanvas = 16;
constexpr int KindSpin = 17;
constexpr int KindTrackBar = 18;
constexpr int KindProgressBar = 19;
constexpr int KindHyperlink = 20;

// ---- Creation flags, per kind ----
// Text (label): left aligned and wrapped at its width unless told otherwise.
constexpr int TextCenter = 0x1;
constexpr int TextRight = 0x2;
constexpr int TextBorder = 0x4;       // a sunken edge
constexpr int TextOneLine = 0x8;      // one line, cut at the control's width instead of wrapped
// Text field and editor.
constexpr int FieldReadOnly = 0x1;
constexpr int FieldMultiLine = 0x2;    // wraps at its width
constexpr int FieldVerticalScroll = 0x4;
constexpr int FieldCenter = 0x8;
constexpr int FieldRight = 0x10;
constexpr int FieldBorderless = 0x20;  // no sunken edge
constexpr int FieldNumeric = 0x40;     // takes digits only
constexpr int FieldPassword = 0x80;
// Button and image button.
constexpr int ButtonDefault = 0x1;     // drawn as the window's default button
constexpr int ButtonToggle = 0x2;      // stays pressed until clicked again (state 1/0)
constexpr int ButtonLeft = 0x4;        // text aligned left
constexpr int ButtonRight = 0x8;       // text aligned right
// Check box.
constexpr int CheckBoxThreeState = 0x1; // the third state can be set by the program
constexpr int CheckBoxRight = 0x2;      // text left of the box
// Frame.
constexpr int FrameSunken = 0x1;       // a sunken edge instead of the group box
constexpr int FrameFlat = 0x2;         // a flat line
// Container.
constexpr int ContainerThinEdge = 0x1; // a one-pixel static edge
constexpr int ContainerSunken = 0x2;   // a sunken two-pixel edge
constexpr int ContainerRaised = 0x4;
// Scroll area.
constexpr int ScrollAreaBorderless = 0x1;
constexpr int ScrollAreaThinEdge = 0x2; // one pixel (the default is a sunken edge)
// Combo box.
constexpr int ComboEditable = 0x1;
// List view and multi-column list.
constexpr int ListNoHeader = 0x1;
constexpr int ListFullRowSelect = 0x2;
constexpr int ListAlwaysShowSelection = 0x4;
constexpr int ListMultiSelect = 0x8;
constexpr int ListGridLines = 0x10;
constexpr int ListCheckBoxes = 0x20;
constexpr int ListNoScroll = 0x40;
constexpr int ListRowView = 0x80;      // rows held compactly, their texts made when drawn (long lists; no check boxes, no icons)
// Image control.
constexpr int ImageBorder = 0x1;
constexpr int ImageRaised = 0x2;
// Canvas.
constexpr int CanvasKeyboard = 0x1;    // takes the keyboard focus, gets key events
constexpr int CanvasBorder = 0x2;
// Spin.
constexpr int SpinNumeric = 0x1;       // typed text is refused unless it is an integer
// Track bar.
constexpr int TrackBarTicks = 0x1;
constexpr int TrackBarVertical = 0x2;
// Progress bar.
constexpr int ProgressBarSmooth = 0x1;
constexpr int ProgressBarVertical = 0x2;
// Hyperlink.
constexpr int HyperlinkUnderline = 0x1; // always underlined (otherwise only under the mouse)

// Check box states.
constexpr int CheckBoxUnchecked = 0;
constexpr int CheckBoxChecked = 1;
constexpr int CheckBoxInbetween = -1;

// ---- The creation list ----

// Where new controls go: a window's inner area (control -1), or a container, scroll area or panel
// page (control and page).
struct ControlList {
    int window = -1;
    int control = -1;
    int page = 0;
};

// New controls go into window `window`'s own area. Returns 1, or 0 when the window is not open.
int UseWindowControls(int window);

// New controls go into container or scroll area `control`, or into page `page` of panel `control`.
// Returns 1, or 0 when the control cannot hold controls.
int OpenControlList(int control, int page = 0);

// New controls go back into the parent of the current container (its window or its container).
void CloseControlList();

// The current creation list, and setting it back (to switch and restore around a creation).
ControlList GetControlList();
void SetControlList(const ControlList& list);

// The font new controls get is set with SetDefaultControlFont (fonts.h).

// ---- Creation ----
// Each makes control `control` (a number, or FreeNumber) at (x, y) with size w x h in the current
// creation list. A control with the same number is freed first. Returns 1 (the new number with
// FreeNumber), or 0 when there is no creation list or the control could not be made.
int CreateText(int control, int x, int y, int w, int h, const std::string& text, int flags = 0);
int CreateTextField(int control, int x, int y, int w, int h, const std::string& text, int flags = 0);
int CreateEditor(int control, int x, int y, int w, int h, int flags = 0);
int CreateButton(int control, int x, int y, int w, int h, const std::string& text, int flags = 0);
// `image` is the image number shown (-1 none); a toggle shows `pressedImage` while pressed when
// it is set with AttributePressedImage.
int CreateImageButton(int control, int x, int y, int w, int h, int image, int flags = 0);
int CreateCheckBox(int control, int x, int y, int w, int h, const std::string& text, int flags = 0);
// Options made one after another in the same list form one group; any other control made between
// them ends the group. A group may have no option chosen.
int CreateOption(int control, int x, int y, int w, int h, const std::string& text);
int CreateFrame(int control, int x, int y, int w, int h, const std::string& text, int flags = 0);
// A container becomes the creation list until CloseControlList.
int CreateContainer(int control, int x, int y, int w, int h, int flags = 0);
// A tabbed panel; pages are added with AddPanelPage and filled with OpenControlList(panel, page).
int CreatePanel(int control, int x, int y, int w, int h);
// A scroll area with an inner area of innerWidth x innerHeight; it becomes the creation list
// until CloseControlList. `step` is the scroll step of its bars in pixels.
int CreateScrollArea(int control, int x, int y, int w, int h, int innerWidth, int innerHeight,
                     int step, int flags = 0);
int CreateComboBox(int control, int x, int y, int w, int h, int flags = 0);
// A list of one column (rows with an optional icon).
int CreateListView(int control, int x, int y, int w, int h, int flags = 0);
// A list with columns; the first column is made with it.
int CreateMultiColumnList(int control, int x, int y, int w, int h, const std::string& firstTitle,
                          int firstWidth, int flags = 0);
int CreateImageControl(int control, int x, int y, int w, int h, int image, int flags = 0);
// A self-drawn surface that keeps what is drawn on it; mouse moves keep arriving while a button
// is held, even outside it.
int CreateCanvas(int control, int x, int y, int w, int h, int flags = 0);
// A text field with up and down arrows; its value and its text are kept apart.
int CreateSpin(int control, int x, int y, int w, int h, int minimum, int maximum, int flags = 0);
int CreateTrackBar(int control, int x, int y, int w, int h, int minimum, int maximum, int flags = 0);
int CreateProgressBar(int control, int x, int y, int w, int h, int minimum, int maximum, int flags = 0);
int CreateHyperlink(int control, int x, int y, int w, int h, const std::string& text, int colour,
                    int flags = 0);

// Adds a page titled `title` to panel `control` at `position` (-1: at the end), showing image
// `image` (-1 none). Returns the page index, or -1.
int AddPanelPage(int control, int position, const std::string& title, int image = -1);

// ---- Generic operations ----

// Frees the control and everything inside it. Pending events of them are dropped. A control freed
// inside its own bound callback is destroyed after the callback returns.
void FreeControl(int control);

// 1 when the control exists, else 0.
int IsControl(int control);

// The kind (Kind…) of the control, or 0 when it does not exist.
int ControlKind(int control);

// The window the control lies in, or -1.
int ControlWindow(int control);

// The numbers of every control of window `window` (inside containers too), in increasing order.
std::vector<int> WindowControlNumbers(int window);

// The container, scroll area or panel the control was made in, or -1 when it lies on its window's
// own area (and for a missing control). A control on a page of a panel gives the panel's number
// (the page is not told).
int ControlParent(int control);

// Position relative to its parent and size; -1 for a missing control.
int ControlX(int control);
int ControlY(int control);
int ControlWidth(int control);
int ControlHeight(int control);

// Moves and sizes the control; any value may be Unchanged.
void ResizeControl(int control, int x, int y, int w, int h);

// The size the control needs for its text in its font (one line of a text field; the text of a
// label, button, check box or option).
int ControlRequiredWidth(int control);
int ControlRequiredHeight(int control);

// Top-left corner on the desktop.
int ControlScreenX(int control);
int ControlScreenY(int control);

// Text: of labels, text fields, editors, buttons, check boxes, options, frames, hyperlinks, the
// typed or shown text of combo boxes and the text of spins. Line breaks may be "\r\n" or "\n";
// editors return "\n".
void SetControlText(int control, const std::string& text);
std::string GetControlText(int control);

// State, by kind: check box 1/0/CheckBoxInbetween; option and toggle button 1/0; combo box, list
// view, multi-column list the selected row (-1 none); panel the current page; spin, track bar and
// progress bar the value; image control and plain image button the image shown (-1 none; setting
// it again repaints). Others: 0.
void SetControlState(int control, int state);
int GetControlState(int control);

// One 64-bit value kept with the control for the program.
void SetControlData(int control, std::int64_t value);
std::int64_t GetControlData(int control);

// Attributes (Attribute…), by kind; -1 for attributes a kind does not have.
constexpr int AttributeMinimum = 1;        // spin, track bar, progress bar
constexpr int AttributeMaximum = 2;        // spin, track bar, progress bar
constexpr int AttributeInnerWidth = 3;     // scroll area
constexpr int AttributeInnerHeight = 4;    // scroll area
constexpr int AttributeScrollX = 5;        // scroll area, list view, multi-column list
constexpr int AttributeScrollY = 6;        // scroll area, list view, multi-column list
constexpr int AttributeScrollStep = 7;     // scroll area
constexpr int AttributePageWidth = 8;      // panel: inner size of its pages (read only)
constexpr int AttributePageHeight = 9;     // panel
constexpr int AttributePressedImage = 10;  // toggle image button: image shown while pressed
constexpr int AttributeRowHeight = 11;     // list view, multi-column list
constexpr int AttributeReadOnly = 12;      // text field, editor, spin (1/0)
constexpr int AttributeMaxLength = 13;     // text field
void SetControlAttribute(int control, int attribute, int value);
int GetControlAttribute(int control, int attribute);

// Colours (COLORREF). `which`: ColourFront (text), ColourBack (background). Reading gives the
// colour the control is drawn with, set or default. DefaultColour restores the default.
constexpr int ColourFront = 1;
constexpr int ColourBack = 2;
void SetControlColour(int control, int which, int colour);
int GetControlColour(int control, int which);

// The image shown by an image control, image button, or panel page 0 (-1 none).
void SetControlImage(int control, int image);
int GetControlImage(int control);

// Font number of the control (-1: the default control font).
void SetControlFont(int control, int font);
int GetControlFont(int control);

// Disabling (1) and enabling (0); 1 when enabled.
void DisableControl(int control, int disable);
int IsControlEnabled(int control);

// Hiding (1) and showing (0); IsControlHidden tells the control's own flag, IsControlVisible is
// 1 only when it and every parent up to its window are shown.
void HideControl(int control, int hide);
int IsControlHidden(int control);
int IsControlVisible(int control);

// Gives the control the keyboard focus in its window; the control with the focus in the active
// window, or -1.
void SetControlFocus(int control);
int GetFocusedControl();

// Puts the control above (ZOrderTop) or below (ZOrderBottom) its siblings; overlapping siblings
// never paint over the ones above them.
constexpr int ZOrderTop = 0;
constexpr int ZOrderBottom = 1;
void SetControlZOrder(int control, int position);

}  // namespace runtime
