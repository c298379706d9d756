// Opening the main database with its picture libraries.
#include "frame/open_main_database.h"

#include "database/database_connections.h"
#include "database/database_schema.h"
#include "database/kind_stamp.h"
#include "database/sql_helpers.h"
#include "frame/language_table.h"
#include "frame/plant_history_store.h"
#include "frame/preferences_file.h"
#include "frame/program_state.h"
#include "frame/settings_keys.h"
#include "platform/file_paths.h"
#include "platform/files.h"
#include "platform/special_folders.h"
#include "platform/text_utf8.h"
#include "runtime/requesters.h"

// Opens the main database on DbMain, finds its three picture libraries and records the paths in
// use. OpenMainDatabase repeats the check of the main file until one is valid or the user gives
// up; then each library is taken from inside the main file, attached from its own file, or skipped
// after a question. The results are shared through OpenDatabases, PictureLibraryAvailable and
// LibraryPictureCounts, indexed by library number, with 0 for the main file in the first. A file's
// kind stamp is removed before SQLite opens it and put back when the file is turned down.
int UseRecordedLibraryPaths = 0;
// Called before each message box of the opening when it is set; null means that nothing needs to
// be done first. The file requesters do not call it.
void (*BeforeDatabaseQuestion)() = nullptr;

namespace {

// Entry 0 is empty so that the library numbers 1 to 3 serve directly as indexes, here and in the
// schema names.
const char* const kLibraryTables[] = {"", "PictureLib1", "PictureLib2", "PictureLib3"};
const char* const kLibrarySchemas[] = {"", "PicLib1", "PicLib2", "PicLib3"};

// Gives a pointer so that callers can change the path in place. Only 1 to 3 are valid: 0 yields
// null, which the callers dereference without a test.
std::string* LibraryPath(int library)
{
    std::string* paths[] = {nullptr, &DatabaseFiles.PictureLib1, &DatabaseFiles.PictureLib2,
                            &DatabaseFiles.PictureLib3};
    return paths[library];
}

int AskUser(const std::string& title, const std::string& text, int flags)
{
    if (BeforeDatabaseQuestion)
        BeforeDatabaseQuestion();
    return runtime::MessageRequester(title, text, flags);
}

// Puts a kind stamp back on a file whose stamp was removed but which is not used after all.
void RestoreStamp(const std::string& path, int kind)
{
    // A kind below DatabaseKindMain is no stamp that could be put back, so such a file is left as
    // it is.
    if (kind >= DatabaseKindMain)
        StampDatabaseHeader(path, kind);
}

// Steps 2 to 4 of the opening: unstamp, open and check the main file and the columns of its
// Plant_Master by name. Returns 1 when DbMain holds a valid main database. A file that another
// program holds locked past the busy wait is reported as in use, with SQLite's error text; any
// other unusable file as an incorrect one.
int OpenAndCheckMainFile(const std::string& title)
{
    const std::string path = platform::TrimBlanks(DatabaseFiles.PlantDataBase);
    // The old connection goes first, whatever becomes of the new file: after a failure DbMain
    // holds no database, not the former one.
    CloseDatabaseConnection(DbMain);
    // SQLite accepts an empty file as a database without tables, so a file without content is
    // turned away before it is opened.
    if (platform::FileSize(platform::ResolveProgramPath(path)) <= 0)
        return 0;
    // From here on the file may have lost its stamp, so each way out that gives the file up must
    // call RestoreStamp.
    const int kind = UnstampDatabaseHeader(path);
    if (kind == DatabaseKindUnknown)
        return 0;
    if (!OpenDatabaseConnection(DbMain, path)) {
        RestoreStamp(path, kind);
        return 0;
    }
    int tables = 0;
    bool plantMaster = false, control = false, leaf = false, libraryTables = false;
    if (RunDatabaseQuery(DbMain, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name;")) {
        while (NextDatabaseRow(DbMain)) {
            ++tables;
            const std::string name = DatabaseColumnText(DbMain, 0);
            plantMaster = plantMaster || name == "Plant_Master";
            control = control || name == "Control";
            leaf = leaf || name == "Leaf";
            for (int n = 1; n <= 3; ++n)
                if (name == kLibraryTables[n]) {
                    // A main file may hold the picture tables itself. The mark set here tells
                    // FindPictureLibrary not to look for a separate file.
                    PictureLibraryAvailable[n] = 1;
                    libraryTables = true;
                }
        }
        if (!DatabaseErrorText(DbMain).empty())
            tables = 0;  // a read that failed part-way is no proof of the tables
        FinishDatabaseQuery(DbMain);
    }
    // The three names alone are not enough: a file with all of them but only 14 tables in total is
    // refused too.
    if (plantMaster && control && leaf && tables >= 15 && HasPlantMasterColumns(DbMain))
        return 1;
    // The busy state and the error text belong to the connection, so both are read before it is
    // closed below.
    if (IsDatabaseBusyError(DbMain)) {
        AskUser(title, LookupText("Msg", "DBOpenBusy") + "\r\n\r\n" + DatabaseErrorText(DbMain),
                runtime::MessageButtonsOk | runtime::MessageIconWarning);
    } else {
        // The text tells what the file seems to be. With Plant_Master but without Leaf it is
        // DBOpenIncorrect2; with PictureLib1 and no Plant_Master, DBOpenIncorrect3; with none of
        // these tables, DBOpenIncorrect1.
        const char* key = plantMaster ? "DBOpenIncorrect2" : libraryTables ? "DBOpenIncorrect3" : "DBOpenIncorrect1";
        AskUser(title, LookupText("Msg", key), runtime::MessageButtonsOk | runtime::MessageIconWarning);
    }
    // The connection is closed before the stamp is written back, so the header does not change
    // under an open database. The marks set while the tables were read are withdrawn as well.
    CloseDatabaseConnection(DbMain);
    PictureLibraryAvailable.fill(0);
    RestoreStamp(path, kind);
    return 0;
}

// Step 5: the library paths recorded in the control row of the new main file.
void TakeRecordedLibraryPaths()
{
    if (!RunDatabaseQuery(DbMain, "SELECT DB1,DB2,DB3 FROM Control WHERE CtrlNum = 1;"))
        return;
    if (NextDatabaseRow(DbMain))
        for (int n = 1; n <= 3; ++n)
            *LibraryPath(n) = DatabaseColumnText(DbMain, n - 1);
    FinishDatabaseQuery(DbMain);
}

// Attaches the library file at `path` as library `n` when it holds the library's index table.
// Returns 1 when it is attached.
int AttachLibraryFile(int n, const std::string& storedPath)
{
    const std::string path = platform::TrimBlanks(storedPath);
    const std::string file = platform::ResolveProgramPath(path);
    if (platform::FileSize(file) <= 0)
        return 0;
    const int kind = UnstampDatabaseHeader(path);
    if (RunDatabaseUpdate(DbMain, "ATTACH DATABASE " + QuoteSqlString(file) + " AS " + kLibrarySchemas[n] + ";")) {
        const std::string condition = "type = 'table' AND name = '" + std::string(kLibraryTables[n]) + "'";
        // The library's own sqlite_master is asked, so a table of the same name in another
        // attached file does not count.
        if (CountTableRows(DbMain, std::string(kLibrarySchemas[n]) + ".sqlite_master", condition) > 0)
            return 1;
        // Detaching frees the schema name, which the next try for this library needs, and lets go
        // of the file before its stamp is put back.
        RunDatabaseUpdate(DbMain, "DETACH DATABASE " + std::string(kLibrarySchemas[n]) + ";");
    }
    RestoreStamp(path, kind);
    return 0;
}

// Step 6 for library `n`.
void FindPictureLibrary(int n, const std::string& title)
{
    std::string& path = *LibraryPath(n);
    const std::string table = kLibraryTables[n];
    // The pictures are in the main file, so no separate path applies; OpenDatabases stays 0 for
    // this library, as no file of its own is attached.
    if (PictureLibraryAvailable[n]) {
        path.clear();
        LibraryPictureCounts[n] = CountTableRows(DbMain, table, "");
        return;
    }
    for (;;) {
        if (AttachLibraryFile(n, path)) {
            OpenDatabases[n] = 1;
            PictureLibraryAvailable[n] = 1;
            LibraryPictureCounts[n] = CountTableRows(DbMain, table, "");
            return;
        }
        const std::string number = std::to_string(n);
        const int answer = AskUser(title,
                                   LookupText("Msg", "PicLib" + number + " not found") + "\r\n\r\n" +
                                       LookupText("Msg", "Browse or Skip"),
                                   runtime::MessageButtonsYesNo | runtime::MessageIconError);
        // Skipping keeps the path, so a later opening can try the same file again. Cancelling the
        // requester below clears it instead.
        if (answer != runtime::MessageResultYes) {
            LibraryPictureCounts[n] = 0;
            return;
        }
        const std::string chosen =
            runtime::OpenFileRequester(LookupText("Msg", "Select PicLib" + number), path, DatabaseFileFilter, 0);
        if (chosen.empty()) {
            path.clear();
            LibraryPictureCounts[n] = 0;
            return;
        }
        // The loop tries the chosen file next and asks again if it does not fit either.
        path = chosen;
    }
}

// Steps 8 to 10 after a valid main file and its libraries.
void RecordPathsInUse(bool mainFileChosen)
{
    PreferencesFile file;
    if (OpenSettingsFile(file)) {
        // The main path is written only when the user picked a file during this opening, not when
        // the path already set was valid at once.
        if (mainFileChosen)
            WriteSetting(file, SettingPlantDataBase, DatabaseFiles.PlantDataBase);
        // A skipped library leaves its setting alone, so its last working path survives in the
        // settings file. The control row below takes all the paths, cleared ones included.
        for (int n = 1; n <= 3; ++n)
            if (PictureLibraryAvailable[n])
                WriteSetting(file, PictureLibrarySetting(n), *LibraryPath(n));
        ClosePreferences(file);
    }
    // The values must be bound before the update runs. Binding counts from 0, so index 0 fills DB0
    // with the main path and 1 to 3 fill DB1 to DB3.
    BindDatabaseText(DbMain, 0, DatabaseFiles.PlantDataBase);
    for (int n = 1; n <= 3; ++n)
        BindDatabaseText(DbMain, n, *LibraryPath(n));
    RunDatabaseUpdate(DbMain, "UPDATE Control SET DB0=?, DB1=?, DB2=?, DB3=?, [When]=datetime('now') WHERE CtrlNum = 1;");
    // Emptied first, so that no entry of the former database remains where the new one has fewer.
    PlantHistory.fill(-1);
    LoadPlantHistory();
}

}  // namespace

std::string StoredDatabasePath(const std::string& path)
{
    const std::string folder = platform::ProgramFolder();
    // In portable use a path inside the program folder is shortened: with the folder "C:\App\",
    // "C:\App\data\p.db" becomes "data\p.db". A path elsewhere stays whole.
    if (ConfigSettings.Portable && !folder.empty() && path.compare(0, folder.size(), folder) == 0)
        return path.substr(folder.size());
    return path;
}

int OpenMainDatabase()
{
    bool mainFileChosen = false;
    for (;;) {
        // Reset on every round, as OpenAndCheckMainFile sets marks and a chosen file starts
        // afresh.
        for (int n = 0; n <= 3; ++n) {
            OpenDatabases[n] = 0;
            PictureLibraryAvailable[n] = 0;
        }
        const std::string title = LookupText("Msg", "Error");
        if (OpenAndCheckMainFile(title)) {
            OpenDatabases[0] = 1;
            // Must come before the search, which reads the paths set here.
            if (UseRecordedLibraryPaths)
                TakeRecordedLibraryPaths();
            for (int n = 1; n <= 3; ++n)
                FindPictureLibrary(n, title);
            RecordPathsInUse(mainFileChosen);
            return 1;
        }
        const int answer = AskUser(title,
                                   LookupText("Msg", "DatabaseNotOpen") + "\r\n\r\n" + LookupText("Msg", "Browse or End"),
                                   runtime::MessageButtonsYesNo | runtime::MessageIconError);
        if (answer != runtime::MessageResultYes)
            return 0;
        const std::string chosen = runtime::OpenFileRequester(LookupText("Msg", "Select database"),
                                                              DatabaseFiles.PlantDataBase, DatabaseFileFilter, 0);
        if (chosen.empty())
            return 0;
        DatabaseFiles.PlantDataBase = StoredDatabasePath(chosen);
        mainFileChosen = true;
    }
}

int ReadControlRecord()
{
    // The columns are read by position (1, 2 and 9), so the column order of the Control table must
    // not change.
    if (!RunDatabaseQuery(DbMain, "SELECT * FROM Control WHERE CtrlNum = 1;"))
        return 0;
    NextDatabaseRow(DbMain);
    SessionState.CurrentPlantName = DatabaseColumnText(DbMain, 1);
    SessionState.CurrentListName = DatabaseColumnText(DbMain, 2);
    SessionState.DBRelease = DatabaseColumnLong(DbMain, 9);
    FinishDatabaseQuery(DbMain);
    return 0;
}

std::string FormatLibraryFileCaption(int library, const std::string& path)
{
    if (!path.empty())
        return path;
    return "   " + LookupText("Misc", "NoAttached") + " " + LookupText("Pic", "PictureLibrary") + " " +
           std::to_string(library);
}
