// Fixture files and a running program for the import tests: an own main database and a source
// release made with the program's database creation and the SQLite API, the own file opened as
// the main database with the main window built and the import window open, and the import run
// through the window's controls.
#pragma once

#include "support/requesters.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace importtest {

// Runs `sql` on the file at `path` with the SQLite API; a failure fails the test.
void Exec(const std::string& path, const std::string& sql);

// Makes a new main database file at `path` with release `release`, the three picture libraries
// inside it, then runs `sql` on it.
void MakeMainFile(const std::string& path, int release, const std::string& sql = "");

// An insert of a plant row with the columns that the tests vary.
std::string PlantRow(const std::string& name, int upd, const std::string& when, const std::string& description,
                     const std::string& familyId = "null");

// The first 16 bytes of the file at `path` as xxd shows them.
std::string HeadBytes(const std::string& path);

// The sha256sum of the bytes `sql` selects (one blob) from `file`, written out by sqlite3.
std::string BlobSha256(const std::string& file, const std::string& sql);

// A test with an own main database ("own.gvb2") and a source ("release.gvb2") in a scratch folder.
class ImportTest : public ::testing::Test {
protected:
    void TearDown() override;

    std::string own() const { return folder_.file("own.gvb2"); }
    std::string source() const { return folder_.file("release.gvb2"); }
    const testsupport::ScratchFolder& folder() const { return folder_; }

    // Opens the own file as the main database (its libraries inside it), builds the main window
    // and opens the import window. Fails the test when the file does not open.
    void StartProgram();

    // Puts `path` into the source field, chooses `mode` and the deletions box, and presses Import.
    void Import(int mode, int applyDeletes = 0, const std::string& path = "");

    // The sqlite3 command line's output on `file` for `sql`, without the final line break.
    static std::string Sql(const std::string& file, const std::string& sql);

    // The messages and questions shown so far.
    const std::vector<runtime::RequesterCall>& calls() const { return requesters_->calls(); }

    testsupport::ScratchFolder folder_;
    std::unique_ptr<testsupport::ScriptedRequesters> requesters_;
};

}  // namespace importtest
