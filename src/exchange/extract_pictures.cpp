// The extract's copy of the picture libraries.
#include "exchange/extract_pictures.h"

#include "database/database_connections.h"
#include "database/prepared_statements.h"
#include "database/scoped_statement.h"
#include "exchange/extract_job.h"
#include "exchange/import_rules.h"
#include "exchange/picture_tables.h"
#include "frame/language_table.h"
#include "frame/program_state.h"

#include <iterator>
#include <string>

namespace {

// The connections that read the picture bytes of libraries 1 and 2.
constexpr int kByteConnections[] = {0, DbPictureLib1, DbPictureLib2};

// Picture records written before the extract file's transaction is committed and begun anew.
constexpr int PicturesPerTransaction = 200;

const char* const kPictureColumnNames = "Counter,Name,picwidth,picheight,filesize,path,Caption,Photo,PicNote,Upd,[When]";

// The columns of a picture record of table `table`, as the extract writes them.
struct PictureColumns {
    std::string names[11];
    CopyColumn columns[11];

    explicit PictureColumns(const std::string& table)
    {
        const char* columnNames[] = {"Counter", "Name",    "picwidth", "picheight", "filesize", "path",
                                     "Caption", "Photo",   "PicNote",  "Upd",       "[When]"};
        const int kinds[] = {CopyNumber, CopyText, CopyFlag, CopyFlag, CopyFlag, CopyText,
                             CopyText,   CopyText, CopyText, CopyFlag, CopyText};
        for (int i = 0; i < 11; ++i) {
            names[i] = table + "." + columnNames[i];
            columns[i] = {names[i].c_str(), kinds[i]};
        }
    }
};

// Makes the tables of library `library` in the extract file. Returns 1, or 0 after giving up
// the extract.
int CreateExtractPictureTables(int library)
{
    if (RunDatabaseUpdate(DbExtractOutput, PictureLibraryTableStatements(library)))
        return 1;
    FailExtract("PictureLib" + std::to_string(library) + ": " + DatabaseErrorText(DbExtractOutput));
    return 0;
}

// The step text of the copy of library `library`.
std::string PictureStepText(int library)
{
    return LookupText("Extract", "CopyPics") + " - " + LookupText("Pic", "PictureLibrary") + " " +
           std::to_string(library);
}

// Copies the bytes of the picture whose counter is column 0 of the source statement `record`:
// read whole from `read` (on the library's own connection), written by `write` (on the extract
// file). A picture without bytes is counted in ExtractJob.unreadPictures; bytes refused by a
// rule of their table count in ExtractJob.failedRows; a write that fails otherwise gives up the
// extract. Every PicturesPerTransaction pictures the bytes written so far are committed in
// `transaction`.
void CopyPictureBytes(int record, int read, int write, WriteTransaction& transaction)
{
    const long long counter = StatementColumnInteger(record, 0);
    BindStatementInteger(read, 0, counter);
    if (StepStatement(read) == 1 && !IsStatementColumnNull(read, 0)) {
        BindStatementInteger(write, 0, counter);
        BindStatementBlob(write, 1, StatementColumnBlob(read, 0));
        if (StepStatement(write) != 0) {
            if (IsStatementConstraintError(write))
                ++ExtractJob.failedRows;
            else
                FailExtract("PicBlob: " + StatementErrorText(write));
        }
        ResetStatement(write);
    } else {
        ++ExtractJob.unreadPictures;
    }
    ResetStatement(read);
    if (!ExtractJob.failed && ExtractJob.runningCount % PicturesPerTransaction == 0)
        CommitExtractBatch(transaction);
}

}  // namespace

void ExtractPictureLibrary(int library)
{
    if (library != 1 && library != 2)
        return;
    const std::string file = OpenDatabases[library]
                                 ? (library == 1 ? DatabaseFiles.PictureLib1 : DatabaseFiles.PictureLib2)
                                 : DatabaseFiles.PlantDataBase;
    const int connection = kByteConnections[library];
    if (ExtractJob.failed)
        return;
    if (!OpenDatabaseConnection(connection, file)) {
        FailExtract(LookupText("Msg", "ExtractPicDBErr"));
        return;
    }
    ShowExtractStep(PictureStepText(library));
    ExtractCounts.PictureRows[library] = 0;
    if (!CreateExtractPictureTables(library)) {
        CloseDatabaseConnection(connection);
        return;
    }
    const std::string n = std::to_string(library);
    const std::string table = "PictureLib" + n;
    const ScopedStatement read(connection, "SELECT Picture FROM PicBlob" + n + " WHERE Counter = ?;");
    const ScopedStatement write(DbExtractOutput, "INSERT INTO PicBlob" + n + " (Counter,Picture) VALUES (?,?);");
    const PictureColumns columns(table);
    const ExtractSelection& s = ExtractJob.selection;
    CopyExtractRows(ExtractSelectionJoin(table, s.copyNew), s.copyNew ? "" : s.listName, table, kPictureColumnNames,
                    columns.columns, 11, ExtractCounts.PictureRows[library], 50,
                    [&read, &write](int record, WriteTransaction& transaction) {
                        CopyPictureBytes(record, read, write, transaction);
                    });
    CloseDatabaseConnection(connection);
}

void ExtractCopyLinkPictures()
{
    if (ExtractJob.failed)
        return;
    ShowExtractStep(PictureStepText(3));
    ExtractCounts.PictureRows[3] = 0;
    if (!CreateExtractPictureTables(3))
        return;
    const PictureColumns columns("PictureLib3");
    const ExtractSelection& s = ExtractJob.selection;
    CopyExtractRows(ExtractSelectionJoin("PictureLib3", s.copyNew), s.copyNew ? "" : s.listName, "PictureLib3",
                    kPictureColumnNames, columns.columns, 11, ExtractCounts.PictureRows[3], 50);
}

long long CountExtractPictures(int library)
{
    const ExtractSelection& s = ExtractJob.selection;
    if (!s.copyNew && !s.listChosen)
        return 0;
    const std::string table = "PictureLib" + std::to_string(library);
    const ScopedStatement query(DbMain, "SELECT count(*) " + ExtractSelectionJoin(table, s.copyNew) + ";");
    if (!s.copyNew)
        BindStatementText(query, 0, s.listName);
    const long long count = StepStatement(query) == 1 ? StatementColumnInteger(query, 0) : 0;
    return count;
}
