// The main database schema and the making of a new main database file.
#include "database/database_schema.h"

#include "database/database_connections.h"
#include "database/database_messages.h"
#include "database/database_texts.h"
#include "database/files_in_use.h"
#include "platform/file_paths.h"
#include "database/sql_helpers.h"
#include "database/write_transaction.h"

#include <fcntl.h>
#include <unistd.h>

#include <strings.h>

#include <cstdio>
#include <set>

// Holds the layout of a main database file, checks an open file against it and builds a new one.
// CreateDatabaseFile settles what happens to a file already at the path, makes an empty one, runs
// the statement texts over it in one transaction and closes it again. HasPlantMasterColumns reads
// the column names of an open connection and looks up each name of this array among them. The
// array and the CREATE TABLE text of Plant_Master name the same columns, so a name added only here
// would make newly made files fail that check.
const char* const PlantMasterColumns[PlantMasterColumnCount] = {
    "Upd", "When", "Name", "SortName", "FamilyID", "Common_name", "synonym", "TypeID", "evergreen",
    "semi_evergreen", "ground_cover", "scented", "poisonous", "spinescent", "invasive", "edible", "medicinal",
    "PH_tolerance", "PH_preference", "full_sun", "part_shade", "shade", "clay_soil", "sandy_soil", "dry_soil",
    "moist_soil", "wet_soil", "coastal", "high_tolerance", "zone", "zonemax", "minimum_temp", "height", "width",
    "growth_rate", "habitid", "leafid", "SeasonID", "leaf_colour_code", "flower_colour_code", "fruit_colour_code",
    "stem_colour_code", "OriginID", "description", "cultivation", "propagation", "design_note", "user_note",
};

