// The plant names in memory for the finder (see plant_name_index.h).
//
// Each name is kept as its match key: the characters as SQLite's LIKE reads them (its own UTF-8
// decoding, bytes that are not UTF-8 included, up to a NUL), with A to Z made lower case and every
// character written in one canonical byte form. Comparing keys byte by byte is then comparing
// characters as LIKE does, so a pattern made into a key in the same way matches by bytes.
#include "plants/plant_name_index.h"

#include <algorithm>
#include <cstring>
#include <numeric>
#include <string_view>

#include "database/change_stamp.h"
#include "database/database_connections.h"
#include "database/prepared_statements.h"
#include "database/scoped_statement.h"
#include "frame/program_state.h"

namespace {

constexpr int ColumnCount = 3;
// The offsets each plant has in `starts`: where each of its keys begins, and where its last ends.
constexpr int StartsPerPlant = ColumnCount + 1;
// The most bytes the keys may take (their offsets are 32-bit).
constexpr std::size_t MostKeyBytes = 0xF0000000u;
// The bytes of keys left behind by plants changed in place, past which the names are read again
// (when they are also half the keys).
constexpr std::size_t MostDeadKeyBytes = std::size_t{1} << 20;

// The longest pattern SQLite's LIKE takes (its default limit, the one of the library the program
// links); a longer one fails the statement.
constexpr std::size_t LongestLikePattern = 50000;

// The rows as they are read: rowid, the three names, SortName. A blob counts as no name (LIKE
// never matches a blob). A file that is not UTF-8 gets its rows in SortName order from SQLite,
// since its text order is that of its own encoding.
constexpr const char* ReaderColumns = "SELECT rowid, Name, Common_name, synonym, SortName FROM Plant_Master";

// One start of a list item in the keys: the start of a name or the place after a ", " in it.
struct ItemStart {
    std::uint32_t at = 0;     // offset in the keys
    std::uint32_t plant = 0;  // the plant's place in the rows read
};

// The names read, with the stamp of the file they were read at. `reader` is finalized by the
// database layer when DbMain is closed, which marks the names as another file's.
struct PlantNames {
    int reader = -1;
    bool sortedBySqlite = false;  // the reader gives the rows in SortName order
    DatabaseChangeStamp stamp;
    DatabaseChangeStamp beforeWrite;  // the stamp before a write of the program's own, when current then
    std::size_t reads = 0;            // how often every name was read
    // The plants in SortName order (NULL first, equal SortNames in rowid order): a plant's place
    // here is its place in that order.
    // The keys of the plants' columns, each plant's together; a plant changed in place has its
    // keys at the end.
    std::string keys;
    std::vector<std::uint32_t> starts;   // per plant where each of its keys begins, then where the last ends
    std::size_t deadBytes = 0;           // bytes of keys that no plant uses any more
    std::vector<std::int64_t> rowids;
    std::vector<std::uint8_t> absent;    // bit c set when column c is NULL
    std::vector<ItemStart> items[ColumnCount];  // each column's item starts by their text, built on first use
    bool itemsBuilt[ColumnCount] = {};
};

PlantNames Names;

// SQLite's value of the first bits of a character from its lead byte 0xC0 to 0xFF.
constexpr unsigned char LeadBits[64] = {
    0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0a, 0x0b, 0x0c, 0x0d, 0x0e, 0x0f,
    0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x19, 0x1a, 0x1b, 0x1c, 0x1d, 0x1e, 0x1f,
    0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0a, 0x0b, 0x0c, 0x0d, 0x0e, 0x0f,
    0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x00, 0x01, 0x02, 0x03, 0x00, 0x01, 0x00, 0x00,
};

// Appends character `c` in the canonical form: UTF-8 for the values it has, and the longer lead
// bytes 0xF8, 0xFC and 0xFE (five to seven bytes) for the larger values SQLite's decoding can give.
void AppendCharacter(std::string& out, std::uint32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
        return;
    }
    int continuations = 0;
    unsigned char lead = 0;
    if (c < 0x800) {
        continuations = 1;
        lead = 0xC0;
    } else if (c < 0x10000) {
        continuations = 2;
        lead = 0xE0;
    } else if (c < 0x200000) {
        continuations = 3;
        lead = 0xF0;
    } else if (c < 0x4000000) {
        continuations = 4;
        lead = 0xF8;
    } else if (c < 0x80000000) {
        continuations = 5;
        lead = 0xFC;
    } else {
        continuations = 6;
        lead = 0xFE;
    }
    const std::uint64_t value = c;
    out += static_cast<char>(lead | (value >> (6 * continuations)));
    for (int i = continuations - 1; i >= 0; --i)
        out += static_cast<char>(0x80 | ((value >> (6 * i)) & 0x3F));
}

