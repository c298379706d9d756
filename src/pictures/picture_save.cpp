// Adding, replacing and saving pictures (see picture_save.h).
#include "pictures/picture_save.h"

#include "database/database_connections.h"
#include "database/write_transaction.h"
#include "frame/frame_numbers.h"
#include "frame/language_table.h"
#include "frame/preferences_file.h"
#include "frame/program_state.h"
#include "frame/settings_keys.h"
#include "frame/window_numbers.h"
#include "mainwindow/mainwindow_numbers.h"
#include "pictures/picture_deletes.h"
#include "pictures/picture_details_window.h"
#include "pictures/picture_files.h"
#include "pictures/picture_libraries.h"
#include "pictures/picture_maintenance.h"
#include "pictures/picture_resize_window.h"
#include "pictures/picture_state.h"
#include "pictures/pictures_numbers.h"
#include "pictures/thumbnail_strip.h"
#include "mainwindow/record_edit_mode.h"
#include "plants/plant_names.h"
#include "plants/plant_statements.h"
#include "platform/file_paths.h"
#include "platform/files.h"
#include "runtime/controls.h"
#include "runtime/images.h"
#include "runtime/numbers.h"
#include "runtime/requesters.h"
#include "runtime/text_fields.h"
#include "runtime/tooltips.h"
#include "runtime/windows.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Brings a picture into the maintenance view from the clipboard or a file and saves it as a new,
// changed or moved library row. StartAddPicture and ChoosePictureFile fill image 21 and
// PictureForm, whose PictureChanged flag tells the save that there is picture data to store.
// SavePictureRecord then works in a fixed order: it gathers bytes and asks for file names, writes
// the rows in one transaction, and only afterwards updates the lists and the shared state.
// Libraries 1 and 2 keep the bytes in a separate blob table, while library 3 keeps just the path
// of a file.
constexpr int HostWidthRoom = 500;
constexpr int HostHeightRoom = 400;
constexpr int AdvisoryHeightDefault = 660;
// Appended to the translated word for pictures, hence the leading blank. The part before the bar
// is what the user reads, the part after it holds the patterns that filter.
constexpr const char* PictureFileTypes = " (*.jpg,*.bmp,*.png,*.tif,*.tga)|*.jpg;*.jpeg;*.jp2;*.bmp;*.png;*.tif;*.tga";

// Shows a message titled "Picture Library" with `key` of group Msg (and `extra` after it).
void ShowPictureMessage(const char* key, int icon, const std::string& extra = "")
{
    runtime::MessageRequester(LookupText("Pic", "PictureLibrary"), LookupText("Msg", key) + extra,
                              runtime::MessageButtonsOk | icon);
}

// 1 when the picture of the form is larger than the advisory limits of the settings file.
int IsOverAdvisorySize()
{
    // The limits start at 0 and stay there when the settings file cannot be opened, so any picture
    // with a size then counts as too large.
    PreferencesFile file;
    std::int64_t width = 0, height = 0, bytes = 0;
    if (OpenSettingsFile(file) == 1) {
        width = ReadSetting(file, SettingPicMaxWidth);
        height = ReadSetting(file, SettingPicMaxHeight, AdvisoryHeightDefault);
        bytes = ReadSetting(file, SettingPicMaxFileSize);
        ClosePreferences(file);
    }
    // One exceeded limit is enough, and a value equal to its limit passes: with a height limit of
    // 660, a height of 660 is fine and 661 is over.
    return PictureForm.PictureWidth > width || PictureForm.PictureHeight > height || PictureForm.PictureFileSize > bytes;
}

