// Window 26, the plant chooser of the reference editor (see plant_chooser_window.h).
#include "references/plant_chooser_window.h"

#include "frame/control_dispatch.h"
#include "frame/event_loop.h"
#include "frame/frame_numbers.h"
#include "frame/language_table.h"
#include "frame/program_state.h"
#include "frame/window_numbers.h"
#include "platform/text_utf8.h"
#include "references/reference_rows.h"
#include "references/references_numbers.h"
#include "runtime/control_items.h"
#include "runtime/controls.h"
#include "runtime/events.h"
#include "runtime/fonts.h"
#include "runtime/numbers.h"
#include "runtime/windows.h"

namespace {

// Runs a small window in which the user picks a plant name for the target field of the reference
// editor. Opening it lists the names for one start character; a letter event refills the names, a
// name event copies the name into a read-only field, and OK copies that field into the editor. The
// handlers keep nothing between events and read the controls afresh, so they need the window open.
// OK, Cancel and the close box all end in ClosePlantChooser, which hands input back to the editor.
constexpr int ChooserWidth = 530;
constexpr int ChooserHeight = 530;
constexpr int LetterColumnWidth = 30;
constexpr int LetterBackColour = runtime::MakeColour(128, 128, 128);
constexpr int White = runtime::MakeColour(255, 255, 255);
constexpr int LetterCount = 26;

// Fills the names list with the plants whose sort names begin with `start`.
void FillChooserNames(const std::string& start)
{
    runtime::ClearControlItems(ControlRefTargetPlants);
    for (const std::string& name : PlantNamesStartingWith(start))
        runtime::AddControlItem(ControlRefTargetPlants, -1, name);
}

// The chooser's controls.
void BuildChooserControls()
{
    runtime::CreateListView(ControlRefTargetLetters, 10, 10, 40, 510,
                            runtime::ListNoHeader | runtime::ListNoScroll | runtime::ListAlwaysShowSelection);
    runtime::SetControlColumnWidth(ControlRefTargetLetters, 0, LetterColumnWidth);
    runtime::SetControlFont(ControlRefTargetLetters, FontArial10Bold);
    runtime::SetControlColour(ControlRefTargetLetters, runtime::ColourFront, White);
    runtime::SetControlColour(ControlRefTargetLetters, runtime::ColourBack, LetterBackColour);
    // The letters go in alphabet order so that an item's index is its distance from 'A':
    // OpenPlantChooser marks the start letter by that index, 2 for 'C'.
    for (int letter = 0; letter < LetterCount; ++letter)
        runtime::AddControlItem(ControlRefTargetLetters, -1, std::string(1, static_cast<char>('A' + letter)));
    runtime::CreateListView(ControlRefTargetPlants, 60, 10, 460, 440);
    runtime::CreateTextField(ControlRefTargetChosen, 60, 460, 460, 22, "", runtime::FieldReadOnly);
    runtime::SetControlColour(ControlRefTargetChosen, runtime::ColourBack, White);
    runtime::CreateButton(ControlRefTargetCancel, 310, 496, 100, 24, LookupText("Btn", "Cancel"));
    runtime::CreateButton(ControlRefTargetOK, 420, 496, 100, 24, LookupText("Btn", "OK"));
}

}  // namespace

void OpenPlantChooser(const std::string& target)
{
    // One code point is taken, not one byte, so an accented first letter stays whole in the search
    // pattern of PlantNamesStartingWith.
    std::string start = platform::LeftCodePoints(target, 1);
    if (start.empty())
        start = platform::LeftCodePoints(SessionState.CurrentPlantName, 1);
    // When the window cannot be opened the function leaves before the editor is disabled, so the
    // editor stays usable.
    if (!runtime::OpenWindow(WindowSelectPlant, 0, 0, ChooserWidth, ChooserHeight, LookupText("Ref", "SelectPlant"),
                             runtime::WindowToolWindow | runtime::WindowSystemMenu | runtime::WindowScreenCentered,
                             WindowMain))
        return;
    // The current control list is saved and put back around the building, so that controls created
    // later do not land in the chooser.
    const runtime::ControlList list = runtime::GetControlList();
    runtime::UseWindowControls(WindowSelectPlant);
    BuildChooserControls();
    runtime::SetControlList(list);
    const std::string letter = platform::UpperCase(start);
    // "e" becomes "E" and marks item 4. A digit, an empty start or an accented letter (more than
    // one byte in UTF-8) gives -1, no mark; the size test also guards the access to letter[0].
    const int marked = letter.size() == 1 && letter[0] >= 'A' && letter[0] <= 'Z' ? letter[0] - 'A' : -1;
    runtime::SetControlState(ControlRefTargetLetters, marked);
    // The list is filled from the start character, not from the mark, so names beginning with a
    // digit or an accented letter are still found.
    FillChooserNames(start);
    runtime::DisableWindow(WindowEditReference, 1);
    runtime::ActivateWindow(WindowSelectPlant);
}

void ListPlantsForRefTarget()
{
    // With no letter selected the start is empty, which turns the search pattern into "%" and
    // lists every plant.
    const int selected = runtime::GetControlState(ControlRefTargetLetters);
    FillChooserNames(selected >= 0 ? runtime::GetControlItemText(ControlRefTargetLetters, selected) : std::string());
}

void PickRefTargetPlant()
{
    const int selected = runtime::GetControlState(ControlRefTargetPlants);
    // Refilling the names does not touch this field, so a name picked under one letter stays
    // chosen while other letters are browsed.
    if (selected >= 0)
        runtime::SetControlText(ControlRefTargetChosen, runtime::GetControlItemText(ControlRefTargetPlants, selected));
}

void AcceptRefTargetPlant()
{
    // The name is copied before the close, because the chosen field goes away with its window.
    runtime::SetControlText(ControlRefTarget, runtime::GetControlText(ControlRefTargetChosen));
    ClosePlantChooser();
}

void ClosePlantChooser()
{
    // CloseReferenceWindow calls this without asking whether the chooser is open, so a missing
    // window must be accepted.
    if (!runtime::IsWindow(WindowSelectPlant))
        return;
    // The editor is enabled while the chooser still exists, so that it can take the input as soon
    // as the chooser is gone.
    if (runtime::IsWindow(WindowEditReference))
        runtime::DisableWindow(WindowEditReference, 0);
    runtime::CloseWindow(WindowSelectPlant);
    if (runtime::IsWindow(WindowEditReference))
        runtime::ActivateWindow(WindowEditReference);
}

void AddPlantChooserRows()
{
    static const ControlDispatchRow controlRows[] = {
        {WindowSelectPlant, ControlRefTargetLetters, DispatchAnyType, ListPlantsForRefTarget, 0},
        {WindowSelectPlant, ControlRefTargetPlants, DispatchAnyType, PickRefTargetPlant, 0},
        {WindowSelectPlant, ControlRefTargetOK, DispatchAnyType, AcceptRefTargetPlant, 0},
        {WindowSelectPlant, ControlRefTargetCancel, DispatchAnyType, ClosePlantChooser, 0},
    };
    static const WindowDispatchRow windowRows[] = {
        {runtime::EventKindCloseWindow, WindowSelectPlant, ClosePlantChooser},
    };
    AddControlDispatchRows(controlRows);
    AddWindowDispatchRows(windowRows);
}
