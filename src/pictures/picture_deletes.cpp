// Deleting the pictures of a plant, with a journal row in Pic_Deletes for each.
#include "pictures/picture_deletes.h"

#include "database/database_connections.h"
#include "database/write_transaction.h"
#include "frame/language_table.h"
#include "frame/program_state.h"
#include "pictures/picture_libraries.h"
#include "pictures/picture_maintenance.h"
#include "pictures/picture_windows.h"
#include "pictures/pictures_numbers.h"
#include "pictures/thumbnail_strip.h"
#include "mainwindow/mainwindow_numbers.h"
#include "runtime/controls.h"
#include "pictures/picture_state.h"
#include "plants/plant_statements.h"
#include "runtime/requesters.h"

// Removes pictures from the picture libraries and records each one in Pic_Deletes. The order is
// always journal row, then stored bytes, then the picture's own row, because the first two steps
// read from that row. DeletePlantPictures opens its own transaction over all available libraries,
// while JournalAndDeletePicture works inside the one that DeleteCurrentPicture holds. The two
// commands that ask the user then bring the counts, the maintenance view and, for a single
// picture, its windows and the thumbnails into line with the database.
int DeletePlantPictures(const std::string& name, std::string& error)
{
    // The name is bound as a value. Table names cannot be bound in SQL, so they are built into the
    // text from the library number.
    const std::vector<SqlValue> byName = {TextValue(name)};
    WriteTransaction transaction(DbMain);
    int ok = transaction.begun();
    if (!ok)
        error = transaction.errorText();
    // Stops at the first failure; returning without a commit undoes what earlier libraries had
    // already lost.
    for (int n = PictureLibraryFirst; ok && n <= PictureLibraryLinked; ++n) {
        if (!IsPictureLibraryAvailable(n))
            continue;
        const std::string table = PictureTableName(n);
        // A plant without pictures in this library matches no rows, which still counts as success.
        ok = RunBound("INSERT INTO Pic_Deletes (Counter,LibNum,Name,Upd,orig_when,del_when) SELECT Counter," +
                          std::to_string(n) + ",Name,Upd,[When],datetime('now') FROM " + table + " WHERE Name=?",
                      byName, error);
        // The linked library has no stored bytes to delete. For the others the subquery needs the
        // picture rows, so those go last.
        if (ok && n != PictureLibraryLinked)
            ok = RunBound("DELETE FROM " + PictureBlobTableName(n) + " WHERE Counter IN (SELECT Counter FROM " +
                              table + " WHERE Name=?)",
                          byName, error);
        ok = ok && RunBound("DELETE FROM " + table + " WHERE Name=?", byName, error);
    }
    if (!ok)
        return 0;
    if (transaction.commit())
        return 1;
    error = transaction.errorText();
    return 0;
}

void OfferToDeletePlantPictures(const std::string& name)
{
    // No thumbnail shown means there is nothing to offer, so the question is skipped.
    if (PictureState.LastThumbnail < 0)
        return;
    if (runtime::MessageRequester(LookupText("Msg", "DeletePlantRecord"), LookupText("Msg", "DeletePM-Pics"),
                                  runtime::MessageButtonsYesNo | runtime::MessageIconQuestion) !=
        runtime::MessageResultYes)
        return;
    std::string error;
    if (!DeletePlantPictures(name, error))
        ReportFailedStatement(error);
    for (int n = PictureLibraryFirst; n <= PictureLibraryLinked; ++n) {
        if (!IsPictureLibraryAvailable(n))
            continue;
        // A library not on view needs only a new count. The one shown in the maintenance window
        // has its list rebuilt, as its ids may be gone.
        if (!IsPictureMaintenanceOpen() || PictureForm.PictureLibrary != n) {
            CountLibraryPictures(n);
            continue;
        }
        RelistMaintenanceLibrary(n);
        // The form still names the deleted plant, so the view restarts at the library's first
        // picture.
        if (runtime::GetControlText(ControlPicMaintName) == name) {
            PictureForm.PictureIndex = 0;
            ShowLibraryPicture(PictureStepCurrent);
        }
    }
}

// Opens no transaction itself, so a failure halfway leaves earlier steps for the caller to undo.
int JournalAndDeletePicture(int library, std::int64_t counter, std::string& error)
{
    const std::string table = PictureTableName(library);
    const std::vector<SqlValue> byCounter = {IntegerValue(counter)};
    int ok = RunBound("INSERT INTO Pic_Deletes (Counter,LibNum,Name,Upd,orig_when,del_when) SELECT Counter," +
                          std::to_string(library) + ",Name,Upd,[When],datetime('now') FROM " + table +
                          " WHERE Counter=?",
                      byCounter, error);
    // changes() reports the rows of the latest insert, update or delete, so it must be asked
    // before the deletes below. A counter that no longer exists inserts 0 rows, which raises no
    // SQL error and is turned into a failure here.
    if (ok && QueryInteger("SELECT changes()", {}, error) != 1) {
        error = LookupText("Msg", "PicMoveError");
        ok = 0;
    }
    if (ok && library != PictureLibraryLinked)
        ok = RunBound("DELETE FROM " + PictureBlobTableName(library) + " WHERE Counter=?", byCounter, error);
    return ok && RunBound("DELETE FROM " + table + " WHERE Counter=?", byCounter, error);
}

void DeleteCurrentPicture()
{
    const int library = static_cast<int>(PictureForm.PictureLibrary);
    const std::int64_t index = PictureForm.PictureIndex;
    // An empty list is caught too: its size is 0, so even index 0 is refused.
    if (!IsPictureMaintenanceOpen() || !IsPictureLibraryAvailable(library) || index < 0 ||
        index >= static_cast<std::int64_t>(LibraryPictureIds.size()))
        return;
    if (runtime::MessageRequester(LookupText("Menu", "DeletePicture"), LookupText("Msg", "DeletePic"),
                                  runtime::MessageButtonsYesNo | runtime::MessageIconQuestion) !=
        runtime::MessageResultYes)
        return;
    // Fetched before the list is rebuilt, after which the same index may mean another picture.
    const std::int64_t counter = LibraryPictureIds[static_cast<size_t>(index)];
    std::string error;
    WriteTransaction transaction(DbMain);
    // Each step runs only if the one before succeeded. An empty error below therefore points to
    // the begin or the commit, whose text the transaction holds.
    if (!transaction.begun() || !JournalAndDeletePicture(library, counter, error) || !transaction.commit()) {
        // Rolled back before the message, so the transaction is not held open while the user reads
        // it.
        transaction.rollBack();
        ReportFailedStatement(error.empty() ? transaction.errorText() : error);
        return;
    }
    for (size_t slot = 0; slot < PictureWindows.size(); ++slot)
        if (PictureWindows[slot].Library == library && PictureWindows[slot].Counter == counter) {
            // ClosePictureWindow takes no argument, so the window to close is first made the
            // active one.
            PictureState.ActivePictureWindow = static_cast<std::int64_t>(slot);
            ClosePictureWindow();
        }
    // Index 4 becomes 3; index 0 stays 0, which is the new first picture once the list is rebuilt.
    PictureForm.PictureIndex = index > 0 ? index - 1 : 0;
    RelistMaintenanceLibrary(library);
    ShowLibraryPicture(PictureStepCurrent);
    RefreshPlantThumbnails();
}
