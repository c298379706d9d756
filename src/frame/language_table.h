// The language text table: every user-interface text of Florivane2 by group and key, built from
// the built-in English texts and optionally overlaid by a language file; the lookup; and the
// writing of a language template for translators.
#pragma once

#include <array>
#include <string>
#include <vector>

// The text given for a group or key that the table does not hold.
constexpr const char* TextNotFound = "##### String not found! #####";

// One group of the table: its name in upper case, the index range of its keys and, for each
// first character code 0 to 255, the index of its first key starting with it (0 when none).
struct LanguageGroup {
    std::string name;
    int firstKey = 0;
    int lastKey = 0;
    std::array<int, 256> firstCharIndex{};
};

// The table. Index 0 of each array holds no group or key. The keys of one group occupy one run,
// sorted in ascending order of character codes.
struct LanguageTableRecord {
    std::vector<LanguageGroup> LanguageGroups;
    std::vector<std::string> LanguageKeys;   // upper case
    std::vector<std::string> LanguageTexts;
    int LanguageGroupCount = 0;
    int LanguageKeyCount = 0;
    int LanguageLastGroup = 0;  // group found by the previous lookup
};

extern LanguageTableRecord LanguageTable;

// Builds the table from the built-in English texts and, when `fileName` is not empty and the file
// opens, lays the file's texts over them (keys the file lacks keep their English text; groups and
// keys it has that the table does not know are ignored). Returns 1.
int LoadLanguage(const std::string& fileName);

// The text of `key` in `group`, ignoring the letter case of both; TextNotFound when missing.
std::string LookupText(const std::string& group, const std::string& key);

// The language file of `language`: program folder + "language/" + language + ".lang", the
// extension matched without regard to its letter case ("Deutsch.LANG" is found too).
std::string LanguageFilePath(const std::string& language);

// Writes the current texts of the whole table to `fileName` as a language template: a three-line
// comment header, the groups in table order, each key in sorted order, " = " at character 21.
// A failed write leaves what was at `fileName` before, and a file the program uses (an open
// database, the settings file) is never written over. Returns 1 when the template was written,
// 0 otherwise; nothing is shown.
int WriteLanguageFile(const std::string& fileName);

// Asks for a file name ("Save language template") and writes the template there, adding ".lang"
// when the name does not end in it. Nothing happens when the user cancels; a template that could
// not be written is told once (the text `TemplateNotWritten` of group `Msg`).
void SaveLanguageTemplate();
