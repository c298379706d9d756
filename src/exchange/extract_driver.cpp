// The driver of an extract.
#include "exchange/extract_driver.h"

#include "database/attached_database.h"
#include "database/database_connections.h"
#include "database/database_schema.h"
#include "database/files_in_use.h"
#include "database/kind_stamp.h"
#include "database/prepared_statements.h"
#include "database/scoped_statement.h"
#include "database/sql_helpers.h"
#include "exchange/exchange_numbers.h"
#include "exchange/extract_lists.h"
#include "exchange/extract_pictures.h"
#include "exchange/extract_tables.h"
#include "exchange/extract_window.h"
#include "exchange/import_rules.h"
#include "frame/language_table.h"
#include "frame/program_state.h"
#include "platform/file_paths.h"
#include "platform/files.h"
#include "platform/job_files.h"
#include "platform/text_utf8.h"
#include "runtime/controls.h"
#include "runtime/cursors.h"
#include "runtime/requesters.h"

#include <cstdio>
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
    const ScopedStatement query(DbMain, "SELECT count(*) " + rest + ";");
    if (!s.copyNew)
        BindStatementText(query, 0, s.listName);
    const long long count = StepStatement(query) == 1 ? StatementColumnInteger(query, 0) : 0;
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
            total += CountSelected(ExtractSelectionJoin("main.Reference", s.copyNew));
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

// The mark of the temporary names of extract files.
const char* const kExtractTempTag = "extract";

// The files SQLite keeps beside a database file while it writes it.
const char* const kSqliteCompanions[] = {"-journal", "-wal", "-shm"};

// Deletes the database file at `path` with the files SQLite keeps beside it.
void DeleteDatabaseFileAndCompanions(const std::string& path)
{
    platform::DeleteFile(path);
    for (const char* companion : kSqliteCompanions)
        platform::DeleteFile(path + companion);
}

// Deletes the extract files that an extract into the folder `folder` left under their temporary
// names when it was ended before it finished.
void RemoveLeftoverExtractFiles(const std::string& folder)
{
    for (const std::string& leftover : platform::LeftoverJobTempFiles(folder, kExtractTempTag))
        if (!IsFileInUse(leftover))
            DeleteDatabaseFileAndCompanions(leftover);
}

// Asks before the existing file at `path` is replaced by the extract. Returns 1 for Yes.
int MayReplaceExtractFile(const std::string& path)
{
    return runtime::MessageRequester("", path + "\r\n\r\n" + LookupText("Msg", "FileExists"),
                                     runtime::MessageButtonsYesNo | runtime::MessageIconQuestion) ==
           runtime::MessageResultYes;
}

// Makes the new extract file with the main schema under a temporary name beside `file`, locked
// against the leftover clean-up of another extract. Returns it, its path "" after telling the user.
platform::JobTempFile CreateExtractTempFile(const std::string& file)
{
    platform::JobTempFile temp = platform::CreateJobTempFile(file, kExtractTempTag, 0);
    if (temp.path.empty()) {
        runtime::MessageRequester(LookupText("Msg", "Error"), LookupText("Msg", "DatabaseCreateErr"),
                                  runtime::MessageIconError);
        return temp;
    }
    platform::DeleteFile(temp.path);
    if (!CreateDatabaseFile(DbExtractOutput, temp.path)) {
        DeleteDatabaseFileAndCompanions(temp.path);
        temp.path.clear();
        return temp;
    }
    platform::LockJobTempFile(temp);
    return temp;
}

// Stamps the finished extract file `temp` as a main file, writes it to the disk and puts it in
// place of `file`. Gives up the extract when a step fails.
void PutExtractFileInPlace(const std::string& temp, const std::string& file)
{
    if (ExtractJob.failed)
        return;
    if (!StampDatabaseHeader(temp, DatabaseKindMain))
        FailExtract("the extract file could not be stamped");
    else if (!platform::SyncPath(temp))
        FailExtract("the extract file could not be written to the disk");
    else if (IsFileInUse(file))
        FailExtract(LookupText("Msg", "OwnFile"));
    else if (!platform::ReplaceFile(temp, file))
        FailExtract(LookupText("Msg", "FileExistsErr"));
    else
        platform::SyncPath(platform::FolderPart(file));
}

// Tells the user once that the extract was given up, with the reason.
void ShowExtractFailure()
{
    runtime::MessageRequester(LookupText("Msg", "Error"),
                              LookupText("Extract", "ExtractFailed") + "\r\n\r\n" + ExtractJob.failure,
                              runtime::MessageIconError);
}

// Runs the copy steps of the selection on the open extract file; a step that fails stops them.
void RunExtractSteps()
{
    const ExtractSelection& s = ExtractJob.selection;
    ExtractLookupTables();
    const int plants = !ExtractJob.failed && ExtractPlantRecords();
    if (plants && s.references && !ExtractJob.failed)
        ExtractReferences();
    if (plants && s.pictures) {
        for (int n = 1; n <= 2; ++n)
            if (PictureLibraryAvailable[n] && !ExtractJob.failed)
                ExtractPictureLibrary(n);
        if (PictureLibraryAvailable[3] && !ExtractJob.failed)
            ExtractCopyLinkPictures();
    }
    if (s.lists && !ExtractJob.failed)
        ExtractCopyPlantLists();
    if (s.deletes && !ExtractJob.failed)
        ExtractCopyDeleteLogs();
}

// Runs the copy steps with the extract file at `path` attached to the open database, so that a
// table whose values need no change in C++ is copied with one statement; when the file cannot be
// attached the rows are copied one by one. The file is detached after the steps, whatever their
// result; a file that cannot be detached gives up the extract.
void RunAttachedExtractSteps(const std::string& path)
{
    AttachedDatabase target(DbMain, path, ExtractSchema);
    if (!target.attached())
        std::fprintf(stderr, "extract: rows copied one by one, the extract file is not attached: %s\n",
                     target.errorText().c_str());
    ExtractJob.attached = target.attached();
    RunExtractSteps();
    ExtractJob.attached = 0;
    if (!target.detach())
        FailExtract("the extract file could not be detached: " + target.errorText());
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
    const std::string file = platform::ResolveProgramPath(path);
    if (IsFileInUse(file)) {
        runtime::MessageRequester(LookupText("Msg", "Error"), LookupText("Msg", "OwnFile"), runtime::MessageIconError);
        return 0;
    }
    if (platform::FileExists(file) && !MayReplaceExtractFile(path))
        return 0;
    RemoveLeftoverExtractFiles(platform::FolderPart(file));
    ExtractCounts = TransferCounts();
    ExtractJob = ExtractJobRecord();
    ExtractJob.selection = selection;
    ExtractJob.maximum = CountRowsToWrite();
    StartExtractProgress();
    platform::JobTempFile temp = CreateExtractTempFile(file);
    if (temp.path.empty())
        return 0;
    if (OpenDatabaseConnection(DbExtractOutput, temp.path)) {
        RunAttachedExtractSteps(temp.path);
        CloseDatabaseConnection(DbExtractOutput);
    } else {
        FailExtract(LookupText("Msg", "DatabaseCreateErr") + " " + DatabaseErrorText(DbExtractOutput));
    }
    PutExtractFileInPlace(temp.path, file);
    if (ExtractJob.failed)
        DeleteDatabaseFileAndCompanions(temp.path);
    platform::ReleaseJobTempFile(temp);
    if (ExtractJob.failed) {
        ShowExtractFailure();
        return 0;
    }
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