// Appends the match key of the `size` bytes at `text`: read as SQLite reads UTF-8 (a lead byte
// takes every continuation byte after it; overlong forms, surrogates and U+FFFE/U+FFFF become
// U+FFFD; a stray continuation byte is a character of its own value), up to the first NUL, with
// A to Z made lower case.
void AppendKey(std::string& out, const char* text, std::size_t size)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(text);
    std::size_t i = 0;
    while (i < size) {
        // A run of ASCII characters is copied at once, A to Z made lower case.
        std::size_t run = i;
        while (run < size && bytes[run] < 0x80 && bytes[run] != 0)
            ++run;
        if (run > i) {
            const std::size_t at = out.size();
            out.append(text + i, run - i);
            for (std::size_t k = at; k < out.size(); ++k)
                if (out[k] >= 'A' && out[k] <= 'Z')
                    out[k] = static_cast<char>(out[k] - 'A' + 'a');
            i = run;
            continue;
        }
        std::uint32_t c = bytes[i++];
        if (c == 0)
            return;
        if (c >= 0xC0) {
            c = LeadBits[c - 0xC0];
            while (i < size && (bytes[i] & 0xC0) == 0x80)
                c = (c << 6) + (0x3F & bytes[i++]);
            if (c < 0x80 || (c & 0xFFFFF800) == 0xD800 || (c & 0xFFFFFFFE) == 0xFFFE)
                c = 0xFFFD;
        }
        AppendCharacter(out, c);
    }
}

// The match key of `text`.
std::string MatchKey(const std::string& text)
{
    std::string key;
    key.reserve(text.size());
    AppendKey(key, text.data(), text.size());
    return key;
}

// The bytes of the character that begins with byte `lead` in a key.
std::size_t CharacterSize(unsigned char lead)
{
    if (lead < 0xC0)
        return 1;
    if (lead < 0xE0)
        return 2;
    if (lead < 0xF0)
        return 3;
    if (lead < 0xF8)
        return 4;
    if (lead < 0xFC)
        return 5;
    return lead < 0xFE ? 6 : 7;
}

// Whether key `text` matches key `pattern` as LIKE matches: "%" any run of characters, "_" one
// character, every other character itself. Backtracks only to the last "%", which is enough when
// "%" is the only wildcard of variable length.
bool LikeMatches(std::string_view text, std::string_view pattern)
{
    std::size_t t = 0;
    std::size_t p = 0;
    std::size_t afterRun = std::string_view::npos;  // the pattern after the last "%"
    std::size_t runEnd = 0;                         // where that "%" has stopped in the text
    while (t < text.size()) {
        if (p < pattern.size() && pattern[p] == '%') {
            while (p < pattern.size() && pattern[p] == '%')
                ++p;
            if (p == pattern.size())
                return true;
            afterRun = p;
            runEnd = t;
            continue;
        }
        if (p < pattern.size() && pattern[p] == '_') {
            t += CharacterSize(static_cast<unsigned char>(text[t]));
            ++p;
            continue;
        }
        if (p < pattern.size()) {
            const std::size_t size = CharacterSize(static_cast<unsigned char>(pattern[p]));
            if (t + size <= text.size() && text.compare(t, size, pattern.substr(p, size)) == 0) {
                t += size;
                p += size;
                continue;
            }
        }
        if (afterRun == std::string_view::npos)
            return false;
        // The "%" takes one character more; when the pattern goes on with a fixed character, on
        // to the next place that character begins.
        runEnd += CharacterSize(static_cast<unsigned char>(text[runEnd]));
        if (pattern[afterRun] != '_' && runEnd < text.size()) {
            const void* next = std::memchr(text.data() + runEnd, pattern[afterRun], text.size() - runEnd);
            if (!next)
                return false;
            runEnd = static_cast<std::size_t>(static_cast<const char*>(next) - text.data());
        }
        t = runEnd;
        p = afterRun;
    }
    while (p < pattern.size() && pattern[p] == '%')
        ++p;
    return p == pattern.size();
}

