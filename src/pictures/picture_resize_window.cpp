// Window 19, the proposal, the linked size fields and the resize itself.
#include "pictures/picture_resize_window.h"

#include "frame/control_helpers.h"
#include "frame/language_table.h"
#include "frame/menu_numbers.h"
#include "frame/number_fields.h"
#include "frame/preferences_file.h"
#include "frame/program_state.h"
#include "frame/settings_keys.h"
#include "frame/window_numbers.h"
#include "mainwindow/mainwindow_numbers.h"
#include "pictures/picture_geometry.h"
#include "pictures/picture_maintenance.h"
#include "pictures/picture_state.h"
#include "pictures/pictures_numbers.h"
#include "platform/file_paths.h"
#include "platform/files.h"
#include "platform/temp_files.h"
#include "runtime/controls.h"
#include "runtime/images.h"
#include "runtime/keys.h"
#include "runtime/numbers.h"
#include "runtime/requesters.h"
#include "runtime/shortcuts.h"
#include "runtime/windows.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// Runs the dialog that resizes the picture being added or edited, ending in a new image 21 and a
// temporary JPEG file. Opening it fills the fields from the settings and the size in PictureForm;
// typing one side then recalculates the other from that same size, and OK passes both sides and
// the quality to ResizeAndSave. PictureForm changes only when that returns a file, and
// PictureChanged then makes the picture save read the new file. The main window is disabled
// meanwhile, so OK and Cancel both end in CloseResizeWindow, which enables it again.
constexpr int ResizeWidth = 400;
constexpr int ResizeHeight = 180;
// The spin field and the stored setting both use steps 0 to 10; ResizeAndSave converts the step
// just before the JPEG is written.
constexpr int MaxQualityStep = 10;
constexpr const char* ResizedMark = "(rs)";
// Takes the letter keys to be numbered in alphabetical order, so C is KeyA + 2.
const int kAltC = runtime::ModifierAlt | (runtime::KeyA + ('C' - 'A'));

// The number typed into `field`, read as the program reads every number field (the user's
// decimal separator, "." or ","): 0 when it is empty, no number or not positive; at most
// MaxTypedPictureSide + 1, so that a larger number stays too large.
double TypedSideValue(int field)
{
    double value = 0;
    const platform::LocaleSeparators separators{SessionState.DecimalSeparator, SessionState.ThousandSeparator};
    // Written as "not greater than 0" so that a NaN is turned into 0 as well as zero and negative
    // numbers.
    if (ReadTypedNumber(runtime::GetControlText(field), separators, value) != TypedNumberRead || !(value > 0))
        return 0;
    // With the limit of 16384, a typed 20000 comes back as 16385: small enough to convert to int,
    // yet still above the limit for the callers that test for it.
    return std::min(value, static_cast<double>(MaxTypedPictureSide + 1));
}

// The typed number of `field` rounded to a whole number of pixels (halves away from zero), as
// TypedSideValue limits it.
int TypedSide(int field)
{
    // 99.5 becomes 100 and 0.4 becomes 0. ResizeAndSave refuses that 0, so a positive fraction
    // below one half counts as no size.
    return static_cast<int>(std::lround(TypedSideValue(field)));
}

// After a typed change of `typedField`: refuses a non-numeric character, caps the value and sets
// `linkedField` in proportion to the picture's `side` and `otherSide`.
void MatchLinkedField(int typedField, int linkedField, std::int64_t side, std::int64_t otherSide)
{
    // Has to run before the field is read, so that the value below comes from the text as it
    // stands after the check.
    RejectNonNumericInput(typedField);
    double typed = TypedSideValue(typedField);
    // TypedSideValue reports an oversized entry as 16385, which lands here and is written back as
    // 16384. The field is rewritten only in this case, so ordinary typing is not disturbed.
    if (typed > MaxTypedPictureSide) {
        typed = MaxTypedPictureSide;
        runtime::SetControlText(typedField, std::to_string(MaxTypedPictureSide));
    }
    // The typed value goes in unrounded. For an 800 x 600 picture, a typed width of 400 gives a
    // height of 300.
    const int linked = LinkedResizeSide(typed, static_cast<int>(side), static_cast<int>(otherSide));
    // The linked side has its own cap: for a 100 x 400 picture, a width of 8000 would ask for a
    // height of 32000 and gets 16384, so the proportions no longer hold there.
    runtime::SetControlText(linkedField, std::to_string(std::min(linked, MaxTypedPictureSide)));
}

