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
#include <fstream>
#include <sstream>

LanguageTableRecord LanguageTable;

namespace {

constexpr char KeyTextSeparator = '\x01';
constexpr int TemplateEqualsColumn = 21;

// The code of the first character of `text`, or -1 when it is empty.
int FirstCharCode(const std::string& text)
{
    return text.empty() ? -1 : platform::CodePointAt(text, 0);
}

// Index of the group named `upperName`, or 0.
int FindGroup(const std::string& upperName)
{
    for (int g = 1; g <= LanguageTable.LanguageGroupCount; ++g)
        if (LanguageTable.LanguageGroups[g].name == upperName)
            return g;
    return 0;
}

// `line` of a template with " = " moved to character 21 by spaces before it.
std::string PadTemplateLine(const std::string& line)
{
    const auto equals = line.find(" = ");
    if (equals == std::string::npos || platform::TrimBlanks(line).rfind(";", 0) == 0)
        return line;
    const int p = platform::CountCodePoints(line.substr(0, equals)) + 1;
    if (p >= TemplateEqualsColumn)
        return line;
    return line.substr(0, equals) + std::string(TemplateEqualsColumn - p, ' ') + line.substr(equals);
}

}  // namespace

int LoadLanguage(const std::string& fileName)
{
    LanguageTableRecord table;
    int keyCount = 0;
    for (int g = 0; g < kBuiltinTextGroupCount; ++g)
        keyCount += kBuiltinTextGroups[g].count;
    table.LanguageGroupCount = kBuiltinTextGroupCount;
    table.LanguageKeyCount = keyCount;
    table.LanguageGroups.resize(kBuiltinTextGroupCount + 1);
    table.LanguageKeys.resize(keyCount + 1);
    table.LanguageTexts.resize(keyCount + 1);
    table.LanguageLastGroup = LanguageTable.LanguageLastGroup;

    int stored = 0;
    for (int g = 0; g < kBuiltinTextGroupCount; ++g) {
        const BuiltinTextGroup& source = kBuiltinTextGroups[g];
        LanguageGroup& group = table.LanguageGroups[g + 1];
        group.name = platform::UpperCase(source.name);
        group.firstKey = stored + 1;
        std::vector<std::string> joined;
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
            if (code != previousCode && code >= 0 && code < 256)
                group.firstCharIndex[code] = index;
            previousCode = code;
        }
        group.lastKey = stored;
    }

    PreferencesFile file;
    if (!fileName.empty() && OpenPreferences(file, fileName)) {
        for (int g = 1; g <= table.LanguageGroupCount; ++g) {
            const LanguageGroup& group = table.LanguageGroups[g];
            if (group.lastKey < group.firstKey)
                continue;
            SelectPreferenceGroup(file, group.name);
            for (int k = group.firstKey; k <= group.lastKey; ++k)
                table.LanguageTexts[k] = ReadPreferenceText(file, table.LanguageKeys[k], table.LanguageTexts[k]);
        }
        ClosePreferences(file);
    }
    LanguageTable = std::move(table);
    SetDatabaseTextLookup(LookupText);
    return 1;
}

std::string LookupText(const std::string& group, const std::string& key)
{
    const std::string upperGroup = platform::UpperCase(group);
    const std::string upperKey = platform::UpperCase(key);
    LanguageTableRecord& table = LanguageTable;
    const int last = table.LanguageLastGroup;
    if (last < 1 || last > table.LanguageGroupCount || table.LanguageGroups[last].name != upperGroup)
        table.LanguageLastGroup = FindGroup(upperGroup);
    if (table.LanguageLastGroup == 0)
        return TextNotFound;
    const LanguageGroup& found = table.LanguageGroups[table.LanguageLastGroup];
    const int code = FirstCharCode(upperKey);
    if (code < 0 || code > 255 || found.firstCharIndex[code] == 0)
        return TextNotFound;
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
    for (const platform::FolderEntry& entry : entries)
        if (!entry.isFolder && entry.name.compare(0, language.size(), language) == 0)
            return folder + entry.name;
    return folder + language + ".lang";
}

int WriteLanguageFile(const std::string& fileName)
{
    const std::string target = platform::ResolveProgramPath(fileName);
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
    output += ";\r\n; Florivane Language File\r\n;";
    std::vector<std::string> lines = SplitSettingsText(bytes.rfind("\xEF\xBB\xBF", 0) == 0 ? bytes : "\xEF\xBB\xBF" + bytes);
    for (const std::string& line : lines) {
        if (line.rfind("[", 0) == 0)
            output += "\r\n";
        output += PadTemplateLine(line) + "\r\n";
    }
    const int fd = open(temp.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    bool ok = fd >= 0 && write(fd, output.data(), output.size()) == static_cast<ssize_t>(output.size());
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
    if (name.size() < 5 || name.compare(name.size() - 5, 5, ".lang") != 0)
        name += ".lang";
    if (!WriteLanguageFile(name))
        runtime::MessageRequester(LookupText("Msg", "Error"), LookupText("Msg", "TemplateNotWritten"),
                                  runtime::MessageButtonsOk | runtime::MessageIconError);
}
