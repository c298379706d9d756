// The rules that every step of a data import shares: the row counters of a transfer, the five
// import modes, the date comparison of two rows and the decision whether an own row is updated
// from a source row (with the question for a row that the user changed).
#pragma once

#include <array>
#include <cstdint>
#include <string>

// The sixteen row counters of a transfer between database files. For an import each counts rows
// really written to the open database (rows of a step that was rolled back are not counted).
struct TransferCounts {
    std::int64_t PlantRows = 0;
    std::int64_t ReferenceRows = 0;
    std::int64_t LeafRows = 0;
    std::int64_t OriginAreaRows = 0;
    std::int64_t PlantFamilyRows = 0;
    std::int64_t PlantTypeRows = 0;
    std::int64_t ShapeRows = 0;
    std::int64_t ColourRows = 0;
    std::int64_t ListRows = 0;
    std::array<std::int64_t, 4> PictureRows{};  // [1..3] per picture library; [0] unused
    std::int64_t PlantDeleteRows = 0;
    std::int64_t PictureDeleteRows = 0;
    std::int64_t ListDeleteRows = 0;
};

// The counters of the last import and of the last extract.
extern TransferCounts ImportCounts;
extern TransferCounts ExtractCounts;

// Import modes: which own rows a source row may change.
constexpr int ImportModeOnlyNew = 0;      // only rows the open database lacks are added
constexpr int ImportModeNewer = 1;        // also rows whose source copy is newer are updated
constexpr int ImportModeProtectUser = 2;  // as 1, but rows the user changed are kept
constexpr int ImportModeAskUser = 3;      // as 1, but the user is asked for rows they changed
constexpr int ImportModeAll = 4;          // every matching row is updated, whatever its date

// The `Upd` of a row that the user added or changed.
constexpr std::int64_t UserModifiedUpd = 9999;

// Seconds from the date-time `first` to `second` ("yyyy-mm-dd hh:ii:ss" each). An empty text
// stands for 1970-01-01 00:00:00; when a non-empty text is not exactly of that form the result
// is 0. A result above 0 means `second` is later.
std::int64_t DateDiffSeconds(const std::string& first, const std::string& second);

// 1 when both flags are non-zero, both texts are non-empty and they differ (exact, letter case
// counted), else 0.
int ImportValueConflicts(const std::string& textA, const std::string& textB, int flagA, int flagB);

// Results of DecideImportUpdate.
constexpr int ImportKeepRow = 0;
constexpr int ImportUpdateRow = 1;
constexpr int ImportCancelStep = -1;

// Whether an own row (its `Upd` and `[When]`) is updated from a matching source row (its
// `[When]`) under `mode`: mode 0 keeps it, mode 4 updates it; modes 1 to 3 update it only when the
// source row is newer by a second or more, mode 2 never a row the user changed, mode 3 after the
// Yes of a question titled "Import Plant Data" whose text is `rowText` followed by the text that
// the row was changed by the user. Returns ImportUpdateRow, ImportKeepRow, or ImportCancelStep
// when the user answered Cancel.
int DecideImportUpdate(int mode, std::int64_t ownUpd, const std::string& ownWhen, const std::string& sourceWhen,
                       const std::string& rowText);
