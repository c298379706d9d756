// The language text table: building, lookup, language files and templates.
#include "frame/language_table.h"

#include "database/database_texts.h"
#include "database/files_in_use.h"
#include "frame/builtin_texts.h"
#include "frame/preferences_file.h"
#include "platform/file_paths.h"
#include "platform/files.h"
#include "platform/special_folders.h"
#include "platform/text_utf8.h"
#include "runtime/requesters.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

// Holds the user-interface texts in one table that LoadLanguage builds whole and LookupText
// searches. Loading sorts the built-in texts within each group, indexes them by first character,
// lays an optional language file over them and only then replaces the shared table. The sorted
// runs and the index serve both the overlay and the lookup, so they must not be reordered
// afterwards. Template writing goes the other way: it walks the table, writes it as a preferences
// file, then reads that back to add the header and the column layout.
LanguageTableRecord LanguageTable;

namespace {

constexpr char KeyTextSeparator = '\x01';
constexpr int TemplateEqualsColumn = 21;
constexpr int LongestLanguageText = 4096;  // characters; a longer text of a language file is left out

// The code of the first character of `text`, or -1 when it is empty.
int FirstCharCode(const std::string& text)
{
    return text.empty() ? -1 : platform::CodePointAt(text, 0);
}

// Index of the group of `table` named `upperName`, or 0.
int FindGroup(const std::string& upperName, const LanguageTableRecord& table = LanguageTable)
{
    // Groups are numbered from 1, which leaves 0 free to mean that no group matched.
    for (int g = 1; g <= table.LanguageGroupCount; ++g)
        if (table.LanguageGroups[g].name == upperName)
            return g;
    return 0;
}

// `line` of a template with " = " moved to character 21 by spaces before it.
std::string PadTemplateLine(const std::string& line)
{
    // Only the first " = " counts, so one inside the text itself is not touched. For "OK = Yes" it
    // is found at offset 2, so p is 3 and 18 spaces go in: 2 + 18 characters, then " = " starts at
    // character 21. Counting code points rather than bytes keeps keys with accented letters
    // aligned, and a key that already reaches the column stays as it is.
    const auto equals = line.find(" = ");
    if (equals == std::string::npos || platform::TrimBlanks(line).rfind(";", 0) == 0)
        return line;
    const int p = platform::CountCodePoints(line.substr(0, equals)) + 1;
    if (p >= TemplateEqualsColumn)
        return line;
    return line.substr(0, equals) + std::string(TemplateEqualsColumn - p, ' ') + line.substr(equals);
}

// `text` with ASCII letters in upper case, as keys and group names are matched.
std::string UpperAscii(std::string text)
{
    // Bytes of multi-byte UTF-8 characters lie outside a to z and pass through unchanged.
    for (char& c : text)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return text;
}

// `text` without blanks at its end.
std::string WithoutTrailingBlanks(const std::string& text)
{
    const auto last = text.find_last_not_of(" \t");
    return last == std::string::npos ? std::string() : text.substr(0, last + 1);
}

// The index in `table` of key `upperKey` of group `group`, or 0 (the keys of a group are sorted).
int FindKeyIndex(const LanguageTableRecord& table, int group, const std::string& upperKey)
{
    const LanguageGroup& found = table.LanguageGroups[group];
    // An empty group has lastKey one below firstKey, as LoadLanguage leaves it when a group has no
    // texts.
    if (found.lastKey < found.firstKey)
        return 0;
    const auto first = table.LanguageKeys.begin() + found.firstKey;
    const auto end = table.LanguageKeys.begin() + found.lastKey + 1;
    const auto at = std::lower_bound(first, end, upperKey);
    return at != end && *at == upperKey ? static_cast<int>(at - table.LanguageKeys.begin()) : 0;
}

// Lays the texts of the language file `fileName` over those of `table`, reading the file line by
// line: the first section of each group counts and, in it, the first line of each key. A key the
// group does not have, a key given again, a section of an unknown or repeated group and a text
// longer than LongestLanguageText characters are left out (the text in the table stays) and
// logged to standard error. Returns how many lines were left out, or -1 when the file does not
// open.
int OverlayLanguageFile(LanguageTableRecord& table, const std::string& fileName)
{
    // Both lists are indexed like the table's arrays. As key indexes run over the whole table, the
    // same key name in two groups is tracked separately.
    std::vector<char> groupSeen(table.LanguageGroups.size(), 0);
    std::vector<char> keySeen(table.LanguageKeys.size(), 0);
    // Above 0 this is the group being filled, 0 means no known group (also before the first
    // section line), and -1 a group already given. The section line itself is not counted as left
    // out, only the key lines under it.
    int group = 0;
    std::string groupName;
    int leftOut = 0;
    const auto leaveOut = [&](const std::string& key, const char* why) {
        ++leftOut;
        std::fprintf(stderr, "Florivane2: language file %s: [%s] %s left out (%s)\n", fileName.c_str(),
                     groupName.c_str(), key.c_str(), why);
    };
    const int read = ForEachPreferenceLine(fileName, [&](const PreferencesLine& line) {
        if (line.kind == PreferencesLineGroup) {
            groupName = line.name;
            group = FindGroup(UpperAscii(line.name), table);
            if (group > 0 && groupSeen[group])
                group = -1;
            else if (group > 0)
                groupSeen[group] = 1;
            return;
        }
        if (line.kind != PreferencesLineKey)
            return;
        if (group <= 0) {
            leaveOut(line.name, group < 0 ? "its group was given before" : "no such group");
            return;
        }
        const int key = FindKeyIndex(table, group, UpperAscii(line.name));
        if (key == 0) {
            leaveOut(line.name, "no such key");
            return;
        }
        if (keySeen[key]) {
            leaveOut(line.name, "given before");
            return;
        }
        // Marked before the length is checked, so a key whose first text is too long is used up: a
        // shorter second line for it is left out as "given before".
        keySeen[key] = 1;
        std::string text = WithoutTrailingBlanks(line.value);
        if (platform::CountCodePoints(text) > LongestLanguageText) {
            leaveOut(line.name, "text too long");
            return;
        }
        table.LanguageTexts[key] = std::move(text);
    });
    return read ? leftOut : -1;
}

}  // namespace