// The key of column `column` of plant `plant`.
std::string_view PlantKey(std::uint32_t plant, int column)
{
    const std::size_t at = Names.starts[plant * StartsPerPlant + column];
    return std::string_view(Names.keys).substr(at, Names.starts[plant * StartsPerPlant + column + 1] - at);
}

// The text of the keys from item start `item` to the end of its name.
std::string_view ItemText(const ItemStart& item, int column)
{
    return std::string_view(Names.keys)
        .substr(item.at, Names.starts[item.plant * StartsPerPlant + column + 1] - item.at);
}

// The first eight bytes of `text` as a number that sorts as the bytes do (zeros after its end).
std::uint64_t SortPrefix(std::string_view text)
{
    std::uint64_t prefix = 0;
    for (std::size_t i = 0; i < 8; ++i)
        prefix = (prefix << 8) | (i < text.size() ? static_cast<unsigned char>(text[i]) : 0u);
    return prefix;
}

// Sorts `places` by the texts `textOf` gives for them (bytes compared as unsigned, a shorter text
// before a longer one it begins), comparing numbers made of their first bytes before the texts;
// equal texts keep their order.
template <typename TextOf>
void SortByText(std::vector<std::uint32_t>& places, const TextOf& textOf)
{
    std::vector<std::pair<std::uint64_t, std::uint32_t>> keyed(places.size());
    for (std::size_t i = 0; i < places.size(); ++i)
        keyed[i] = {SortPrefix(textOf(places[i])), static_cast<std::uint32_t>(i)};
    std::sort(keyed.begin(), keyed.end(), [&](const auto& a, const auto& b) {
        if (a.first != b.first)
            return a.first < b.first;
        const int order = textOf(places[a.second]).compare(textOf(places[b.second]));
        return order != 0 ? order < 0 : a.second < b.second;
    });
    std::vector<std::uint32_t> sorted(places.size());
    for (std::size_t i = 0; i < keyed.size(); ++i)
        sorted[i] = places[keyed[i].second];
    places.swap(sorted);
}

// Adds to `found` the item starts of column `column` of `plant`: the start of its name and each
// place after a ", " in it; nothing when the column holds no name.
void AddPlantItems(std::uint32_t plant, int column, std::vector<ItemStart>& found)
{
    if (Names.absent[plant] & (1u << column))
        return;
    const std::string_view key = PlantKey(plant, column);
    const std::uint32_t start = Names.starts[plant * StartsPerPlant + column];
    found.push_back({start, plant});
    for (std::size_t at = key.find(", "); at != std::string_view::npos; at = key.find(", ", at + 1))
        found.push_back({static_cast<std::uint32_t>(start + at + 2), plant});
}

// Sorts the item starts of `column` by their text, once per reading of the names.
void BuildItemStarts(int column)
{
    if (Names.itemsBuilt[column])
        return;
    std::vector<ItemStart> found;
    const auto count = static_cast<std::uint32_t>(Names.rowids.size());
    for (std::uint32_t plant = 0; plant < count; ++plant)
        AddPlantItems(plant, column, found);
    std::vector<std::uint32_t> places(found.size());
    std::iota(places.begin(), places.end(), 0u);
    SortByText(places, [&](std::uint32_t i) { return ItemText(found[i], column); });
    std::vector<ItemStart>& items = Names.items[column];
    items.clear();
    items.reserve(found.size());
    for (std::uint32_t i : places)
        items.push_back(found[i]);
    Names.itemsBuilt[column] = true;
}

