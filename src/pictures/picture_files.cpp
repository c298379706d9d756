// Writing a stored picture to a file and pasting a picture from the clipboard.
#include "pictures/picture_files.h"

#include "codecs/codecs.h"
#include "database/files_in_use.h"
#include "frame/language_table.h"
#include "frame/program_state.h"
#include "frame/window_numbers.h"
#include "mainwindow/mainwindow_numbers.h"
#include "pictures/picture_libraries.h"
#include "pictures/picture_maintenance.h"
#include "pictures/picture_state.h"
#include "pictures/pictures_numbers.h"
#include "platform/file_paths.h"
#include "platform/files.h"
#include "platform/temp_files.h"
#include "runtime/controls.h"
#include "runtime/images.h"
#include "runtime/requesters.h"
#include "runtime/text_fields.h"
#include "runtime/tooltips.h"
#include "runtime/windows.h"

#include <fstream>
#include <iterator>
#include <string>

namespace {

// The requester's host window is placed as if it were this large, though it measures 1 by 1. On a
// 1920 x 1080 desktop it stands at (710, 340).
constexpr int HostWidthRoom = 500;
constexpr int HostHeightRoom = 400;
constexpr int PasteQualityStep = 7;
constexpr int PictureMaintenanceView = 3;
// Only put before the file name shown in the view. The real path of the temporary file is kept in
// PictureForm.PictureFile.
constexpr const char* ClipboardFolder = "ClipboardImage\\";

// The picture a save names.
struct SavedPicture {
    std::int64_t library = 0;
    std::int64_t counter = 0;
    // For a linked picture this is the file the bytes are read from. For each library it is also
    // the path proposed to the user for the output file.
    std::string path;
};

// The picture of `source`. Returns 1, or 0 when the source names none.
int FindSavedPicture(int source, SavedPicture& picture)
{
    // Stays null for an unknown source and for a slot or index out of range, so one test after the
    // branches covers all these cases.
    const PictureItem* item = nullptr;
    if (source == SaveFromPictureWindow) {
        const std::int64_t slot = PictureState.ActivePictureWindow;
        if (slot >= 0 && slot < static_cast<std::int64_t>(PictureWindows.size()))
            item = &PictureWindows[static_cast<size_t>(slot)];
    } else if (source == SaveFromThumbnail) {
        const std::int64_t index = PictureState.ClickedThumbnail;
        // LastThumbnail is itself a valid index, hence the inclusive bound, unlike the size
        // compared for the picture windows.
        if (index >= 0 && index <= PictureState.LastThumbnail)
            item = &Thumbnails[static_cast<size_t>(index)];
    } else if (source == SaveFromMaintenance) {
        // The maintenance view has no PictureItem, so this branch builds the result itself: the
        // index is looked up in LibraryPictureIds for the counter, and the path is the text of the
        // file name field.
        const std::int64_t index = PictureForm.PictureIndex;
        if (index < 0 || index >= static_cast<std::int64_t>(LibraryPictureIds.size()))
            return 0;
        picture = {PictureForm.PictureLibrary, LibraryPictureIds[static_cast<size_t>(index)],
                   runtime::GetControlText(ControlPicMaintFilename)};
        return 1;
    }
    // The null test must come first, as Counter is read through the pointer. A Counter of -1 marks
    // an entry without a picture.
    if (!item || item->Counter == -1)
        return 0;
    picture = {item->Library, item->Counter, item->FilePath};
    return 1;
}

// Shows a picture message titled "Picture Library" with `key` of group Msg.
void ShowPictureError(const char* key)
{
    runtime::MessageRequester(LookupText("Pic", "PictureLibrary"), LookupText("Msg", key),
                              runtime::MessageButtonsOk | runtime::MessageIconError);
}

// The bytes of the picture. Returns 1, or 0 after saying why they cannot be had.
int ReadSavedBytes(const SavedPicture& picture, std::string& bytes)
{
    // A linked library stores only the path, so the bytes come from the file itself. The other
    // libraries hold them in the database.
    if (picture.library == PictureLibraryLinked) {
        if (!ReadPictureFileBytes(platform::NativePath(picture.path), bytes)) {
            ShowPictureError("PicReadError");
            return 0;
        }
        return 1;
    }
    std::vector<unsigned char> blob;
    const int read = ReadPictureBlob(static_cast<int>(picture.library), picture.counter, blob);
    if (read != 1) {
        // Only a failed query is reported as a database error. Every other result but 1 gets the
        // message for an unreadable image.
        ShowPictureError(read == PictureQueryFailed ? "PicReadErrorDB" : "PicReadError");
        return 0;
    }
    bytes.assign(blob.begin(), blob.end());
    return 1;
}

// Shows the pasted picture in the picture maintenance view's fields, where they exist.
void ShowPastedPicture(const std::string& file)
{
    ShowEditedPictureInView();
    // Each control is tested on its own, so a paste works whichever of these fields exist at the
    // moment.
    if (runtime::IsControl(ControlPicMaintDimensions))
        runtime::SetControlText(ControlPicMaintDimensions, std::to_string(PictureForm.PictureWidth) + " x " +
                                                               std::to_string(PictureForm.PictureHeight) + " pixels");
    if (runtime::IsControl(ControlPicMaintBytes))
        runtime::SetControlText(ControlPicMaintBytes,
                                std::to_string(PictureForm.PictureFileSize) + " " + LookupText("Pic", "bytes"));
    if (runtime::IsControl(ControlPicMaintFilename))
        runtime::SetControlText(ControlPicMaintFilename, ClipboardFolder + platform::FilePart(file));
    if (runtime::IsControl(ControlPicMaintScroll)) {
        // The scroll area takes the picture's size in pixels, so a picture larger than the visible
        // part can be scrolled to its edges.
        runtime::SetControlAttribute(ControlPicMaintScroll, runtime::AttributeInnerWidth, static_cast<int>(PictureForm.PictureWidth));
        runtime::SetControlAttribute(ControlPicMaintScroll, runtime::AttributeInnerHeight, static_cast<int>(PictureForm.PictureHeight));
    }
    // Only a form that returns to the maintenance view gets the name focused and selected, ready
    // for a new name to be typed.
    if (PictureForm.PictureReturnView == PictureMaintenanceView && runtime::IsControl(ControlPicMaintName)) {
        runtime::SetControlFocus(ControlPicMaintName);
        runtime::SetTextSelection(ControlPicMaintName, 0, -1);
        runtime::SetControlToolTip(ControlPicMaintName, LookupText("TT", "ChangeName"));
    }
}

}  // namespace