// What a save writes besides the texts.
struct PictureSaveJob {
    int target = 0;            // library written to
    int source = 0;            // library the picture was edited in
    int adding = 0;
    // Never set together with adding; a new picture has no source row to remove.
    int moving = 0;            // the picture changes library
    // Stays 0 for an edit of texts only, and the UPDATE then leaves the size and path columns as
    // they are.
    int storesPicture = 0;     // sizes, path and (libraries 1 and 2) bytes are written
    std::string name;
    std::string path;          // the path field's text
    std::string bytes;         // the picture bytes for libraries 1 and 2
    // An edit in place takes the existing row's number; an add or a move gets the number of the
    // row inserted by WritePictureRows.
    std::int64_t counter = -1; // the row written
    std::string madeFile;      // a file the save made for library 3 (removed when the save fails)
    std::string pathBefore;    // the path field's text before that file was made
};

// Writes `bytes` to a file the user names, for a picture going to library 3 without a file of its
// own; the path field then shows it. `moving` shows the move's message first. A file that was not
// there before is kept in `job.madeFile`. Returns 1, or 0 after telling the user (the options then
// show the library the picture came from).
int WriteLinkedFile(PictureSaveJob& job, const std::string& bytes, int moving)
{
    if (moving)
        ShowPictureMessage("MovingImage", runtime::MessageIconInformation);
    const std::string proposed = runtime::GetControlText(ControlPicMaintFilename);
    // A move proposes the whole text of the path field, any other save just its file name without
    // the folder.
    const std::string chosen = AskPictureOutputFile(moving ? proposed : platform::FilePart(platform::NativePath(proposed)));
    if (chosen.empty()) {
        ShowPictureMessage("NoOutputFile", 0);
        SyncPictureLibraryOption();
        return 0;
    }
    if (!MayWritePictureOutput(chosen)) {
        SyncPictureLibraryOption();
        return 0;
    }
    // Has to be asked before writing, since afterwards the file exists either way.
    const int existed = platform::FileExists(chosen);
    if (platform::WriteWholeFile(chosen, bytes) != platform::WriteWholeFileWritten) {
        ShowPictureMessage("PicSaveError", runtime::MessageIconError);
        SyncPictureLibraryOption();
        return 0;
    }
    // Left empty when an existing file was overwritten, so that a failed save cannot delete a file
    // the user already had.
    job.madeFile = existed ? std::string() : chosen;
    job.pathBefore = proposed;
    // The rows are written with the path read from this field, so it must show the chosen file
    // before WritePictureRows runs.
    runtime::SetControlText(ControlPicMaintFilename, chosen);
    return 1;
}

// Removes the file that a failed save made for library 3 (never a file that was there before)
// and puts the path field back as it was.
void RemoveMadeLinkedFile(const PictureSaveJob& job)
{
    if (job.madeFile.empty())
        return;
    platform::DeleteFile(job.madeFile);
    runtime::SetControlText(ControlPicMaintFilename, job.pathBefore);
}

