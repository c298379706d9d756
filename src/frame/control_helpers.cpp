// Generic helpers over numbered controls and texts.
#include "frame/control_helpers.h"

#include "frame/language_table.h"
#include "frame/program_state.h"
#include "platform/locale_numbers.h"
#include "platform/text_utf8.h"
#include "runtime/control_items.h"
#include "runtime/controls.h"
#include "runtime/numbers.h"
#include "runtime/requesters.h"
#include "runtime/text_fields.h"
#include "runtime/tooltips.h"

#include <vector>

// Wraps the runtime's numbered controls for the windows: states, combo selection, tooltips,
// colours and text checks. ControlTips is the state shared here: GetControlTipText reads it, and
// SetStringControlEditable uses that to put a tooltip back. The number guard runs from
// RejectNonNumericInput through IsNumericText to RefuseTypedCharacter, which changes the field.
std::map<std::string, std::string> ControlTips;

namespace {

constexpr int ToolTipPopDownMs = 32000;
constexpr int ToolTipLinesWidth = 9999;
constexpr int DialogUnitsPerCharacter = 4;

// `text` without every occurrence of `part`; an empty `part` removes nothing.
std::string RemoveAll(std::string text, const std::string& part)
{
    if (part.empty())
        return text;
    // The search resumes where the part was cut out, so a part formed by the joining ends before
    // that point stays: "aabb" without "ab" gives "ab".
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at))
        text.erase(at, part.size());
    return text;
}

}  // namespace

int IsControlVisible(int control)
{
    return runtime::IsControlVisible(control) ? 1 : 0;
}

int IsControlChecked(int control)
{
    return runtime::GetControlState(control) == runtime::CheckBoxChecked ? 1 : 0;
}

void SetCheckBoxState(int control, int flag)
{
    runtime::SetControlState(control, flag != 0 ? runtime::CheckBoxChecked : runtime::CheckBoxUnchecked);
}

void RefreshControlState(int control)
{
    runtime::SetControlState(control, runtime::GetControlState(control));
}

int SelectComboItemByText(int control, const std::string& text)
{
    // Clearing first means that a text without a match leaves nothing selected instead of the old
    // item.
    runtime::SetControlState(control, -1);
    if (text.empty())
        return 0;
    const int count = runtime::CountControlItems(control);
    for (int item = 0; item < count; ++item)
        if (runtime::GetControlItemText(control, item) == text) {
            runtime::SetControlState(control, item);
            return 1;
        }
    return 0;
}

std::string GetControlTipText(int control)
{
    const auto found = ControlTips.find(std::to_string(control));
    return found == ControlTips.end() ? std::string() : found->second;
}

int CreateControlToolTip(int control, const std::string& text, int maxWidth)
{
    // Only a width of 0 is replaced; a width given by the caller is kept even when the text has
    // line breaks.
    if (maxWidth == 0 && text.find("\r\n") != std::string::npos)
        maxWidth = ToolTipLinesWidth;
    return runtime::CreateToolTip(runtime::FreeNumber, control, text, maxWidth, ToolTipPopDownMs);
}

void SetStringControlEditable(int control, int editable)
{
    runtime::SetTextReadOnly(control, editable ? 0 : 1);
    runtime::SetControlColour(control, runtime::ColourBack,
                              editable ? runtime::DefaultColour : static_cast<int>(ConfigSettings.DataBackColour));
    // Without a remembered text the control's tooltip is left alone, not cleared.
    const std::string tip = GetControlTipText(control);
    if (!tip.empty())
        runtime::SetControlToolTip(control, tip);
}

void SetControlZOrder(int control, int position)
{
    runtime::SetControlZOrder(control, position < 0 ? runtime::ZOrderBottom : runtime::ZOrderTop);
}

void SetEditorTabStops(int control, const std::string& list)
{
    std::vector<int> stops;
    std::string::size_type start = 0;
    // Each pass takes one field up to the next comma: "8,16" gives the stops 32 and 64. An empty
    // list still passes once and gives a single stop of 0.
    for (;;) {
        const auto comma = list.find(',', start);
        const std::string field = list.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        stops.push_back(static_cast<int>(platform::ParseIntegerValue(field)) * DialogUnitsPerCharacter);
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    runtime::SetTextTabStops(control, stops);
}

int IsNumericText(const std::string& text)
{
    std::string rest = RemoveAll(platform::TrimBlanks(text), " ");
    // The separators come from the session's settings; an empty one is harmless because RemoveAll
    // then returns the text unchanged.
    rest = RemoveAll(rest, SessionState.ThousandSeparator);
    rest = RemoveAll(rest, SessionState.DecimalSeparator);
    // Only the characters are tested, not their order, so "1-2" passes while "1e5" fails on the
    // letter. The bytes are read as unsigned, so those of a multi-byte character are above 57 and
    // fail too.
    for (unsigned char c : rest)
        if (c < 43 || c > 57)
            return 0;
    return 1;
}

void RejectNonNumericInput(int control)
{
    if (!IsNumericText(runtime::GetControlText(control)))
        RefuseTypedCharacter(control);
}

void RefuseTypedCharacter(int control)
{
    // The text is read before the message box opens, and the removal below works on this copy.
    const std::string text = runtime::GetControlText(control);
    runtime::MessageRequester("Florivane", LookupText("Msg", "MustBeNumeric"),
                              runtime::MessageButtonsOk | runtime::MessageIconError);
    const int end = runtime::GetTextSelectionEnd(control);
    // With the caret at the start there is no character before it to remove, so the text stays as
    // it is.
    if (end <= 0) {
        runtime::SetTextCaret(control, 0);
        return;
    }
    // Positions count code points, so a multi-byte character goes as a whole. For "12a4" with the
    // caret at 3, the left part "12" and the rest "4" give "124", and the caret goes to 2.
    runtime::SetControlText(control, platform::LeftCodePoints(text, end - 1) + platform::MidCodePoints(text, end));
    runtime::SetTextCaret(control, end - 1);
}

std::string UppercaseFirstChar(const std::string& text)
{
    // Splitting by code points keeps a multi-byte first character whole when its case changes.
    return platform::UpperCase(platform::LeftCodePoints(text, 1)) + platform::MidCodePoints(text, 1);
}

std::string LowercaseFirstChar(const std::string& text)
{
    return platform::LowerCase(platform::LeftCodePoints(text, 1)) + platform::MidCodePoints(text, 1);
}