namespace {

// Orders column names as SQLite compares them: without regard to ASCII case.
struct CaselessLess {
    // Two names that differ only in case are neither less nor greater than each other, so a set
    // ordered this way treats "sortname" and "SortName" as one entry and finds either by the
    // other.
    bool operator()(const std::string& a, const std::string& b) const { return strcasecmp(a.c_str(), b.c_str()) < 0; }
};

// The schema, as eight statement texts run in this order.
const std::string kSchemaRuns[] = {
    // Colour and Control.
    std::string("CREATE TABLE [Colour] ([colour] TEXT(40), [colour_code] INTEGER PRIMARY KEY Default 0, ") +
        "[sample] BLOB, [screen_code1] INTEGER Default 0, [screen_code2] INTEGER Default 0, " +
        "[screen_code3] INTEGER Default 0, [colour_note] TEXT(0), [When] DATETIME, [Upd] INTEGER Default 0); " +
        "CREATE TABLE [Control] (CtrlNum INTEGER PRIMARY KEY Not NULL ,Current_PlantName TEXT(70)," +
        "Current_List TEXT(255),[DB0] TEXT(255),[DB1] TEXT(255),[DB2] TEXT(255),[DB3] TEXT(255)," +
        "AutoSync BIT Not NULL ,SyncTime DATETIME,DBRelease INTEGER Default (0),ProgVer TEXT(20),[When] DATETIME);",
    // Leaf, List_Deletes and OriginArea.
    std::string("CREATE TABLE [Leaf] ([leafid] INTEGER PRIMARY KEY NOT NULL, [LeafShape] TEXT(120), [Leaf_note] TEXT(0), ") +
        "[RecWhen] DATETIME, [Upd] INTEGER Default 0, checktext TEXT(120)); " +
        "CREATE TABLE [List_Deletes] ([pkrowid] INTEGER PRIMARY KEY NOT NULL, [Counter] INTEGER, " +
        "[List_Name] TEXT(255), [Name] TEXT(70), [orig_when] DATETIME, [del_when] DATETIME); " +
        "CREATE TABLE OriginArea (OriginID INTEGER PRIMARY KEY NOT NULL, " +
        "Origin TEXT(100) Not NULL Default '', InId INTEGER, In2Id INTEGER, Origin_note TEXT(0), " +
        "[When] DATETIME, [Upd] INTEGER Default 0, checktext TEXT(100));",
    // PM_Deletes, Pic_Deletes and Plant_Family.
    std::string("CREATE TABLE [PM_Deletes] ([pkrowid] INTEGER PRIMARY KEY NOT NULL, [Name] TEXT(70), [Upd] INTEGER, ") +
        "[orig_when] DATETIME, [del_when] DATETIME); " +
        "CREATE TABLE [Pic_Deletes] ([pkrowid] INTEGER PRIMARY KEY NOT NULL, [Counter] INTEGER, " +
        "[LibNum] INTEGER, [Name] TEXT(70), [Upd] INTEGER, [orig_when] DATETIME, [del_when] DATETIME) ;" +
        "CREATE TABLE Plant_Family (FamilyID INTEGER PRIMARY KEY NOT NULL, " +
        "[Family] TEXT(50) Not NULL Default '', [OrderID] INTEGER, [Family_Note] TEXT(0), " +
        "[When] DATETIME, [Upd] INTEGER Default 0, checktext TEXT(50));",
    // Plant_List and Plant_List_Name.
    std::string("CREATE TABLE [Plant_List] ([Counter] INTEGER PRIMARY KEY Not NULL,[List_Name] TEXT(255),") +
        "[Name] TEXT(70),[SortName] TEXT(70),[Supply_as] TEXT(20),[Quantity] INTEGER," +
        "[Size] TEXT(50),[Location] TEXT(250),[Plan_Ref] INTEGER," +
        "[lat] REAL,[lon] REAL,[ele] REAL,[Notes] TEXT(0)," +
        "[Purchase_cost] REAL,[Sale_price] REAL,[When] DATETIME); " +
        "CREATE TABLE [Plant_List_Name] ([List_Name] TEXT(255) PRIMARY KEY,[List_Note] TEXT(0),[When] DATETIME);",
    // Plant_Master.
    std::string("CREATE TABLE [Plant_Master] ([Upd] INTEGER Default 0, [When] DATETIME, ") +
        "[Name] TEXT(70) PRIMARY KEY Not NULL, [SortName] TEXT(70), [FamilyID] INTEGER, " +
        "[Common_name] TEXT(255), [synonym] TEXT(255), [TypeID] INTEGER, " +
        "[evergreen] BIT Not NULL Default 0, [semi_evergreen] BIT Not NULL Default 0, " +
        "[ground_cover] BIT Not NULL Default 0, [scented] BIT Not NULL Default 0, " +
        "[poisonous] BIT Not NULL Default 0, [spinescent] BIT Not NULL Default 0, " +
        "[invasive] BIT Not NULL Default 0, [edible] BIT Not NULL Default 0, " +
        "[medicinal] BIT Not NULL Default 0, [PH_tolerance] INTEGER, [PH_preference] INTEGER, " +
        "[full_sun] BIT Not NULL Default 0, [part_shade] BIT Not NULL Default 0, " +
        "[shade] BIT Not NULL Default 0, [clay_soil] BIT Not NULL Default 0, " +
        "[sandy_soil] BIT Not NULL Default 0, [dry_soil] BIT Not NULL Default 0, " +
        "[moist_soil] BIT Not NULL Default 0, [wet_soil] BIT Not NULL Default 0, " +
        "[coastal] BIT Not NULL Default 0, [high_tolerance] BIT Not NULL Default 0, " +
        "[zone] INTEGER, [zonemax] INTEGER, [minimum_temp] INTEGER, [height] REAL, " +
        "[width] REAL, [growth_rate] INTEGER, habitid INTEGER, [leafid] INTEGER, " +
        "[SeasonID] INTEGER, [leaf_colour_code] INTEGER, [flower_colour_code] INTEGER, " +
        "[fruit_colour_code] INTEGER, [stem_colour_code] INTEGER, [OriginID] INTEGER, " +
        "[description] TEXT(0), [cultivation] TEXT(0), [propagation] TEXT(0), " +
        "[design_note] TEXT(0), [user_note] TEXT(0));",
    // Plant_Order, Plant_Type, Reference and Shape.
    std::string("CREATE TABLE Plant_Order (OrderID INTEGER PRIMARY KEY NOT NULL, [Plant_Order] TEXT(50) DEFAULT '', ") +
        "[ClassID] INTEGER,[Order_Note] TEXT(0), [When] DATETIME, [Upd] INTEGER Default 0, checktext TEXT(40)); " +
        "CREATE TABLE Plant_Type (TypeID INTEGER PRIMARY KEY NOT NULL, [type] TEXT(20) NOT NULL DEFAULT '', " +
        "[Note] TEXT(0), [When] DATETIME, [Upd] INTEGER Default 0, checktext TEXT(20)); " +
        "CREATE TABLE [Reference] ([Counter] INTEGER PRIMARY KEY NOT NULL, [Name] TEXT(70), " +
        "[RefType] INTEGER Default 0, [Target] TEXT(255), [Comment] TEXT(0), " +
        "[Upd] INTEGER Default 0, [When] DATETIME); " +
        "CREATE TABLE Shape (habitid INTEGER PRIMARY KEY NOT NULL, [growth_habit] TEXT(40) NOT NULL DEFAULT '', " +
        "[Habit_Note] TEXT(0),[When] DATETIME, [Upd] INTEGER Default 0, checktext TEXT(40));",
    // The nine indexes.
    std::string("CREATE INDEX [flower_colour_code] ON Plant_Master (flower_colour_code); ") +
        "CREATE INDEX [fruit_colour_code] ON Plant_Master (fruit_colour_code); " +
        "CREATE INDEX [leaf_colour_code] ON Plant_Master (leaf_colour_code); " +
        "CREATE UNIQUE INDEX [leafid] ON [Leaf] (leafid); " +
        "CREATE INDEX pm_ref_family ON Plant_Master (FamilyID); " +
        "CREATE INDEX pm_ref_habit ON Plant_Master (habitid); " +
        "CREATE INDEX [pm_ref_season] ON Plant_Master (SeasonID); " +
        "CREATE INDEX pm_ref_type ON Plant_Master (TypeID); " +
        "CREATE INDEX [stem_colour_code] ON Plant_Master (stem_colour_code);",
    // The control row.
    std::string("INSERT INTO [Control] VALUES (1,'','','','','','',1,'2011-11-11 00:00:00',-9999,'") +
        ProgramVersionText + "',datetime('now'))",
};

// Shows a failure that needs no answer, which is why the reporter's return value is dropped.
void ShowCreateError(const std::string& text)
{
    ReportDatabaseMessage(DatabaseMessageError, DatabaseText("Msg", "Error"), text);
}

}  // namespace