// Gathers the picture bytes and files of the save before anything is written. Returns 1, or 0
// after telling the user why the save cannot go on.
int PreparePictureBytes(PictureSaveJob& job)
{
    // True for libraries 1 and 2, whose rows need the bytes; library 3 needs only a file that
    // stays in place.
    const int stored = job.target != PictureLibraryLinked;
    // A move without a new picture has to fetch the present one from its source library, because
    // the row it creates starts out empty.
    if (job.moving && !PictureForm.PictureChanged) {
        if (job.source == PictureLibraryLinked) {
            // The linked file is treated as if the user had just chosen it, and the common path
            // below reads it. The target cannot be library 3 here, since a move always changes
            // library, so the bytes will be stored.
            PictureForm.PictureFile = LinkedPicturePath(runtime::GetControlText(ControlPicMaintFilename));
            PictureForm.PictureChanged = 1;
        } else {
            // Fills the form's sizes from the source row, because the UPDATE copies them from the
            // form into the new row.
            if (!LoadPictureDimensions())
                return 0;
            std::vector<unsigned char> blob;
            if (ReadPictureBlob(job.source, PictureState.EditedPictureCounter, blob) != 1 || blob.empty()) {
                ShowPictureMessage("PicMoveError", runtime::MessageIconError);
                return 0;
            }
            job.bytes.assign(blob.begin(), blob.end());
            // The length of the bytes actually read replaces the file size recorded in the row.
            PictureForm.PictureFileSize = static_cast<std::int64_t>(job.bytes.size());
            if (!stored && !WriteLinkedFile(job, job.bytes, 1))
                return 0;
            job.storesPicture = 1;
            return 1;
        }
    }
    // A move has either returned above or set PictureChanged, so what arrives here is an add
    // without a picture, which is refused, or an edit in place that writes texts only.
    if (!PictureForm.PictureChanged) {
        if (job.adding) {
            ShowPictureMessage("PicReadError", runtime::MessageIconError);
            return 0;
        }
        return 1;
    }
    job.storesPicture = 1;
    const int ownTempFile = ProgramTempPictureFiles.count(PictureForm.PictureFile) > 0;
    // A temporary file is read even for library 3, because its contents must be copied to a
    // lasting file. A file the user chose for library 3 is linked where it lies and merely has to
    // be non-empty.
    if (stored || ownTempFile) {
        if (!ReadPictureFileBytes(PictureForm.PictureFile, job.bytes) || job.bytes.empty()) {
            ShowPictureMessage("PicReadError", runtime::MessageIconError);
            return 0;
        }
        PictureForm.PictureFileSize = static_cast<std::int64_t>(job.bytes.size());
    } else if (platform::FileSize(PictureForm.PictureFile) <= 0) {
        ShowPictureMessage("PicReadError", runtime::MessageIconError);
        return 0;
    }
    // The file name is asked for last, once the bytes are known to be readable.
    if (!stored && ownTempFile && !WriteLinkedFile(job, job.bytes, 0))
        return 0;
    return 1;
}

// Runs the statements of the save in one transaction. Returns 1, or 0 after a rollback with
// `error` set.
int WritePictureRows(PictureSaveJob& job, std::string& error)
{
    const std::string table = PictureTableName(job.target);
    const std::string blobTable = PictureBlobTableName(job.target);
    const int stored = job.target != PictureLibraryLinked;
    // Everything below belongs to this one transaction; leaving without a commit rolls all of it
    // back, including the inserted rows.
    WriteTransaction transaction(DbMain);
    int ok = transaction.begun();
    if (!ok)
        error = transaction.errorText();
    // Adds and moves first insert a row holding just the name; the UPDATE further down then fills
    // it, so all three kinds of save share the same statement.
    if (ok && (job.adding || job.moving)) {
        ok = RunBound("INSERT INTO " + table + " (Name) VALUES (?)", {TextValue(job.name)}, error);
        // Must be read before the insert into the blob table, which would replace the last row id
        // of this connection.
        job.counter = ok ? QueryInteger("SELECT last_insert_rowid()", {}, error) : -1;
        ok = ok && job.counter > 0;
        // The blob row carries the same Counter as its picture row. Without it the later UPDATE of
        // the bytes would match no row and still report success.
        if (ok && stored)
            ok = RunBound("INSERT INTO " + blobTable + " (Counter) VALUES (?)", {IntegerValue(job.counter)}, error);
    }
    // The values must stay in the order of the question marks: four texts, then width, height,
    // file size and path when a picture is stored, and the row number last.
    std::vector<SqlValue> values = {TextValue(job.name), TextValue(runtime::GetControlText(ControlPicMaintCaption)),
                                    TextValue(runtime::GetControlText(ControlPicMaintPhoto)),
                                    TextValue(runtime::GetControlText(ControlPicMaintNotes))};
    std::string sql = "UPDATE " + table + " SET Name=?,Caption=?,Photo=?,PicNote=?";
    if (job.storesPicture) {
        sql += ",picwidth=?,picheight=?,filesize=?,path=?";
        for (std::int64_t size : {PictureForm.PictureWidth, PictureForm.PictureHeight, PictureForm.PictureFileSize})
            values.push_back(IntegerValue(size));
        values.push_back(TextValue(runtime::GetControlText(ControlPicMaintFilename)));
    }
    // When is an SQL keyword and needs the brackets; SQLite's datetime('now') gives the time in
    // UTC.
    sql += ",Upd=9999,[When]=datetime('now') WHERE Counter=?";
    values.push_back(IntegerValue(job.counter));
    ok = ok && RunBound(sql, values, error);
    if (ok && job.storesPicture && stored) {
        // The bytes are bound separately from the RunBound values; the positions count from 0, so
        // Picture is 0 and Counter is 1.
        BindDatabaseBlob(DbMain, 0, std::vector<unsigned char>(job.bytes.begin(), job.bytes.end()));
        BindDatabaseInteger(DbMain, 1, job.counter);
        ok = RunDatabaseUpdate(DbMain, "UPDATE " + blobTable + " SET Picture=? WHERE Counter=?");
        if (!ok)
            error = DatabaseErrorText(DbMain);
    }
    // The source row goes last and inside the same transaction: if any step fails, the picture is
    // still in its old library and not in both.
    if (ok && job.moving)
        ok = JournalAndDeletePicture(job.source, PictureState.EditedPictureCounter, error);
    if (!ok)
        return 0;
    if (transaction.commit())
        return 1;
    error = transaction.errorText();
    return 0;
}

}  // namespace