// Forgets the names read.
void ClearNames()
{
    Names.stamp = {};
    Names.keys.clear();
    Names.keys.shrink_to_fit();
    Names.starts.clear();
    Names.deadBytes = 0;
    Names.rowids.clear();
    Names.absent.clear();
    for (int column = 0; column < ColumnCount; ++column) {
        Names.items[column].clear();
        Names.itemsBuilt[column] = false;
    }
}

// The text of a one-row statement on DbMain; empty when it cannot run.
std::string QueryText(const char* sql)
{
    const ScopedStatement statement(DbMain, sql);
    return StepStatement(statement) == 1 ? StatementColumnText(statement, 0) : std::string();
}

// Puts the plants read in rowid order into SortName order: the kinds of SortName first (0 NULL,
// 1 text, 2 blob), then its bytes; equal ones keep rowid order, as SQLite's sorter keeps the order
// of the rows its scan gives it.
void PutInSortNameOrder(const std::vector<std::uint8_t>& kinds, const std::string& texts,
                        const std::vector<std::uint32_t>& textStarts)
{
    const auto count = static_cast<std::uint32_t>(Names.rowids.size());
    std::vector<std::uint32_t> order(count);
    std::iota(order.begin(), order.end(), 0u);
    const auto textOf = [&](std::uint32_t plant) {
        return std::string_view(texts).substr(textStarts[plant], textStarts[plant + 1] - textStarts[plant]);
    };
    std::stable_sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
        return kinds[a] != kinds[b] ? kinds[a] < kinds[b] : textOf(a) < textOf(b);
    });
    std::string keys;
    keys.reserve(Names.keys.size());
    std::vector<std::uint32_t> starts;
    starts.reserve(Names.starts.size());
    std::vector<std::int64_t> rowids(count);
    std::vector<std::uint8_t> absent(count);
    for (std::uint32_t place = 0; place < count; ++place) {
        const std::uint32_t plant = order[place];
        const std::uint32_t from = Names.starts[plant * StartsPerPlant];
        for (int at = 0; at < StartsPerPlant; ++at)
            starts.push_back(
                static_cast<std::uint32_t>(keys.size() + Names.starts[plant * StartsPerPlant + at] - from));
        keys.append(Names.keys, from, Names.starts[plant * StartsPerPlant + ColumnCount] - from);
        rowids[place] = Names.rowids[plant];
        absent[place] = Names.absent[plant];
    }
    Names.keys.swap(keys);
    Names.starts.swap(starts);
    Names.rowids.swap(rowids);
    Names.absent.swap(absent);
}

