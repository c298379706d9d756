// The driver of a data import: the source's recognition, the counting, the library files, the
// order of the steps and the result texts. The source and its library files are only read.
#include "exchange/import_driver.h"

#include "database/database_connections.h"
#include "database/files_in_use.h"
#include "database/kind_stamp.h"
#include "database/sql_helpers.h"
#include "exchange/exchange_numbers.h"
#include "exchange/import_job.h"
#include "exchange/import_lookup.h"
#include "exchange/import_pictures.h"
#include "exchange/import_plants.h"
#include "exchange/import_references.h"
#include "exchange/import_refresh.h"
#include "exchange/import_rules.h"
#include "exchange/import_window.h"
#include "frame/control_helpers.h"
#include "frame/language_table.h"
#include "frame/program_state.h"
#include "mainwindow/toolbar_statusbar.h"
#include "platform/files.h"
#include "platform/text_utf8.h"
#include "mainwindow/record_edit_mode.h"
#include "runtime/controls.h"
#include "runtime/cursors.h"
#include "runtime/requesters.h"

#include <array>
#include <string>

namespace {

constexpr int kLibraryChecks[] = {0, ControlImportLib1Check, ControlImportLib2Check, ControlImportLib3Check};
constexpr int kLibraryPaths[] = {0, ControlImportLib1Path, ControlImportLib2Path, ControlImportLib3Path};

// Closes the import's source connections when the import ends, whichever way it ends. The source
// and its library files are read as they stand (never unstamped or written), so nothing else is
// left to put back.
class SourceConnections {
public:
    SourceConnections() = default;
    ~SourceConnections() { close(); }
    SourceConnections(const SourceConnections&) = delete;
    SourceConnections& operator=(const SourceConnections&) = delete;

    // Closes both source connections.
    void close()
    {
        CloseDatabaseConnection(DbImportSourceSecond);
        CloseDatabaseConnection(DbImportSource);
        OpenDatabases[4] = 0;
    }
};

// Rows of `table` on `connection`, 0 when it cannot be counted.
std::int64_t CountRows(int connection, const std::string& table, const std::string& condition)
{
    const long long count = CountTableRows(connection, table, condition);
    return count > 0 ? count : 0;
}

// The picture library tables the source has: [n] for PictureLib`n`.
std::array<int, 4> SourceLibraries()
{
    std::array<int, 4> has{};
    for (int n = 1; n <= 3; ++n)
        has[n] = SourceHasTable(DbImportSource, "PictureLib" + std::to_string(n));
    return has;
}

// Counts the own pictures of library `n` again.
void RecountOwnLibrary(int n)
{
    if (PictureLibraryAvailable[n])
        LibraryPictureCounts[n] = CountRows(DbMain, "PictureLib" + std::to_string(n), "");
}

// Runs the one picture step of library `n` for `path` on the open source connection.
void ImportLibraryStep(int n, const std::string& path)
{
    if (n == 3)
        ImportLinkPictures(ImportJob.mode);
    else
        ImportPictureLibraryRecords(n, ImportJob.mode, path);
}

// Sets the bar's maximum to the counted rows (at least 1: a bar of maximum 0 shows no end) and
// shows it from zero.
void StartProgress()
{
    runtime::SetControlAttribute(ControlImportProgress, runtime::AttributeMaximum,
                                 static_cast<int>(ImportJob.maximum > 0 ? ImportJob.maximum : 1));
    ImportJob.runningCount = 0;
    runtime::SetControlState(ControlImportProgress, 0);
    runtime::HideControl(ControlImportProgress, 0);
    ShowImportProgress();
}

// The rows of the source main database open as the import source that the steps will read.
std::int64_t CountSourceRows(const std::array<int, 4>& libraries)
{
    std::int64_t total = 0;
    for (const char* table : {"Leaf", "OriginArea", "Plant_Family", "Plant_Type", "Shape"})
        total += CountRows(DbImportSource, table, "Upd>-1");
    for (const char* table : {"Colour", "Plant_Master", "Reference"})
        total += CountRows(DbImportSource, table, "");
    for (int n = 1; n <= 3; ++n)
        if (libraries[n])
            total += CountRows(DbImportSource, "PictureLib" + std::to_string(n), "");
    return total;
}

// Checks the library files chosen beside the source: a file in use by the program is told and
// its row cleared; the others add their rows to the maximum. `inUse[n]` says whether the file of
// row n was in use when the import began.
void CheckChosenLibraries(const std::array<int, 4>& inUse)
{
    for (int n = 1; n <= 3; ++n) {
        if (!runtime::GetControlState(kLibraryChecks[n]))
            continue;
        const std::string path = platform::TrimBlanks(runtime::GetControlText(kLibraryPaths[n]));
        if (inUse[n]) {
            runtime::MessageRequester(LookupText("Msg", "Error"),
                                      LookupText("Pic", "PictureLibrary") + " " + std::to_string(n) + " - " +
                                          LookupText("Msg", "ImportSamePicLib"),
                                      runtime::MessageIconWarning);
            runtime::SetControlState(kLibraryChecks[n], 0);
            ToggleImportLibrary(kLibraryChecks[n]);
            continue;
        }
        if (OpenReadOnlyDatabaseConnection(DbImportSourceSecond, path)) {
            ImportJob.maximum += CountRows(DbImportSourceSecond, "PictureLib" + std::to_string(n), "");
        } else {
            runtime::MessageRequester(LookupText("Msg", "Error"), DatabaseErrorText(DbImportSourceSecond),
                                      runtime::MessageIconError);
        }
        CloseDatabaseConnection(DbImportSourceSecond);
    }
}

// The steps for a source main database open as the import source at `path`.
void ImportMainDatabase(const std::string& path, const std::array<int, 4>& inUse)
{
    const std::array<int, 4> libraries = SourceLibraries();
    ImportJob.maximum = CountSourceRows(libraries);
    CheckChosenLibraries(inUse);
    StartProgress();
    if (!ImportLookupTables(ImportJob.mode) || !ImportPlantRecords(ImportJob.mode))
        return;
    ImportReferences(ImportJob.mode);
    if (ImportJob.applyDeletes)
        for (int n = 1; n <= 3; ++n)
            if (libraries[n] || runtime::GetControlState(kLibraryChecks[n]))
                ImportPictureDeletes(n);
    for (int n = 1; n <= 3; ++n)
        if (libraries[n])
            ImportLibraryStep(n, path);
    CloseDatabaseConnection(DbImportSource);
    OpenDatabases[4] = 0;
    for (int n = 1; n <= 3; ++n) {
        if (!runtime::GetControlState(kLibraryChecks[n]))
            continue;
        const std::string file = platform::TrimBlanks(runtime::GetControlText(kLibraryPaths[n]));
        if (OpenReadOnlyDatabaseConnection(DbImportSource, file))
            ImportLibraryStep(n, file);
        CloseDatabaseConnection(DbImportSource);
        RecountOwnLibrary(n);
    }
    for (int n = 1; n <= 3; ++n)
        if (libraries[n])
            RecountOwnLibrary(n);
}

// Shows the rows read, imported and deleted.
void ShowImportResults()
{
    const TransferCounts& c = ImportCounts;
    const std::int64_t imported = c.ColourRows + c.PlantFamilyRows + c.ShapeRows + c.LeafRows + c.OriginAreaRows +
                                  c.PlantTypeRows + c.PlantRows + c.ReferenceRows + c.PictureRows[1] +
                                  c.PictureRows[2] + c.PictureRows[3];
    runtime::SetControlText(ControlImportStatusText,
                            LookupText("ImportFV", "RecsRead") + " = " + std::to_string(ImportJob.maximum));
    std::string result = LookupText("ImportFV", "RecsImported") + " = " + std::to_string(imported);
    if (ImportJob.applyDeletes)
        result += "   " + LookupText("ImportFV", "RecsDeleted") + " = " +
                  std::to_string(c.PlantDeleteRows + c.PictureDeleteRows);
    runtime::SetControlText(ControlImportResultText, result);
}

// The import of the existing, non-empty source file at `path` with the choices of the window.
void ImportSourceFile(const std::string& path)
{
    std::array<int, 4> inUse{};
    for (int n = 1; n <= 3; ++n)
        inUse[n] = runtime::GetControlState(kLibraryChecks[n]) &&
                   IsFileInUse(platform::TrimBlanks(runtime::GetControlText(kLibraryPaths[n])));
    if (ImportDatabaseFile(path, ChosenImportMode(), IsControlChecked(ControlImportDeletes), inUse)) {
        RefreshAfterImport();
        ReportSkippedPictures();
        ShowImportResults();
    }
}

}  // namespace