// Opens the view in add mode and then looks for a picture, first on the clipboard and then through
// the file requester. If neither yields one, the add mode is ended again.
void StartAddPicture()
{
    if (!IsPictureLibraryAvailable(PictureLibraryFirst) && !IsPictureLibraryAvailable(2) &&
        !IsPictureLibraryAvailable(PictureLibraryLinked))
        return;
    const std::int64_t view = SessionState.CurrentView;
    if (IsEditLockHeld()) {
        // The reason for the refusal is shown only on the plant page and the data view; elsewhere
        // the command does nothing.
        if (view == ViewPlantPage || view == ViewDataView)
            runtime::MessageRequester(LookupText("Menu", "AddPicture"), LookupText("Msg", "PicWarnPMEdit"),
                                      runtime::MessageButtonsOk | runtime::MessageIconWarning);
        return;
    }
    // Determined before OpenPictureMaintenance runs, since that call may change the current view;
    // the later steps need to know where the command was given.
    const int inView = view == ViewPictureMaintenance && IsPictureMaintenanceOpen();
    if (view == ViewPlantPage || view == ViewDataView)
        NewPicturePlantName = SessionState.CurrentPlantName;
    else if (inView)
        NewPicturePlantName = runtime::GetControlText(ControlPicMaintName);
    else
        NewPicturePlantName.clear();
    // The view to go back to when the add ends; ChoosePictureFile also reads it to decide whether
    // the name gets the focus.
    PictureForm.PictureReturnView = view;
    OpenPictureMaintenance();
    // Opening can be refused, or the chosen library may be unavailable even though another one
    // exists, so both are tested before the mode is entered.
    if (!IsPictureMaintenanceOpen() || !IsPictureLibraryAvailable(static_cast<int>(PictureForm.PictureLibrary)))
        return;
    EnterPictureAddMode();
    if (inView)
        runtime::SetControlFont(ControlPicMaintName, FontVerdana9Bold);
    // A paste counts only when it also left a changed picture in the form; otherwise the file
    // requester is offered.
    const int pasted = PasteClipboardPicture() && PictureForm.PictureChanged;
    if (!pasted && !ChoosePictureFile()) {
        EndAddPictureMode();
        return;
    }
    if (!inView)
        runtime::SetControlFocus(ControlPicMaintCaption);
    // Library 3 is exempt from the size advice because it stores no picture bytes.
    if (PictureForm.PictureLibrary == PictureLibraryLinked || !IsOverAdvisorySize())
        return;
    const int answer = runtime::MessageRequester(LookupText("Pic", "PictureLibrary"), LookupText("Msg", "PicOverSize"),
                                                 runtime::MessageButtonsYesNoCancel | runtime::MessageIconQuestion);
    // Yes leads to the resize window, No keeps the picture at its size, and Cancel gives up the
    // whole add.
    if (answer == runtime::MessageResultYes)
        OpenResizePictureWindow();
    else if (answer == runtime::MessageResultCancel)
        EndAddPictureMode();
}