// Reads every plant's names from DbMain, whose stamp was `stamp` before. Returns 1, or 0 with
// `error` set (the names are then forgotten).
int ReadNames(const DatabaseChangeStamp& stamp, std::string& error)
{
    if (!IsStatement(Names.reader)) {
        Names.sortedBySqlite = QueryText("PRAGMA encoding") != "UTF-8";
        Names.reader = PrepareStatement(DbMain, std::string(ReaderColumns) + (Names.sortedBySqlite ? " ORDER BY SortName" : ""));
    }
    ClearNames();
    ++Names.reads;
    if (!IsStatement(Names.reader)) {
        error = DatabaseErrorText(DbMain);
        return 0;
    }
    const bool sortedBySqlite = Names.sortedBySqlite;
    // SortName of each plant: 0 NULL, 1 text, 2 blob (the order of the kinds), and its bytes.
    std::vector<std::uint8_t> sortKinds;
    std::string sortTexts;
    std::vector<std::uint32_t> sortStarts{0};
    int step = 0;
    while ((step = StepStatement(Names.reader)) == 1) {
        Names.rowids.push_back(StatementColumnInteger(Names.reader, 0));
        std::uint8_t absent = 0;
        for (int column = 0; column < ColumnCount; ++column) {
            Names.starts.push_back(static_cast<std::uint32_t>(Names.keys.size()));
            if (IsStatementColumnNull(Names.reader, column + 1) || IsStatementColumnBlob(Names.reader, column + 1)) {
                absent |= static_cast<std::uint8_t>(1u << column);
                continue;
            }
            const std::string_view text = StatementColumnTextView(Names.reader, column + 1);
            AppendKey(Names.keys, text.data(), text.size());
        }
        Names.starts.push_back(static_cast<std::uint32_t>(Names.keys.size()));
        Names.absent.push_back(absent);
        if (!sortedBySqlite) {
            sortKinds.push_back(IsStatementColumnNull(Names.reader, 4)   ? 0
                                : IsStatementColumnBlob(Names.reader, 4) ? 2
                                                                         : 1);
            sortTexts += StatementColumnTextView(Names.reader, 4);
            sortStarts.push_back(static_cast<std::uint32_t>(sortTexts.size()));
        }
        if (Names.keys.size() > MostKeyBytes || sortTexts.size() > MostKeyBytes) {
            step = -2;
            break;
        }
    }
    if (step < 0) {
        error = step == -2 ? "too many plant names to hold" : StatementErrorText(Names.reader);
        ResetStatement(Names.reader);
        ClearNames();
        return 0;
    }
    ResetStatement(Names.reader);
    if (!sortedBySqlite)
        PutInSortNameOrder(sortKinds, sortTexts, sortStarts);
    Names.keys.shrink_to_fit();
    Names.starts.shrink_to_fit();
    Names.rowids.shrink_to_fit();
    Names.absent.shrink_to_fit();
    Names.stamp = stamp;
    return 1;
}

// Whether the names held are those of the main file at `stamp`.
bool NamesCurrentAt(const DatabaseChangeStamp& stamp)
{
    return IsStatement(Names.reader) && IsDatabaseChangeStampKnown(stamp) && Names.stamp == stamp;
}

// Makes sure the names are those of the main file as it is now. Returns 1, or 0 with `error` set.
int EnsureNamesCurrent(std::string& error)
{
    // The stamp is taken before the rows are read: a change made meanwhile reads them again.
    const DatabaseChangeStamp now = ReadDatabaseChangeStamp(DbMain);
    if (NamesCurrentAt(now))
        return 1;
    return ReadNames(now, error);
}

// The statements of the changes in place, kept while DbMain stays open: one plant's names, the
// order of two plants' SortNames as ORDER BY SortName sorts them (-1, 0 or 1, NULL first), and
// the triggers of the file and of the connection.
ScopedStatement PlantRowReader;
ScopedStatement SortNameComparer;
ScopedStatement TriggerCounter;

constexpr const char* PlantRowSql = "SELECT Name, Common_name, synonym FROM Plant_Master WHERE rowid = ?";
constexpr const char* SortNameOrderSql =
    "SELECT CASE WHEN a.SortName IS NULL THEN (b.SortName IS NOT NULL) * -1 WHEN b.SortName IS NULL THEN 1 "
    "WHEN a.SortName < b.SortName THEN -1 WHEN a.SortName > b.SortName THEN 1 ELSE 0 END "
    "FROM Plant_Master AS a, Plant_Master AS b WHERE a.rowid = ? AND b.rowid = ?";
constexpr const char* TriggerCountSql = "SELECT (SELECT count(*) FROM sqlite_master WHERE type = 'trigger') + "
                                        "(SELECT count(*) FROM sqlite_temp_master WHERE type = 'trigger')";

// Whether the main file or the connection has triggers, which may change rows a write does not
// name; also true when that cannot be read.
bool MainFileHasTriggers()
{
    const int statement = KeepStatement(TriggerCounter, DbMain, TriggerCountSql);
    const bool none = StepStatement(statement) == 1 && StatementColumnInteger(statement, 0) == 0;
    ResetStatement(statement);
    return !none;
}

