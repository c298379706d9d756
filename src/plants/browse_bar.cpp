// The bottom row of the plant page and the data view.
#include "plants/browse_bar.h"

#include "frame/program_state.h"
#include "mainwindow/mainwindow_numbers.h"
#include "mainwindow/control_making.h"
#include "runtime/controls.h"

// Makes one view's bottom row in whatever creation list is open, taking control numbers and sizes
// from `bar`. Each control starts at 0, 0 because the view's layout moves it later. The index into
// `faces` ties images to sets: 0 is All, 1 Selected, 2 Listed.
void BuildBrowseBar(const BrowseBarControls& bar, const RecordSetFaces& faces)
{
    const int side = bar.buttonSize;
    runtime::CreateImageButton(bar.first, 0, 0, side, side, ImageNavFirst);
    runtime::CreateImageButton(bar.previous, 0, 0, side, side, ImageNavPrevious);
    runtime::CreateTextField(bar.position, 0, 0, 90, bar.positionHeight, bar.positionText, bar.positionFlags);
    runtime::SetControlColour(bar.position, runtime::ColourBack, static_cast<int>(SessionState.ColourBtnFace));
    runtime::CreateImageButton(bar.next, 0, 0, side, side, ImageNavNext);
    runtime::CreateImageButton(bar.last, 0, 0, side, side, ImageNavLast);
    MakeRecordSetToggle(bar.setAll, faces.normal[0], faces.pressed[0], false);
    // All is the one toggle not made hidden, so its pressed state has to be set here to match.
    runtime::SetControlState(bar.setAll, 1);
    MakeRecordSetToggle(bar.setSelected, faces.normal[1], faces.pressed[1], true);
    MakeRecordSetToggle(bar.setListed, faces.normal[2], faces.pressed[2], true);
    MakeRecordSetTextButton(bar.selectedText, "Selected");
    MakeRecordSetTextButton(bar.listedText, "Listed");
    runtime::CreateImageControl(bar.referencesMark, 0, 0, 16, 16, -1);
}