// Returns 0 with image 21 and PictureForm untouched when the user cancels or the file does not
// load, so callers can carry on with the picture they had.
int ChoosePictureFile()
{
    // A 1 x 1 window placed around the middle of the screen while the requester is shown: on a
    // 1920 x 1080 desktop its corner is at 710, 340.
    runtime::OpenWindow(WindowRequesterHost, (runtime::DesktopWidth() - HostWidthRoom) / 2,
                        (runtime::DesktopHeight() - HostHeightRoom) / 2, 1, 1, "Temp Window",
                        runtime::WindowBorderless | runtime::WindowNoActivate, WindowMain);
    const std::string chosen =
        runtime::OpenFileRequester(LookupText("Pic", "SelectPic"), runtime::GetControlText(ControlPicMaintFilename),
                                   LookupText("Pic", "Pictures") + PictureFileTypes, 0);
    runtime::CloseWindow(WindowRequesterHost);
    if (chosen.empty())
        return 0;
    // Loaded under a free number first, so a file that fails to load does not cost the user the
    // present image 21.
    const int loaded = runtime::LoadImage(runtime::FreeNumber, chosen);
    if (!loaded) {
        ShowPictureMessage("OpenFailPL", runtime::MessageIconError);
        return 0;
    }
    if (runtime::IsImage(ImageEditedPicture))
        runtime::FreeImage(ImageEditedPicture);
    runtime::CopyImage(loaded, ImageEditedPicture);
    runtime::FreeImage(loaded);
    // Done while PictureFile still names the earlier file, which is lost with the next assignment.
    DeleteProgramTempFile(PictureForm.PictureFile);
    PictureForm.PictureFile = chosen;
    PictureForm.PictureFileSize = platform::FileSize(chosen);
    PictureForm.PictureWidth = runtime::ImageWidth(ImageEditedPicture);
    PictureForm.PictureHeight = runtime::ImageHeight(ImageEditedPicture);
    ShowEditedPictureInView();
    runtime::SetControlText(ControlPicMaintDimensions, std::to_string(PictureForm.PictureWidth) + " x " +
                                                           std::to_string(PictureForm.PictureHeight) + " pixels");
    runtime::SetControlText(ControlPicMaintBytes, std::to_string(PictureForm.PictureFileSize) + " " + LookupText("Pic", "bytes"));
    runtime::SetControlText(ControlPicMaintFilename, chosen);
    runtime::SetControlAttribute(ControlPicMaintScroll, runtime::AttributeInnerWidth, static_cast<int>(PictureForm.PictureWidth));
    runtime::SetControlAttribute(ControlPicMaintScroll, runtime::AttributeInnerHeight, static_cast<int>(PictureForm.PictureHeight));
    // When the add began in this view the name was copied from the picture shown, so all of it is
    // selected and typing replaces it.
    if (PictureForm.PictureReturnView == ViewPictureMaintenance) {
        runtime::SetControlFocus(ControlPicMaintName);
        runtime::SetTextSelection(ControlPicMaintName, 0, -1);
        runtime::SetControlToolTip(ControlPicMaintName, LookupText("TT", "ChangeName"));
    }
    PictureForm.PictureChanged = 1;
    return 1;
}

// The result can be ignored, since a cancelled or failed choice leaves the edit as it was.
void ReplacePictureCommand()
{
    ChoosePictureFile();
}

// Reads the row of the picture being edited, which for a move is the one in the source library. It
// reports a failure itself, so the caller just returns.
int LoadPictureDimensions()
{
    BindDatabaseInteger(DbMain, 0, PictureState.EditedPictureCounter);
    int found = 0;
    if (RunDatabaseQuery(DbMain, "SELECT picwidth,picheight,filesize FROM " +
                                     PictureTableName(static_cast<int>(PictureState.EditedPictureLibrary)) +
                                     " WHERE Counter=?")) {
        if (NextDatabaseRow(DbMain)) {
            PictureForm.PictureWidth = DatabaseColumnQuad(DbMain, 0);
            PictureForm.PictureHeight = DatabaseColumnQuad(DbMain, 1);
            PictureForm.PictureFileSize = DatabaseColumnQuad(DbMain, 2);
            found = 1;
        }
        FinishDatabaseQuery(DbMain);
    }
    if (!found)
        ShowPictureMessage("PicMoveError", runtime::MessageIconError);
    return found;
}