// Whether the plant at place `place` stands before the plant of rowid `rowid` in the SortName
// order of the file: 1 or 0, -1 when the file cannot tell (a row is missing or the query fails).
int StandsBefore(std::uint32_t place, std::int64_t rowid)
{
    const std::int64_t other = Names.rowids[place];
    const int statement = KeepStatement(SortNameComparer, DbMain, SortNameOrderSql);
    BindStatementInteger(statement, 0, other);
    BindStatementInteger(statement, 1, rowid);
    const int step = StepStatement(statement);
    const long long order = step == 1 ? StatementColumnInteger(statement, 0) : 0;
    ResetStatement(statement);
    if (step != 1)
        return -1;
    return order < 0 || (order == 0 && other < rowid) ? 1 : 0;
}

// Makes room in vector `held` for `more` elements, growing it by a 64th instead of the doubling
// of a plain insert, so that a change in place does not double the memory the names take.
template <typename Element>
void MakeRoom(std::vector<Element>& held, std::size_t more)
{
    if (held.size() + more > held.capacity())
        held.reserve(held.size() + more + std::max<std::size_t>(1024, held.size() / 64));
}

// Appends `added` to the keys, growing them as MakeRoom grows a vector (a string's own growth
// doubles).
void AppendKeys(const std::string& added)
{
    if (Names.keys.size() + added.size() > Names.keys.capacity()) {
        std::string grown;
        grown.reserve(Names.keys.size() + added.size() + std::max<std::size_t>(64 * 1024, Names.keys.size() / 64));
        grown.append(Names.keys);
        Names.keys.swap(grown);
    }
    Names.keys += added;
}

// Forgets the plant of rowid `rowid`, when the names hold it: its place, its item starts; its keys
// stay behind as dead bytes.
void RemovePlant(std::int64_t rowid)
{
    const auto found = std::find(Names.rowids.begin(), Names.rowids.end(), rowid);
    if (found == Names.rowids.end())
        return;
    const auto place = static_cast<std::uint32_t>(found - Names.rowids.begin());
    const auto first = Names.starts.begin() + static_cast<std::ptrdiff_t>(place) * StartsPerPlant;
    Names.deadBytes += first[ColumnCount] - first[0];
    Names.starts.erase(first, first + StartsPerPlant);
    Names.rowids.erase(found);
    Names.absent.erase(Names.absent.begin() + place);
    for (int column = 0; column < ColumnCount; ++column) {
        if (!Names.itemsBuilt[column])
            continue;
        std::vector<ItemStart>& items = Names.items[column];
        std::size_t kept = 0;
        for (const ItemStart& item : items)
            if (item.plant != place)
                items[kept++] = {item.at, item.plant > place ? item.plant - 1 : item.plant};
        items.resize(kept);
    }
}

