// The pictures of a data import: picture rows and bytes of libraries 1 and 2, rows of the link
// library, and the picture deletions journal. The own picture rows are read once into a map so
// that each source row finds its match without a scan of the table.
#include "exchange/import_pictures.h"

#include "database/database_connections.h"
#include "database/prepared_statements.h"
#include "database/scoped_statement.h"
#include "database/write_transaction.h"
#include "exchange/import_job.h"
#include "exchange/import_rules.h"
#include "frame/language_table.h"
#include "frame/program_state.h"
#include "runtime/requesters.h"

#include <cstdio>
#include <unordered_map>
#include <vector>

std::int64_t ImportedPictureByteLimit = MaxImportedPictureBytes;

namespace {

constexpr int LinkLibrary = 3;

const char* const kPictureColumns[] = {"Counter", "Name", "picwidth", "picheight", "filesize", "path",
                                       "Caption", "Photo", "PicNote", "Upd", "When"};
constexpr int PictureColumnCount = 11;

// Positions in the source query.
constexpr int PicCounter = 0, PicName = 1, PicWidth = 2, PicHeight = 3, PicSize = 4, PicPath = 5, PicCaption = 6,
              PicPhoto = 7, PicNote = 8, PicUpd = 9, PicWhen = 10;

// The own rows of one picture key: their counters, and the release and date of the first.
struct OwnPicture {
    std::vector<std::int64_t> counters;
    std::int64_t upd = 0;
    std::string when;
};

// The key of a picture: plant name, width, height, file size and path.
std::string PictureKey(const std::string& name, std::int64_t width, std::int64_t height, std::int64_t size,
                       const std::string& path)
{
    return std::to_string(name.size()) + ":" + name + ":" + std::to_string(width) + ":" + std::to_string(height) +
           ":" + std::to_string(size) + ":" + path;
}

// The key of the current row of `statement`, whose columns 1 to 5 are name, width, height, size
// and path.
std::string PictureKeyOfRow(int statement)
{
    return PictureKey(StatementColumnText(statement, PicName), StatementColumnInteger(statement, PicWidth),
                      StatementColumnInteger(statement, PicHeight), StatementColumnInteger(statement, PicSize),
                      StatementColumnText(statement, PicPath));
}

// The column list of the picture table, each name in brackets.
std::string PictureColumnList(int first)
{
    std::string list;
    for (int i = first; i < PictureColumnCount; ++i)
        list += std::string(list.empty() ? "" : ",") + "[" + kPictureColumns[i] + "]";
    return list;
}

// Reads the own pictures of `table` into `map`. Returns 1, or 0 when they cannot be read.
int LoadOwnPictures(const std::string& table, std::unordered_map<std::string, OwnPicture>& map)
{
    const ScopedStatement query(DbMain, "SELECT " + PictureColumnList(0) + " FROM " + table + " ORDER BY Counter;");
    if (query < 0)
        return 0;
    int row = 0;
    while ((row = StepStatement(query)) == 1) {
        OwnPicture& own = map[PictureKeyOfRow(query)];
        if (own.counters.empty()) {
            own.upd = StatementColumnInteger(query, PicUpd);
            own.when = StatementColumnText(query, PicWhen);
        }
        own.counters.push_back(StatementColumnInteger(query, PicCounter));
    }
    return row == 0;
}

// The statements of a picture step.
struct PictureStatements {
    int source = -1, insert = -1, lastRow = -1, update = -1;
    int blobLength = -1, blob = -1, insertBlob = -1;  // libraries 1 and 2 only
};

// Reads the bytes of source picture `counter` into `bytes`, checking their length before they
// are read. Returns 1, or 0 when there are none or they are larger than the limit.
int ReadSourcePicture(const PictureStatements& s, std::int64_t counter, std::vector<unsigned char>& bytes)
{
    BindStatementInteger(s.blobLength, 0, counter);
    const std::int64_t length = StepStatement(s.blobLength) == 1 && !IsStatementColumnNull(s.blobLength, 0)
                                    ? StatementColumnInteger(s.blobLength, 0)
                                    : 0;
    ResetStatement(s.blobLength);
    if (length <= 0 || length > ImportedPictureByteLimit)
        return 0;
    BindStatementInteger(s.blob, 0, counter);
    if (StepStatement(s.blob) == 1)
        bytes = StatementColumnBlob(s.blob, 0);
    ResetStatement(s.blob);
    return static_cast<std::int64_t>(bytes.size()) == length;
}

// Adds the current source row as a new own picture of `library`, with its bytes for libraries 1
// and 2; a picture whose bytes cannot be copied is left out and counted. Returns 1 when written,
// 0 when left out, -2 when a statement failed (`error` tells why).
int AddPicture(const PictureStatements& s, int library, OwnPicture& match, std::string& error)
{
    std::vector<unsigned char> bytes;
    if (library != LinkLibrary && !ReadSourcePicture(s, StatementColumnInteger(s.source, PicCounter), bytes)) {
        ++ImportJob.skippedPictures;
        std::fprintf(stderr, "Florivane2: import: picture %lld of %s left out (bytes missing or too large)\n",
                     static_cast<long long>(StatementColumnInteger(s.source, PicCounter)),
                     StatementColumnText(s.source, PicName).c_str());
        return 0;
    }
    for (int column = PicName; column < PictureColumnCount; ++column) {
        if (column == PicWidth || column == PicHeight || column == PicSize || column == PicUpd)
            BindStatementInteger(s.insert, column - 1, StatementColumnInteger(s.source, column));
        else
            BindStatementText(s.insert, column - 1, StatementColumnText(s.source, column));
    }
    int ok = StepStatement(s.insert) == 0 && StepStatement(s.lastRow) == 1;
    const std::int64_t counter = StatementColumnInteger(s.lastRow, 0);
    error = StatementErrorText(s.insert) + StatementErrorText(s.lastRow);
    ResetStatement(s.insert);
    ResetStatement(s.lastRow);
    if (ok && library != LinkLibrary) {
        BindStatementInteger(s.insertBlob, 0, counter);
        BindStatementBlob(s.insertBlob, 1, bytes);
        ok = StepStatement(s.insertBlob) == 0;
        error = StatementErrorText(s.insertBlob);
        ResetStatement(s.insertBlob);
    }
    if (!ok)
        return -2;
    match.counters.push_back(counter);
    match.upd = StatementColumnInteger(s.source, PicUpd);
    match.when = StatementColumnText(s.source, PicWhen);
    return 1;
}

// Updates the caption, photographer, note, release and date of the own pictures of `match` from
// the current source row. Returns the rows written, or -2 when a statement failed.
std::int64_t UpdatePictures(const PictureStatements& s, OwnPicture& match, std::string& error)
{
    for (std::int64_t counter : match.counters) {
        BindStatementText(s.update, 0, StatementColumnText(s.source, PicCaption));
        BindStatementText(s.update, 1, StatementColumnText(s.source, PicPhoto));
        BindStatementText(s.update, 2, StatementColumnText(s.source, PicNote));
        BindStatementInteger(s.update, 3, StatementColumnInteger(s.source, PicUpd));
        BindStatementText(s.update, 4, StatementColumnText(s.source, PicWhen));
        BindStatementInteger(s.update, 5, counter);
        const int ok = StepStatement(s.update) == 0;
        error = StatementErrorText(s.update);
        ResetStatement(s.update);
        if (!ok)
            return -2;
    }
    match.upd = StatementColumnInteger(s.source, PicUpd);
    match.when = StatementColumnText(s.source, PicWhen);
    return static_cast<std::int64_t>(match.counters.size());
}

// Prepares the statements of the step for `library`; the bytes are read on the second source
// connection. Returns 1, or 0 when one cannot be prepared (`error` tells why).
int PreparePictureStatements(ScopedStatementSet& statements, PictureStatements& s, int library, std::string& error)
{
    const std::string table = "PictureLib" + std::to_string(library);
    const std::string blobs = "PicBlob" + std::to_string(library);
    s.source = statements.prepare(DbImportSource, "SELECT " + PictureColumnList(0) + " FROM " + table + " ORDER BY Name;");
    if (s.source < 0) {
        error = DatabaseErrorText(DbImportSource);
        return 0;
    }
    s.insert = statements.prepare(DbMain, "INSERT INTO " + table + " (" + PictureColumnList(1) + ") VALUES (" +
                                              Placeholders(PictureColumnCount - 1) + ");");
    s.lastRow = statements.prepare(DbMain, "SELECT last_insert_rowid();");
    s.update = statements.prepare(DbMain, "UPDATE " + table + " SET Caption=?,Photo=?,PicNote=?,Upd=?,[When]=? WHERE Counter=?;");
    if (library != LinkLibrary) {
        s.insertBlob = statements.prepare(DbMain, "INSERT INTO " + blobs + " (Counter,Picture) VALUES (?,?);");
        s.blobLength = statements.prepare(DbImportSourceSecond, "SELECT length(Picture) FROM " + blobs + " WHERE Counter=?;");
        s.blob = statements.prepare(DbImportSourceSecond, "SELECT Picture FROM " + blobs + " WHERE Counter=?;");
    }
    error = DatabaseErrorText(DbMain);
    if (s.insert < 0 || s.lastRow < 0 || s.update < 0)
        return 0;
    if (library != LinkLibrary && (s.insertBlob < 0 || s.blobLength < 0 || s.blob < 0)) {
        if (s.insertBlob >= 0)
            error = DatabaseErrorText(DbImportSourceSecond);
        return 0;
    }
    return 1;
}

// Runs the rows of the picture step for `library` under `mode` in one transaction. Returns the
// rows written, or -1 after Cancel, -2 after a failure (`error` tells why).
std::int64_t RunPictureRows(const PictureStatements& s, int library, int mode, std::string& error)
{
    std::unordered_map<std::string, OwnPicture> own;
    WriteTransaction transaction(DbMain);
    if (!transaction.begun()) {
        error = DatabaseErrorText(DbMain);
        return -2;
    }
    if (!LoadOwnPictures("PictureLib" + std::to_string(library), own)) {
        error = DatabaseErrorText(DbMain);
        transaction.rollBack();
        return -2;
    }
    std::int64_t written = 0;
    int row = 0;
    while ((row = StepStatement(s.source)) == 1) {
        AdvanceImportCount(library == LinkLibrary ? 100 : 50);
        OwnPicture& match = own[PictureKeyOfRow(s.source)];
        std::int64_t result = 0;
        if (match.counters.empty()) {
            result = AddPicture(s, library, match, error);
        } else {
            const int decision = DecideImportUpdate(mode, match.upd, match.when, StatementColumnText(s.source, PicWhen),
                                                    LookupText("Msg", "NewPicRec") + " - " +
                                                        StatementColumnText(s.source, PicName) + "\r\n\r\n");
            if (decision == ImportCancelStep)
                result = -1;
            else if (decision == ImportUpdateRow)
                result = UpdatePictures(s, match, error);
        }
        if (result < 0) {
            transaction.rollBack();
            return result;
        }
        written += result;
    }
    if (row < 0 || !transaction.commit()) {
        error = row < 0 ? StatementErrorText(s.source) : DatabaseErrorText(DbMain);
        transaction.rollBack();
        return -2;
    }
    return written;
}

// Tells the user that the open database has no picture library `library`.
void ReportMissingLibrary(int library)
{
    runtime::MessageRequester(LookupText("ImportFV", "WinTitle"),
                              LookupText("Msg", "PicLibNone-1") + " " + std::to_string(library) + " " +
                                  LookupText("Msg", "PicLibNone-2") + " " + LookupText("Msg", "PicLibNone-3"));
}

// The picture step of `library` with the bytes read from `file` (libraries 1 and 2).
void ImportPictureRows(int library, int mode, const std::string& file)
{
    ImportCounts.PictureRows[library] = 0;
    if (!PictureLibraryAvailable[library]) {
        ReportMissingLibrary(library);
        return;
    }
    if (library != LinkLibrary && !OpenReadOnlyDatabaseConnection(DbImportSourceSecond, file)) {
        runtime::MessageRequester(LookupText("Msg", "Error"), LookupText("Msg", "ImportPicDBErr"), runtime::MessageIconError);
        return;
    }
    ShowImportStep(LookupText("ImportFV", "Pictures") + " - " + LookupText("Pic", "PictureLibrary") + " " +
                   std::to_string(library));
    const std::string table = "PictureLib" + std::to_string(library);
    std::string error;
    std::int64_t written = 0;
    if (SourceHasTable(DbImportSource, table)) {
        const std::vector<std::string> missing = MissingColumns(DbImportSource, table, kPictureColumns, PictureColumnCount);
        ScopedStatementSet statements;
        PictureStatements s;
        if (!missing.empty())
            ReportMissingSourceColumns(table, missing);
        else if (!PreparePictureStatements(statements, s, library, error))
            ReportFailedImportStep(table, error);
        else
            written = RunPictureRows(s, library, mode, error);
        if (written == -2)
            ReportFailedImportStep(table, error);
        else if (written == -1)
            ReportCancelledImportStep(table);
    }
    CloseDatabaseConnection(DbImportSourceSecond);
    if (written > 0)
        ImportCounts.PictureRows[library] = written;
    ShowImportProgress();
}

// Chooses the own picture that journal row of `journalCounter` (null when `counterKnown` is 0)
// deletes among `candidates`: the one it names, else the only one. Returns its counter, or -1.
std::int64_t ChooseDeletedPicture(const std::vector<std::int64_t>& candidates, int counterKnown,
                                  std::int64_t journalCounter)
{
    if (counterKnown)
        for (std::int64_t counter : candidates)
            if (counter == journalCounter)
                return counter;
    return candidates.size() == 1 ? candidates[0] : -1;
}

}  // namespace