// The file-name field's text after a resize: "(rs).jpg" after the name unless it already ends in
// "(rs)".
std::string ResizedFileName(const std::string& shown)
{
    const std::string name = platform::NameWithoutExtension(shown);
    const std::string mark = ResizedMark;
    // The length test comes first because compare would otherwise start at a wrapped-around
    // position for names shorter than the mark. "rose.png" becomes "rose(rs).jpg", and resizing
    // again leaves that name alone instead of adding a second mark.
    if (name.size() >= mark.size() && name.compare(name.size() - mark.size(), mark.size(), mark) == 0)
        return shown;
    return platform::FolderPart(shown) + name + mark + ".jpg";
}

// Closes window 19 and gives the main window back.
void CloseResizeWindow()
{
    // The main window is enabled before window 19 closes; with its owner still disabled, Windows
    // would activate some other window instead.
    runtime::DisableWindow(WindowMain, 0);
    if (runtime::IsWindow(WindowResizePicture)) {
        runtime::RemoveAllKeyboardShortcuts(WindowResizePicture);
        runtime::CloseWindow(WindowResizePicture);
    }
}

// Resizes image 21 and saves it. Returns the new file, or "" when the size, the resize or the save
// failed.
std::string ResizeAndSave(int width, int height, int quality)
{
    // Checked before image 21 is touched. Both sides must lie between 1 and 16384, which also
    // catches empty fields (0) and oversized entries (16385).
    if (width <= 0 || height <= 0 || width > MaxTypedPictureSide || height > MaxTypedPictureSide)
        return "";
    if (!runtime::ResizeImage(ImageEditedPicture, width, height, true))
        return "";
    const std::string file = platform::MakeTempFile("jpg");
    if (file.empty())
        return "";
    // Registered before the save writes to it. PreparePictureBytes looks in this set to tell a
    // temporary file, which library 3 cannot link to, from a file the user chose.
    ProgramTempPictureFiles.insert(file);
    if (!runtime::SaveImage(ImageEditedPicture, file, runtime::JpegQualityFromScale(quality))) {
        DeleteProgramTempFile(file);
        return "";
    }
    return file;
}

}  // namespace

void OpenResizePictureWindow()
{
    // If the window does not open, the function leaves before the main window is disabled, so the
    // program stays usable.
    if (!runtime::OpenWindow(WindowResizePicture, 0, 0, ResizeWidth, ResizeHeight, LookupText("Pic", "ResizePic"),
                             runtime::WindowSystemMenu | runtime::WindowWindowCentered, WindowMain))
        return;
    runtime::UseWindowControls(WindowResizePicture);
    const std::string pixels = LookupText("Pic", "pixels");
    runtime::CreateText(runtime::FreeNumber, 10, 14, 130, 20, LookupText("Pic", "NewWidth"));
    runtime::CreateTextField(ControlResizeWidth, 145, 10, 80, 22, "");
    runtime::CreateText(runtime::FreeNumber, 235, 14, 80, 20, pixels);
    runtime::CreateText(runtime::FreeNumber, 10, 44, 130, 20, LookupText("Pic", "NewHeight"));
    runtime::CreateTextField(ControlResizeHeight, 145, 40, 80, 22, "");
    runtime::CreateText(runtime::FreeNumber, 235, 44, 80, 20, pixels);
    runtime::CreateText(runtime::FreeNumber, 10, 74, 130, 20, LookupText("Pic", "JPEGQuality"));
    runtime::CreateSpin(ControlResizeQuality, 145, 70, 60, 22, 0, MaxQualityStep, runtime::SpinNumeric);
    runtime::CreateText(runtime::FreeNumber, 10, 102, 380, 20, LookupText("Pic", "JPEGQualityEx"));
    runtime::CreateButton(ControlResizeOK, 190, 140, 95, 28, LookupText("Btn", "OK"), runtime::ButtonDefault);
    runtime::CreateButton(ControlResizeCancel, 295, 140, 95, 28, LookupText("Btn", "Cancel"));
    runtime::CloseControlList();
    runtime::DisableWindow(WindowMain, 1);
    runtime::AddKeyboardShortcut(WindowResizePicture, kAltC, MenuCloseDialog);
    runtime::AddKeyboardShortcut(WindowResizePicture, runtime::KeyReturn, MenuResizePictureOK);

    PreferencesFile file;
    // The window stays open with empty sizes here; OK would then read 0 x 0 and end in the resize
    // error, while Cancel simply closes.
    if (OpenSettingsFile(file) != 1)
        return;
    const PictureSize proposal =
        ProposePictureResize(static_cast<int>(PictureForm.PictureWidth), static_cast<int>(PictureForm.PictureHeight),
                             static_cast<int>(ReadSetting(file, SettingPicResizeW)),
                             static_cast<int>(ReadSetting(file, SettingPicResizeH)));
    // Limited while still 64 bits wide, so the cast to int cannot overflow; a stored 250 becomes
    // 10.
    const int quality = static_cast<int>(std::clamp<std::int64_t>(ReadSetting(file, SettingPicResizeJPEG), 0, MaxQualityStep));
    ClosePreferences(file);
    runtime::SetControlText(ControlResizeWidth, std::to_string(proposal.width));
    runtime::SetControlText(ControlResizeHeight, std::to_string(proposal.height));
    runtime::SetControlState(ControlResizeQuality, quality);
    runtime::SetControlText(ControlResizeQuality, std::to_string(quality));
}