// Reads the names of the plant of rowid `rowid` from the file and puts them at the plant's place
// in the SortName order; nothing when the file has no such plant. Returns 1, or 0 when the row or
// its place cannot be read or the keys would grow too large (the names are then no longer whole).
int InsertPlant(std::int64_t rowid)
{
    const int reader = KeepStatement(PlantRowReader, DbMain, PlantRowSql);
    BindStatementInteger(reader, 0, rowid);
    int step = StepStatement(reader);
    std::uint32_t starts[StartsPerPlant] = {};
    std::uint8_t absent = 0;
    std::string added;
    if (step == 1)
        for (int column = 0; column < ColumnCount; ++column) {
            starts[column] = static_cast<std::uint32_t>(Names.keys.size() + added.size());
            if (IsStatementColumnNull(reader, column) || IsStatementColumnBlob(reader, column)) {
                absent |= static_cast<std::uint8_t>(1u << column);
                continue;
            }
            const std::string_view text = StatementColumnTextView(reader, column);
            AppendKey(added, text.data(), text.size());
        }
    ResetStatement(reader);
    if (step != 1 || Names.keys.size() + added.size() > MostKeyBytes)
        return step == 0 ? 1 : 0;
    starts[ColumnCount] = static_cast<std::uint32_t>(Names.keys.size() + added.size());
    // The first place whose plant does not stand before the new one.
    std::uint32_t low = 0;
    std::uint32_t high = static_cast<std::uint32_t>(Names.rowids.size());
    while (low < high) {
        const std::uint32_t middle = low + (high - low) / 2;
        const int before = StandsBefore(middle, rowid);
        if (before < 0)
            return 0;
        if (before)
            low = middle + 1;
        else
            high = middle;
    }
    const std::uint32_t place = low;
    AppendKeys(added);
    MakeRoom(Names.rowids, 1);
    MakeRoom(Names.absent, 1);
    MakeRoom(Names.starts, StartsPerPlant);
    Names.rowids.insert(Names.rowids.begin() + place, rowid);
    Names.absent.insert(Names.absent.begin() + place, absent);
    Names.starts.insert(Names.starts.begin() + static_cast<std::ptrdiff_t>(place) * StartsPerPlant, starts,
                        starts + StartsPerPlant);
    for (int column = 0; column < ColumnCount; ++column) {
        if (!Names.itemsBuilt[column])
            continue;
        std::vector<ItemStart>& items = Names.items[column];
        for (ItemStart& item : items)
            if (item.plant >= place)
                ++item.plant;
        std::vector<ItemStart> plantItems;
        AddPlantItems(place, column, plantItems);
        MakeRoom(items, plantItems.size());
        for (const ItemStart& item : plantItems) {
            const std::string_view text = ItemText(item, column);
            const auto at = std::upper_bound(items.begin(), items.end(), text,
                                             [column](std::string_view t, const ItemStart& i) {
                                                 return t < ItemText(i, column);
                                             });
            items.insert(at, item);
        }
    }
    return 1;
}

// A term with its patterns made into keys.
struct KeyTerm {
    int column = 0;
    std::string pattern;
    std::string unless;
};

// Whether `term` holds for `plant`.
bool TermHolds(const KeyTerm& term, std::uint32_t plant)
{
    if (Names.absent[plant] & (1u << term.column))
        return false;
    const std::string_view key = PlantKey(plant, term.column);
    return LikeMatches(key, term.pattern) && (term.unless.empty() || !LikeMatches(key, term.unless));
}

// Whether any of `terms` holds for `plant`.
bool AnyTermHolds(const std::vector<KeyTerm>& terms, std::uint32_t plant)
{
    for (const KeyTerm& term : terms)
        if (TermHolds(term, plant))
            return true;
    return false;
}

// The fixed characters a pattern begins with, up to its first wildcard.
std::string_view FixedStart(std::string_view pattern)
{
    return pattern.substr(0, std::min(pattern.find_first_of("%_"), pattern.size()));
}

// Adds to `plants` every plant with an item of `column` whose text begins with `fixed`: items at
// the start of the name when `atStart`, else items after a ", ".
void AddItemsStartingWith(int column, std::string_view fixed, bool atStart, std::vector<std::uint32_t>& plants)
{
    BuildItemStarts(column);
    const std::vector<ItemStart>& items = Names.items[column];
    auto it = std::lower_bound(items.begin(), items.end(), fixed,
                               [column](const ItemStart& item, std::string_view text) {
                                   return ItemText(item, column) < text;
                               });
    for (; it != items.end() && ItemText(*it, column).substr(0, fixed.size()) == fixed; ++it)
        if ((it->at == Names.starts[it->plant * StartsPerPlant + column]) == atStart)
            plants.push_back(it->plant);
}

// The plants that may match `term` by its fixed start, added to `plants`. Returns false when the
// pattern has no fixed start at the beginning of a name or list item (every plant must be tried).
bool AddCandidates(const KeyTerm& term, std::vector<std::uint32_t>& plants)
{
    const std::string_view pattern = term.pattern;
    const std::string_view fixed = FixedStart(pattern);
    if (!fixed.empty()) {
        AddItemsStartingWith(term.column, fixed, true, plants);
        return true;
    }
    if (pattern.substr(0, 3) != "%, ")
        return false;
    const std::string_view afterItem = FixedStart(pattern.substr(3));
    if (afterItem.empty())
        return false;
    AddItemsStartingWith(term.column, afterItem, false, plants);
    return true;
}

}  // namespace