// Gathers the names the table really has, then tests the required ones against them. Extra columns
// do no harm, and a missing table gives no rows, so the first lookup already fails and the result
// is 0.
int HasPlantMasterColumns(int connection)
{
    if (!RunDatabaseQuery(connection, "SELECT name FROM pragma_table_info('Plant_Master');"))
        return 0;
    std::set<std::string, CaselessLess> present;
    while (NextDatabaseRow(connection))
        present.insert(DatabaseColumnText(connection, 0));
    // NextDatabaseRow returns 0 both at the end of the rows and on an error, so only the error
    // text tells a full list from one cut short. It is read before the query is finished, while it
    // still describes the stepping.
    const int whole = DatabaseErrorText(connection).empty();
    FinishDatabaseQuery(connection);
    if (!whole)
        return 0;
    // Each entry is turned into a std::string for the lookup, so the array must be filled to its
    // declared size: a missing entry would be a null pointer here.
    for (const char* column : PlantMasterColumns)
        if (!present.count(column))
            return 0;
    return 1;
}

// Works in a fixed order: ask and remove, create an empty file, open it, fill it, close it. Each
// early return leaves the later steps undone.
int CreateDatabaseFile(int connection, const std::string& path)
{
    if (path.empty())
        return 0;
    // Resolved once, so that the check, the removal, the creation and the connection all work on
    // the same file; the question still shows the path as the caller gave it.
    const std::string file = platform::ResolveProgramPath(path);
    if (access(file.c_str(), F_OK) == 0) {
        // Any answer but Yes keeps the file, including the 0 that comes back when no reporter is
        // installed.
        if (!ReportDatabaseMessage(DatabaseMessageQuestion, "", path + "\r\n\r\n" + DatabaseText("Msg", "FileExists")))
            return 0;
        // The use check must come first: the system lets an open file be removed, and a connection
        // would then go on working on a file without a name.
        if (IsFileInUse(file) || std::remove(file.c_str()) != 0) {
            ShowCreateError(DatabaseText("Msg", "FileExistsErr"));
            return 0;
        }
    }
    // O_EXCL makes this fail when a file has appeared at the path since the check above, so
    // nothing is overwritten that the user was not asked about.
    const int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        ShowCreateError(DatabaseText("Msg", "DatabaseCreateErr"));
        return 0;
    }
    // Only the file's existence is needed, since OpenDatabaseConnection wants an existing file and
    // SQLite takes one of zero length as an empty database. It is closed before SQLite opens it
    // because closing any descriptor of a file drops the locks this process holds on it.
    close(fd);
    if (!OpenDatabaseConnection(connection, file)) {
        ShowCreateError(DatabaseErrorText(connection));
        return 0;
    }
    int made = 0;
    {
        // The inner block ends the life of the transaction object before the connection it works
        // on is closed below.
        WriteTransaction transaction(connection, WriteTransaction::ReportFailure);
        // The chain stops at the first failure, so the texts run only inside a begun transaction
        // and the commit is reached only when all of them ran. made becomes 1 only after a
        // successful commit.
        made = transaction.begun() &&
               ExecuteSqlRuns(connection, kSchemaRuns, static_cast<int>(std::size(kSchemaRuns))) &&
               transaction.commit();
    }
    // Closed on success and failure alike: the removal below must not hit an open file, and
    // StampDatabaseHeader refuses a file the program still holds open.
    CloseDatabaseConnection(connection);
    if (!made)
        std::remove(file.c_str());
    return made;
}
