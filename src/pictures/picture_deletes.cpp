// Deleting the pictures of a plant, with a journal row in Pic_Deletes for each.
#include "pictures/picture_deletes.h"

#include "frame/language_table.h"
#include "pictures/picture_libraries.h"
#include "pictures/picture_state.h"
#include "plants/plant_statements.h"
#include "runtime/requesters.h"

int DeletePlantPictures(const std::string& name, std::string& error)
{
    const std::vector<SqlValue> byName = {TextValue(name)};
    int ok = RunBound("BEGIN TRANSACTION", {}, error);
    for (int n = PictureLibraryFirst; ok && n <= PictureLibraryLinked; ++n) {
        if (!IsPictureLibraryAvailable(n))
            continue;
        const std::string table = PictureTableName(n);
        ok = RunBound("INSERT INTO Pic_Deletes (Counter,LibNum,Name,Upd,orig_when,del_when) SELECT Counter," +
                          std::to_string(n) + ",Name,Upd,[When],datetime('now') FROM " + table + " WHERE Name=?",
                      byName, error);
        if (ok && n != PictureLibraryLinked)
            ok = RunBound("DELETE FROM " + PictureBlobTableName(n) + " WHERE Counter IN (SELECT Counter FROM " +
                              table + " WHERE Name=?)",
                          byName, error);
        ok = ok && RunBound("DELETE FROM " + table + " WHERE Name=?", byName, error);
    }
    if (ok && RunBound("COMMIT", {}, error))
        return 1;
    RollBackTransaction();
    return 0;
}

void OfferToDeletePlantPictures(const std::string& name)
{
    if (PictureState.LastThumbnail < 0)
        return;
    if (runtime::MessageRequester(LookupText("Msg", "DeletePlantRecord"), LookupText("Msg", "DeletePM-Pics"),
                                  runtime::MessageButtonsYesNo | runtime::MessageIconQuestion) !=
        runtime::MessageResultYes)
        return;
    std::string error;
    if (!DeletePlantPictures(name, error))
        ReportFailedStatement(error);
    for (int n = PictureLibraryFirst; n <= PictureLibraryLinked; ++n)
        if (IsPictureLibraryAvailable(n))
            CountLibraryPictures(n);
}