int FindPlantsByName(const std::vector<PlantNameTerm>& terms, std::vector<std::int64_t>& ids, std::string& error)
{
    ids.clear();
    for (const PlantNameTerm& term : terms)
        if (term.pattern.size() > LongestLikePattern || term.unless.size() > LongestLikePattern) {
            error = "LIKE or GLOB pattern too complex";
            return 0;
        }
    if (!EnsureNamesCurrent(error))
        return 0;
    std::vector<KeyTerm> keyTerms;
    for (const PlantNameTerm& term : terms)
        if (term.column >= 0 && term.column < ColumnCount)
            keyTerms.push_back({term.column, MatchKey(term.pattern), MatchKey(term.unless)});
    if (keyTerms.empty())
        return 1;
    std::vector<std::uint32_t> candidates;
    bool everyPlant = false;
    for (const KeyTerm& term : keyTerms)
        if (!AddCandidates(term, candidates)) {
            everyPlant = true;
            break;
        }
    std::vector<std::uint32_t> hits;
    if (everyPlant) {
        const auto count = static_cast<std::uint32_t>(Names.rowids.size());
        for (std::uint32_t plant = 0; plant < count; ++plant)
            if (AnyTermHolds(keyTerms, plant))
                hits.push_back(plant);
    } else {
        std::sort(candidates.begin(), candidates.end());
        candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
        for (std::uint32_t plant : candidates)
            if (AnyTermHolds(keyTerms, plant))
                hits.push_back(plant);
    }
    // The plants are held in SortName order, and so are the hits.
    ids.reserve(hits.size());
    for (std::uint32_t plant : hits)
        ids.push_back(Names.rowids[plant]);
    return 1;
}

void NotePlantNamesBeforeWrite()
{
    Names.beforeWrite = {};
    if (!IsStatement(Names.reader) || !IsDatabaseChangeStampKnown(Names.stamp))
        return;
    const DatabaseChangeStamp now = ReadDatabaseChangeStamp(DbMain);
    Names.beforeWrite = NamesCurrentAt(now) && !MainFileHasTriggers() ? now : DatabaseChangeStamp{};
}

void PlantNamesWritten(const std::vector<std::int64_t>& rowids)
{
    const DatabaseChangeStamp before = Names.beforeWrite;
    Names.beforeWrite = {};
    // Nothing noted: the stamp is not read (the file may be held by another program).
    if (!NamesCurrentAt(before))
        return;
    const DatabaseChangeStamp now = ReadDatabaseChangeStamp(DbMain);
    // Another connection's commit moves the data version; the connection's own writes move only
    // its count of changes.
    if (!IsDatabaseChangeStampKnown(now) || now.dataVersion != before.dataVersion ||
        now.schemaVersion != before.schemaVersion)
        return;
    std::vector<std::int64_t> plants = rowids;
    std::sort(plants.begin(), plants.end());
    plants.erase(std::unique(plants.begin(), plants.end()), plants.end());
    for (const std::int64_t rowid : plants)
        RemovePlant(rowid);
    for (const std::int64_t rowid : plants)
        if (!InsertPlant(rowid)) {
            Names.stamp = {};
            return;
        }
    // Keys left behind by many changes are given back by reading the names again.
    const bool manyDead = Names.deadBytes > MostDeadKeyBytes && Names.deadBytes * 2 > Names.keys.size();
    Names.stamp = manyDead ? DatabaseChangeStamp{} : now;
}

std::size_t PlantNameIndexReads()
{
    return Names.reads;
}

std::size_t PlantNameIndexBytes()
{
    std::size_t bytes = Names.keys.capacity() + Names.starts.capacity() * sizeof(std::uint32_t) +
                        Names.rowids.capacity() * sizeof(std::int64_t) + Names.absent.capacity();
    for (const auto& items : Names.items)
        bytes += items.capacity() * sizeof(ItemStart);
    return bytes;
}

std::size_t PlantNameIndexCount()
{
    return Names.rowids.size();
}