// Returns 1 after a committed save and 0 otherwise. PictureChanged and the edited picture's
// library and number are updated only after the commit, so a failed save can be tried again from
// the same fields.
int SavePictureRecord()
{
    PictureSaveJob job;
    job.target = static_cast<int>(PictureForm.PictureLibrary);
    job.source = static_cast<int>(PictureState.EditedPictureLibrary);
    job.adding = PictureForm.PictureMode == PictureModeAdding ? 1 : 0;
    // Choosing another library during an edit is what makes it a move: a picture edited in library
    // 1 with library 2 chosen has source 1 and target 2.
    job.moving = !job.adding && job.target != job.source ? 1 : 0;
    job.name = NormalisePlantName(runtime::GetControlText(ControlPicMaintName));
    if (job.name.empty()) {
        ShowPictureMessage("no name", 0);
        runtime::SetControlFocus(ControlPicMaintName);
        return 0;
    }
    if (!IsPictureLibraryAvailable(job.target))
        return 0;
    // Shows the normalised name, so the field agrees with what the row receives.
    runtime::SetControlText(ControlPicMaintName, job.name);
    if (!job.adding && !job.moving)
        job.counter = PictureState.EditedPictureCounter;
    if (!PreparePictureBytes(job))
        return 0;
    std::string error;
    if (!WritePictureRows(job, error)) {
        // The transaction cannot undo a file written to disk, so a file made for library 3 is
        // removed separately.
        RemoveMadeLinkedFile(job);
        ShowPictureMessage("PicSaveError", runtime::MessageIconError, " DB Err: " + error);
        return 0;
    }
    // When the path field names the same file, that file is the one recorded in the row and must
    // stay.
    if (PictureForm.PictureFile != runtime::GetControlText(ControlPicMaintFilename))
        DeleteProgramTempFile(PictureForm.PictureFile);
    PictureForm.PictureChanged = 0;
    // A move takes a picture out of the source library, whose count would otherwise remain one too
    // high.
    if (job.moving)
        CountLibraryPictures(job.source);
    RelistMaintenanceLibrary(job.target);
    // The list has to be read again first: a new row is not in the old one. If the row is not
    // found, the index left by RelistMaintenanceLibrary stands.
    const auto found = std::find(LibraryPictureIds.begin(), LibraryPictureIds.end(), job.counter);
    if (found != LibraryPictureIds.end())
        PictureForm.PictureIndex = found - LibraryPictureIds.begin();
    runtime::SetControlText(ControlPicMaintRelease, LookupText("Pic", "User modified"));
    runtime::SetControlText(ControlPicMaintPosition,
                            PicturePositionText(PictureForm.PictureIndex, static_cast<std::int64_t>(LibraryPictureIds.size())));
    // From here on the form refers to the row just written, which after a move has another library
    // and another number.
    PictureState.EditedPictureLibrary = job.target;
    PictureState.EditedPictureCounter = job.counter;
    if (job.name == SessionState.CurrentPlantName)
        RefreshPlantThumbnails();
    // The number alone does not identify a picture, as each library has its own table, so the
    // library is compared too.
    if (PictureDetailsLibrary() == job.target && runtime::GetWindowData(WindowPictureDetails) == job.counter)
        ShowPictureDetails(DetailsFromMaintenance);
    return 1;
}

// A failed save keeps the add or edit mode, so the user can correct the entry and save again.
void SavePictureEdit()
{
    if (PictureForm.PictureMode == PictureModeViewing || !SavePictureRecord())
        return;
    LeavePictureModesAfterSave();
}
