// The driver of an extract.
#include "exchange/extract_driver.h"

#include "database/database_connections.h"
#include "database/database_schema.h"
#include "database/files_in_use.h"
#include "database/kind_stamp.h"
#include "database/prepared_statements.h"
#include "database/sql_helpers.h"
#include "exchange/exchange_numbers.h"
#include "exchange/extract_lists.h"
#include "exchange/extract_pictures.h"
#include "exchange/extract_tables.h"
#include "exchange/extract_window.h"
#include "exchange/import_rules.h"
#include "frame/language_table.h"
#include "frame/program_state.h"
#include "platform/text_utf8.h"
#include "runtime/controls.h"
#include "runtime/cursors.h"
#include "runtime/requesters.h"

#include <string>

namespace {

// Rows of `table` with `condition`, 0 when they cannot be counted.
long long CountRows(const std::string& table, const std::string& condition)
{
    const long long count = CountTableRows(DbMain, table, condition);
    return count > 0 ? count : 0;
}

// Rows of the query "SELECT count(*) " + `rest`, whose one "?" (when the selection names a list)
// is the list name; 0 when they cannot be counted.
long long CountSelected(const std::string& rest)
{
    const ExtractSelection& s = ExtractJob.selection;
    const int query = PrepareStatement(DbMain, "SELECT count(*) " + rest + ";");
    if (!s.copyNew)
        BindStatementText(query, 0, s.listName);
    const long long count = StepStatement(query) == 1 ? StatementColumnInteger(query, 0) : 0;
    FinalizeStatement(query);
    return count;
}

// The rows the steps will write for the selection.
long long CountRowsToWrite()
{
    const ExtractSelection& s = ExtractJob.selection;
    long long total = 0;
    for (const char* table : {"Leaf", "OriginArea", "Plant_Family", "Plant_Type", "Shape", "Colour"})
        total += CountRows(table, "Upd>-1");
    if (s.copyNew || s.listChosen) {
        total += CountSelected(s.copyNew ? "FROM Plant_Master WHERE Upd = 9999"
                                         : "FROM Plant_Master WHERE Name IN (SELECT Name FROM Plant_List WHERE "
                                           "List_Name = ?)");
        if (s.references)
            total += CountSelected(ExtractSelectionJoin("Reference", s.copyNew));
        if (s.pictures)
            for (int n = 1; n <= 3; ++n)
                if (PictureLibraryAvailable[n])
                    total += CountExtractPictures(n);
    }
    if (s.lists)
        total += CountRows("Plant_List", "");
    if (s.deletes)
        for (const char* table : {"PM_Deletes", "Pic_Deletes", "List_Deletes"})
            total += CountRows(table, "");
    return total;
}

// Sets the bar's maximum to the counted rows (at least 1) and shows it from zero.
void StartExtractProgress()
{
    if (!runtime::IsControl(ControlExtractProgress))
        return;
    runtime::SetControlAttribute(ControlExtractProgress, runtime::AttributeMaximum,
                                 static_cast<int>(ExtractJob.maximum > 0 ? ExtractJob.maximum : 1));
    runtime::SetControlState(ControlExtractProgress, 0);
    runtime::HideControl(ControlExtractProgress, 0);
    ShowExtractProgress();
}

// Runs the copy steps of the selection on the open extract file.
void RunExtractSteps()
{
    const ExtractSelection& s = ExtractJob.selection;
    ExtractLookupTables();
    if (ExtractPlantRecords()) {
        if (s.references)
            ExtractReferences();
        if (s.pictures) {
            for (int n = 1; n <= 2; ++n)
                if (PictureLibraryAvailable[n])
                    ExtractPictureLibrary(n);
            if (PictureLibraryAvailable[3])
                ExtractCopyLinkPictures();
        }
    }
    if (s.lists)
        ExtractCopyPlantLists();
    if (s.deletes)
        ExtractCopyDeleteLogs();
}

// Tells once the rows that could not be written and the pictures written without their bytes.
void ReportExtractProblems()
{
    if (ExtractJob.unreadPictures)
        runtime::MessageRequester(LookupText("Msg", "Error"),
                                  LookupText("Msg", "PicReadErrorDB") + " (" + std::to_string(ExtractJob.unreadPictures) +
                                      ")",
                                  runtime::MessageIconError);
    if (ExtractJob.failedRows)
        runtime::MessageRequester(LookupText("Msg", "Error"),
                                  LookupText("Extract", "RowsNotWritten") + " " + std::to_string(ExtractJob.failedRows),
                                  runtime::MessageIconError);
}

}  // namespace

long long ExtractedRowTotal()
{
    const TransferCounts& c = ExtractCounts;
    return c.ColourRows + c.PlantFamilyRows + c.ShapeRows + c.LeafRows + c.OriginAreaRows + c.PlantTypeRows +
           c.PlantRows + c.ReferenceRows + c.PictureRows[1] + c.PictureRows[2] + c.PictureRows[3] + c.ListRows +
           c.PlantDeleteRows + c.PictureDeleteRows + c.ListDeleteRows;
}

int ExtractDatabaseFile(const std::string& path, const ExtractSelection& selection)
{
    if (IsFileInUse(path)) {
        runtime::MessageRequester(LookupText("Msg", "Error"), LookupText("Msg", "OwnFile"), runtime::MessageIconError);
        return 0;
    }
    ExtractCounts = TransferCounts();
    ExtractJob = ExtractJobRecord();
    ExtractJob.selection = selection;
    ExtractJob.maximum = CountRowsToWrite();
    StartExtractProgress();
    if (!CreateDatabaseFile(DbExtractOutput, path))
        return 0;
    if (!OpenDatabaseConnection(DbExtractOutput, path)) {
        runtime::MessageRequester(LookupText("Msg", "Error"),
                                  LookupText("Msg", "DatabaseCreateErr") + "\r\n\r\n" + DatabaseErrorText(DbExtractOutput),
                                  runtime::MessageIconError);
        return 0;
    }
    RunExtractSteps();
    CloseDatabaseConnection(DbExtractOutput);
    StampDatabaseHeader(path, DatabaseKindMain);
    return 1;
}

void RunExtract()
{
    runtime::BeginWaitCursor();
    runtime::SetControlText(ControlExtractStepText, "");
    runtime::SetControlText(ControlExtractResultText, "");
    const std::string path = platform::TrimBlanks(runtime::GetControlText(ControlExtractFilePath));
    if (!path.empty() && ExtractDatabaseFile(path, ChosenExtractSelection())) {
        ShowExtractStep(LookupText("Extract", "Finished"));
        runtime::SetControlText(ControlExtractResultText,
                                LookupText("Extract", "RecsExtracted") + " = " + std::to_string(ExtractedRowTotal()));
        ReportExtractProblems();
    }
    runtime::EndWaitCursor();
}