int LoadLanguage(const std::string& fileName)
{
    // Built apart from the shared table, so lookups keep the old texts until the finished table is
    // moved in.
    LanguageTableRecord table;
    int keyCount = 0;
    for (int g = 0; g < kBuiltinTextGroupCount; ++g)
        keyCount += kBuiltinTextGroups[g].count;
    table.LanguageGroupCount = kBuiltinTextGroupCount;
    table.LanguageKeyCount = keyCount;
    table.LanguageGroups.resize(kBuiltinTextGroupCount + 1);
    table.LanguageKeys.resize(keyCount + 1);
    table.LanguageTexts.resize(keyCount + 1);
    // Only a hint for the next lookup. LookupText checks its range and name before using it, so a
    // value from the old table costs at most a new search.
    table.LanguageLastGroup = LanguageTable.LanguageLastGroup;

    int stored = 0;
    for (int g = 0; g < kBuiltinTextGroupCount; ++g) {
        const BuiltinTextGroup& source = kBuiltinTextGroups[g];
        LanguageGroup& group = table.LanguageGroups[g + 1];
        group.name = platform::UpperCase(source.name);
        // Set before the keys are stored; with lastKey set after them, a group of 3 keys following
        // 10 stored ones gets the run 11 to 13.
        group.firstKey = stored + 1;
        std::vector<std::string> joined;
        // Key and text are joined so that one sort keeps each pair together. The separator sorts
        // below printable characters, so a key comes before longer keys that begin with it,
        // whatever its text is. FindKeyIndex and LookupText depend on this order.
        for (int k = 0; k < source.count; ++k)
            joined.push_back(platform::UpperCase(source.texts[k].key) + KeyTextSeparator + source.texts[k].text);
        std::sort(joined.begin(), joined.end());
        int previousCode = -1;
        for (const std::string& entry : joined) {
            const int index = ++stored;
            const auto split = entry.find(KeyTextSeparator);
            table.LanguageKeys[index] = entry.substr(0, split);
            table.LanguageTexts[index] = entry.substr(split + 1);
            const int code = FirstCharCode(table.LanguageKeys[index]);
            // Sorted keys with the same first character are neighbours, so an index is stored only
            // where the character changes. With CANCEL, CLOSE and OK at 1, 2 and 3, code 67 gets 1
            // and code 79 gets 3.
            if (code != previousCode && code >= 0 && code < 256)
                group.firstCharIndex[code] = index;
            previousCode = code;
        }
        group.lastKey = stored;
    }

    const int leftOut = fileName.empty() ? 0 : OverlayLanguageFile(table, fileName);
    LanguageTable = std::move(table);
    SetDatabaseTextLookup(LookupText);
    // Shown after the new table is in place, so the message itself uses the newly loaded language.
    // A file that did not open gives -1 and no message; the built-in texts then stand.
    if (leftOut > 0)
        runtime::MessageRequester(LookupText("Msg", "Error"),
                                  std::to_string(leftOut) + " " + LookupText("Msg", "LanguageLeftOut") + "\r\n" + fileName,
                                  runtime::MessageButtonsOk | runtime::MessageIconWarning);
    return 1;
}