int ImportDatabaseFile(const std::string& path, int mode, int applyDeletes, const std::array<int, 4>& inUse)
{
    if (IsFileInUse(path)) {
        runtime::MessageRequester(LookupText("Msg", "Error"), LookupText("Msg", "ImportSelf"), runtime::MessageIconError);
        return 0;
    }
    SourceConnections sources;
    if (ReadDatabaseFileKind(path) == DatabaseKindUnknown) {
        runtime::MessageRequester(LookupText("Msg", "Error"), LookupText("Msg", "ImportFileErr"), runtime::MessageIconError);
        return 0;
    }
    ImportCounts = TransferCounts();
    ResetImportJob();
    ImportJob.mode = mode;
    ImportJob.applyDeletes = applyDeletes;
    if (!OpenReadOnlyDatabaseConnection(DbImportSource, path))
        return 0;
    const std::array<int, 4> libraries = SourceLibraries();
    int library = 0;
    for (int n = 3; n >= 1; --n)
        if (libraries[n])
            library = n;
    const int mainSource = SourceHasTable(DbImportSource, "Plant_Master");
    if (!mainSource && library == 0) {
        sources.close();
        runtime::MessageRequester(LookupText("Msg", "Error"), LookupText("Msg", "ImportFileErr"), runtime::MessageIconError);
        return 0;
    }
    OpenDatabases[4] = 1;
    if (mainSource) {
        ImportMainDatabase(path, inUse);
    } else {
        ImportJob.maximum = CountRows(DbImportSource, "PictureLib" + std::to_string(library), "");
        StartProgress();
        ImportLibraryStep(library, path);
        RecountOwnLibrary(library);
    }
    sources.close();
    return 1;
}

void ImportFromDatabaseFile()
{
    if (IsEditLockHeld()) {
        runtime::MessageRequester(LookupText("ImportFV", "WinTitle"), LookupText("ImportFV", "EditLock"),
                                  runtime::MessageIconWarning);
        return;
    }
    runtime::BeginWaitCursor();
    runtime::SetControlText(ControlImportStatusText, "");
    runtime::SetControlText(ControlImportResultText, "");
    const std::string path = platform::TrimBlanks(runtime::GetControlText(ControlImportSourcePath));
    if (platform::FileSize(path) > 0)
        ImportSourceFile(path);
    ShowPictureCountStatus();
    ClearImportIdMaps();
    runtime::EndWaitCursor();
}