// The side typed in is passed first and the side to calculate second; the picture's own sides must
// follow the same order or the ratio is inverted.
void MatchResizeHeightToWidth()
{
    MatchLinkedField(ControlResizeWidth, ControlResizeHeight, PictureForm.PictureWidth, PictureForm.PictureHeight);
}

void MatchResizeWidthToHeight()
{
    MatchLinkedField(ControlResizeHeight, ControlResizeWidth, PictureForm.PictureHeight, PictureForm.PictureWidth);
}

// Does all work that can fail in ResizeAndSave first, then moves PictureForm, the view's fields
// and the temporary file over to the result.
void ApplyPictureResize()
{
    const int width = TypedSide(ControlResizeWidth);
    const int height = TypedSide(ControlResizeHeight);
    const int quality = std::clamp(runtime::GetControlState(ControlResizeQuality), 0, MaxQualityStep);
    const std::string file = ResizeAndSave(width, height, quality);
    if (file.empty()) {
        runtime::MessageRequester(LookupText("Pic", "ResizePic"), LookupText("Msg", "PicResizeError"),
                                  runtime::MessageButtonsOk | runtime::MessageIconError);
        CloseResizeWindow();
        return;
    }
    PictureForm.PictureFileSize = platform::FileSize(file);
    // The sizes are taken from the image itself rather than from the typed numbers, so the form
    // describes what was really produced.
    PictureForm.PictureWidth = runtime::ImageWidth(ImageEditedPicture);
    PictureForm.PictureHeight = runtime::ImageHeight(ImageEditedPicture);
    ShowEditedPictureInView();
    if (runtime::IsControl(ControlPicMaintDimensions))
        runtime::SetControlText(ControlPicMaintDimensions, std::to_string(PictureForm.PictureWidth) + " x " +
                                                               std::to_string(PictureForm.PictureHeight) + " " +
                                                               LookupText("Pic", "pixels"));
    if (runtime::IsControl(ControlPicMaintBytes))
        runtime::SetControlText(ControlPicMaintBytes,
                                std::to_string(PictureForm.PictureFileSize) + " " + LookupText("Pic", "bytes"));
    // WritePictureRows stores this field's text as the path, so the new name has to be in the
    // field before the picture is saved.
    if (runtime::IsControl(ControlPicMaintFilename))
        runtime::SetControlText(ControlPicMaintFilename, ResizedFileName(runtime::GetControlText(ControlPicMaintFilename)));
    if (runtime::IsControl(ControlPicMaintScroll)) {
        runtime::SetControlAttribute(ControlPicMaintScroll, runtime::AttributeInnerWidth, static_cast<int>(PictureForm.PictureWidth));
        runtime::SetControlAttribute(ControlPicMaintScroll, runtime::AttributeInnerHeight, static_cast<int>(PictureForm.PictureHeight));
    }
    // The previous temporary file is dropped before PictureFile is overwritten, because its name
    // is held there; the new file already exists by now.
    DeleteProgramTempFile(PictureForm.PictureFile);
    PictureForm.PictureFile = file;
    // Without this flag, PreparePictureBytes would treat an edit as a change of texts only and
    // leave the resized picture out.
    PictureForm.PictureChanged = 1;
    CloseResizeWindow();
}

void CancelPictureResize()
{
    CloseResizeWindow();
}