std::string LookupText(const std::string& group, const std::string& key)
{
    const std::string upperGroup = platform::UpperCase(group);
    const std::string upperKey = platform::UpperCase(key);
    LanguageTableRecord& table = LanguageTable;
    // Repeated lookups in one group skip the group search. The range is tested before the name, so
    // that the index is valid when it is used; after a miss the hint is 0 and the next call
    // searches again. Even a lookup therefore writes to the shared table.
    const int last = table.LanguageLastGroup;
    if (last < 1 || last > table.LanguageGroupCount || table.LanguageGroups[last].name != upperGroup)
        table.LanguageLastGroup = FindGroup(upperGroup);
    if (table.LanguageLastGroup == 0)
        return TextNotFound;
    const LanguageGroup& found = table.LanguageGroups[table.LanguageLastGroup];
    const int code = FirstCharCode(upperKey);
    if (code < 0 || code > 255 || found.firstCharIndex[code] == 0)
        return TextNotFound;
    // Starts at the first key with the same first character and stops at the first key that sorts
    // after the wanted one. For CAT among CANCEL, CLOSE and OK, it passes CANCEL and ends at CLOSE
    // without reaching OK.
    for (int k = found.firstCharIndex[code]; k <= found.lastKey; ++k) {
        const int order = upperKey.compare(table.LanguageKeys[k]);
        if (order == 0)
            return table.LanguageTexts[k];
        if (order < 0)
            break;
    }
    return TextNotFound;
}

std::string LanguageFilePath(const std::string& language)
{
    const std::string folder = platform::ProgramFolder() + "language/";
    std::vector<platform::FolderEntry> entries;
    platform::ListFolder(folder, language + ".lang", entries);
    // The name must begin with `language` in the same letter case. When no entry fits, the plain
    // path is returned although no such file was found, and LoadLanguage then keeps the built-in
    // texts.
    for (const platform::FolderEntry& entry : entries)
        if (!entry.isFolder && entry.name.compare(0, language.size(), language) == 0)
            return folder + entry.name;
    return folder + language + ".lang";
}

int WriteLanguageFile(const std::string& fileName)
{
    const std::string target = platform::ResolveProgramPath(fileName);
    // Tested before CreatePreferences, so nothing is begun on a file that is in use.
    if (target.empty() || IsFileInUse(target))
        return 0;
    PreferencesFile file;
    CreatePreferences(file, target);
    for (int g = 1; g <= LanguageTable.LanguageGroupCount; ++g) {
        const LanguageGroup& group = LanguageTable.LanguageGroups[g];
        SelectPreferenceGroup(file, group.name);
        for (int k = group.firstKey; k <= group.lastKey; ++k)
            WritePreferenceText(file, LanguageTable.LanguageKeys[k], LanguageTable.LanguageTexts[k]);
    }
    if (!ClosePreferences(file))
        return 0;

    const std::string temp = platform::MakeSiblingTempFile(target);
    if (temp.empty())
        return 0;
    std::ifstream in(target, std::ios::binary);
    if (!in) {
        platform::DeleteFile(temp);
        return 0;
    }
    std::stringstream written;
    written << in.rdbuf();
    in.close();
    const std::string bytes = written.str();
    std::string output;
    if (bytes.rfind("\xEF\xBB\xBF", 0) == 0)
        output = "\xEF\xBB\xBF";
    // The last ";" has no line end of its own. The line break put before each "[" line ends it
    // when a group comes first, and gives a blank line before the later groups.
    output += ";\r\n; Florivane Language File\r\n;";
    std::vector<std::string> lines = SplitSettingsText(bytes.rfind("\xEF\xBB\xBF", 0) == 0 ? bytes : "\xEF\xBB\xBF" + bytes);
    for (const std::string& line : lines) {
        if (line.rfind("[", 0) == 0)
            output += "\r\n";
        output += PadTemplateLine(line) + "\r\n";
    }
    // There is no O_CREAT because MakeSiblingTempFile has already made the file; if it is gone by
    // now, the open fails and the function returns 0.
    const int fd = open(temp.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    bool ok = fd >= 0 && write(fd, output.data(), output.size()) == static_cast<ssize_t>(output.size());
    // A write error can show up only at close, so its result counts before the temporary file may
    // replace the target.
    if (fd >= 0 && close(fd) != 0)
        ok = false;
    if (ok && platform::ReplaceFile(temp, target))
        return 1;
    platform::DeleteFile(temp);
    return 0;
}

void SaveLanguageTemplate()
{
    std::string name = runtime::SaveFileRequester("Save language template", "", "Language file (*.lang)|*.lang", 0);
    if (name.empty())
        return;
    // The length test comes first because size() - 5 would wrap round for a shorter name, and
    // compare would then throw.
    if (name.size() < 5 || name.compare(name.size() - 5, 5, ".lang") != 0)
        name += ".lang";
    if (!WriteLanguageFile(name))
        runtime::MessageRequester(LookupText("Msg", "Error"), LookupText("Msg", "TemplateNotWritten"),
                                  runtime::MessageButtonsOk | runtime::MessageIconError);
}