void ImportPictureLibraryRecords(int library, int mode, const std::string& file)
{
    ImportPictureRows(library, mode, file);
}

void ImportLinkPictures(int mode)
{
    ImportPictureRows(LinkLibrary, mode, "");
}

void ImportPictureDeletes(int library)
{
    ShowImportStep(LookupText("ImportFV", "PicDeletes"));
    if (!SourceHasTable(DbImportSource, "Pic_Deletes")) {
        if (!ImportJob.pictureJournalNoticeShown)
            runtime::MessageRequester(LookupText("Msg", "Error"), LookupText("ImportFV", "NoPictureJournal"),
                                      runtime::MessageIconInformation);
        ImportJob.pictureJournalNoticeShown = 1;
        return;
    }
    static const char* const columns[] = {"Counter", "LibNum", "Name", "Upd", "orig_when"};
    const std::vector<std::string> missing = MissingColumns(DbImportSource, "Pic_Deletes", columns, 5);
    if (!missing.empty()) {
        if (!ImportJob.pictureJournalNoticeShown)
            ReportMissingSourceColumns("Pic_Deletes", missing);
        ImportJob.pictureJournalNoticeShown = 1;
        return;
    }
    if (!PictureLibraryAvailable[library])
        return;
    const std::string n = std::to_string(library);
    ScopedStatementSet statements;
    const int journal = statements.prepare(DbImportSource, "SELECT Counter,Name,Upd,orig_when FROM Pic_Deletes WHERE LibNum=?;");
    const int candidates = statements.prepare(DbMain, "SELECT Counter FROM PictureLib" + n + " WHERE Name=? AND Upd=? AND [When]=? ORDER BY Counter;");
    const int removeRow = statements.prepare(DbMain, "DELETE FROM PictureLib" + n + " WHERE Counter=?;");
    const int removeBlob = library == LinkLibrary ? -2 : statements.prepare(DbMain, "DELETE FROM PicBlob" + n + " WHERE Counter=?;");
    std::string error = journal < 0 ? DatabaseErrorText(DbImportSource) : DatabaseErrorText(DbMain);
    WriteTransaction transaction(DbMain);
    int ok = journal >= 0 && candidates >= 0 && removeRow >= 0 && removeBlob != -1 && transaction.begun();
    if (ok)
        BindStatementInteger(journal, 0, library);
    std::int64_t deleted = 0, ambiguous = 0;
    int row = 0;
    while (ok && (row = StepStatement(journal)) == 1) {
        BindStatementText(candidates, 0, StatementColumnText(journal, 1));
        BindStatementInteger(candidates, 1, StatementColumnInteger(journal, 2));
        BindStatementText(candidates, 2, StatementColumnText(journal, 3));
        std::vector<std::int64_t> found;
        int candidate = 0;
        while ((candidate = StepStatement(candidates)) == 1)
            found.push_back(StatementColumnInteger(candidates, 0));
        if (candidate < 0) {  // a part of the candidates is no ground to choose one
            error = StatementErrorText(candidates);
            ok = 0;
        }
        ResetStatement(candidates);
        if (!ok)
            break;
        if (found.empty())
            continue;
        const std::int64_t counter =
            ChooseDeletedPicture(found, !IsStatementColumnNull(journal, 0), StatementColumnInteger(journal, 0));
        if (counter < 0) {
            ++ambiguous;
            std::fprintf(stderr, "Florivane2: import: journal row for %s names no single picture of library %d\n",
                         StatementColumnText(journal, 1).c_str(), library);
            continue;
        }
        for (int remove : {removeBlob, removeRow}) {
            if (remove < 0)
                continue;
            BindStatementInteger(remove, 0, counter);
            if (StepStatement(remove) < 0) {
                error = StatementErrorText(remove);
                ok = 0;
            }
            ResetStatement(remove);
        }
        deleted += ok;
    }
    if (ok && row < 0) {
        error = StatementErrorText(journal);
        ok = 0;
    }
    if (ok && transaction.commit()) {
        ImportCounts.PictureDeleteRows += deleted;
        ImportJob.ambiguousPictureDeletes += ambiguous;
        return;
    }
    transaction.rollBack();
    ReportFailedImportStep("Pic_Deletes", error);
}

void ReportSkippedPictures()
{
    if (ImportJob.skippedPictures == 0 && ImportJob.ambiguousPictureDeletes == 0)
        return;
    std::string text;
    if (ImportJob.skippedPictures)
        text += LookupText("ImportFV", "PicturesSkipped") + " " + std::to_string(ImportJob.skippedPictures);
    if (ImportJob.ambiguousPictureDeletes)
        text += std::string(text.empty() ? "" : "\r\n") + LookupText("ImportFV", "PicDeletesUnclear") + " " +
                std::to_string(ImportJob.ambiguousPictureDeletes);
    runtime::MessageRequester(LookupText("ImportFV", "WinTitle"), text, runtime::MessageIconInformation);
}