int ReadPictureFileBytes(const std::string& path, std::string& bytes)
{
    const std::int64_t size = platform::FileSize(path);
    // The size is checked before anything is read, so a file over the limit is never loaded into
    // memory. An empty file passes and gives empty bytes.
    if (size < 0 || size > codecs::MaxPictureFileBytes)
        return 0;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return 0;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return in.bad() ? 0 : 1;
}

std::string AskPictureOutputFile(const std::string& path)
{
    const std::string extension = platform::ExtensionPart(path);
    // For the extension jpg this gives "Pictures (*.jpg)|*.jpg", the text shown and the filter
    // itself divided by the bar.
    const std::string pattern = "Pictures (*." + extension + ")|*." + extension;
    // The host window exists only while the requester is open. It is borderless and does not take
    // the activation when it appears.
    runtime::OpenWindow(WindowRequesterHost, (runtime::DesktopWidth() - HostWidthRoom) / 2,
                        (runtime::DesktopHeight() - HostHeightRoom) / 2, 1, 1, "",
                        runtime::WindowBorderless | runtime::WindowNoActivate, WindowMain);
    // The program asks its own question about an existing file, so the requester asks none.
    const std::string chosen = runtime::SaveFileRequester(LookupText("Menu", "SavePictureFile"), path, pattern, 0,
                                                          runtime::SaveFileNoReplaceQuestion);
    runtime::CloseWindow(WindowRequesterHost);
    return chosen;
}

int MayWritePictureOutput(const std::string& file)
{
    // This test comes before the question about replacing, so the user is not asked to agree to
    // something that is then refused.
    if (IsFileInUse(file)) {
        ShowPictureError("OwnFile");
        return 0;
    }
    if (platform::FileExists(file)) {
        const int answer = runtime::MessageRequester("", file + "\r\n\r\n" + LookupText("Msg", "FileExists"),
                                                     runtime::MessageButtonsYesNo | runtime::MessageIconQuestion);
        // Any answer other than Yes counts as a refusal.
        return answer == runtime::MessageResultYes ? 1 : 0;
    }
    return 1;
}

void SavePictureToFile(int source)
{
    SavedPicture picture;
    if (!FindSavedPicture(source, picture) || !IsPictureLibraryAvailable(static_cast<int>(picture.library)))
        return;
    std::string bytes;
    // The bytes are in memory before a file is chosen. A picture that cannot be read is reported
    // without asking for a name, and choosing the picture's own source file does not destroy the
    // data still to be written.
    if (!ReadSavedBytes(picture, bytes))
        return;
    const std::string chosen = AskPictureOutputFile(picture.path);
    // An empty path means the user cancelled. MayWritePictureOutput has already told or asked the
    // user when it returns 0, so nothing more is shown.
    if (chosen.empty() || !MayWritePictureOutput(chosen))
        return;
    if (platform::WriteWholeFile(chosen, bytes) != platform::WriteWholeFileWritten)
        ShowPictureError("PicSaveError");
}

int PasteClipboardPicture()
{
    if (!runtime::GetClipboardImage(ImageEditedPicture))
        return 0;
    const std::string file = platform::MakeTempFile("jpg");
    // The file is entered in the set before the image is written, and the failure branch below
    // takes it out again, so the set and the disk agree.
    if (!file.empty())
        ProgramTempPictureFiles.insert(file);
    // The empty path is tested first, so SaveImage is not called without a file name.
    if (file.empty() ||
        !runtime::SaveImage(ImageEditedPicture, file, runtime::JpegQualityFromScale(PasteQualityStep))) {
        if (!file.empty()) {
            ProgramTempPictureFiles.erase(file);
            platform::DeleteFile(file);
        }
        ShowPictureError("PicSaveError");
        // The result says that the clipboard held a picture, not that it was saved, hence 1 after
        // a failed save.
        return 1;
    }
    // The size is that of the JPEG just written, not of the clipboard's data. These three fields
    // must be set before ShowPastedPicture, which reads them.
    PictureForm.PictureFileSize = platform::FileSize(file);
    PictureForm.PictureWidth = runtime::ImageWidth(ImageEditedPicture);
    PictureForm.PictureHeight = runtime::ImageHeight(ImageEditedPicture);
    ShowPastedPicture(file);
    PictureForm.PictureFile = file;
    PictureForm.PictureChanged = 1;
    // The clipboard is emptied last, after the picture is safely in its file, so a failed save
    // leaves it available for another try.
    runtime::ClearClipboard();
    return 1;
}
