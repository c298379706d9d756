// Settings-style text files: the settings file "Florivane.prefs" and the language files share
// this syntax of "[Group]" lines, "Key = Value" lines and "; comment" lines. A file is read whole
// when it is opened and, when something changed, written whole when it is closed: UTF-8 with the
// byte-order mark, an empty line, then every line with CR LF. A file without the mark is read as
// ISO 8859-1. Nothing is kept between an open and a close, except the one file that the start-up
// holds in memory while its readers run (HoldPreferencesSnapshot).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// One line of a settings-style file.
struct PreferencesLine {
    int kind = 0;       // PreferencesLineGroup, PreferencesLineKey or PreferencesLineComment
    std::string name;   // group name, key (trailing blanks removed) or comment text
    std::string value;  // the key's value as it stands after "=" and its blanks
    bool hasEquals = true;
};

constexpr int PreferencesLineGroup = 1;
constexpr int PreferencesLineKey = 2;
constexpr int PreferencesLineComment = 3;

// An open settings-style file.
struct PreferencesFile {
    std::string path;
    std::vector<PreferencesLine> lines;
    std::string groupName;  // the group selected last
    int groupLine = -1;     // index of its group line; -1 when the file has no such group (yet)
    bool isOpen = false;
    bool changed = false;
    bool borrowed = false;  // the lines are those held in memory, given back by ClosePreferences
};

// Reads the file at `path` into `file`. Returns 1, or 0 when it cannot be opened (the caller then
// keeps its own values).
int OpenPreferences(PreferencesFile& file, const std::string& path);

// Reads the file at `path` and calls `take` with each line that is not blank, parsed as
// OpenPreferences parses it, keeping none of them: memory for the file's bytes and one line.
// Returns 1, or 0 when it cannot be opened or read.
int ForEachPreferenceLine(const std::string& path, const std::function<void(const PreferencesLine&)>& take);

// Reads the file at `path` once and keeps its lines in memory: until ReleasePreferencesSnapshot,
// OpenPreferences of that file takes the lines held (without copying them) while the file on
// disk is the one that was read, unchanged (same file, size and modification time), and
// ClosePreferences gives them back, as written when it wrote the file. A file changed on disk
// meanwhile, or opened again before the open that has the lines is closed, is read from disk.
// Holding the file already held and unchanged reads nothing. Returns 1, or 0 when it cannot be
// read (nothing is held then).
int HoldPreferencesSnapshot(const std::string& path);

// Forgets the lines held by HoldPreferencesSnapshot; later opens read the file from disk.
void ReleasePreferencesSnapshot();

// How many times this process has read a settings-style file from disk.
int PreferencesFileReads();

// How many times ClosePreferences in this process could not write a file that had changed (a
// full disk, a file or folder it may not write); the file then stays as it was.
int PreferencesWriteFailures();

// Starts a new, empty file that ClosePreferences writes at `path` (replacing any file there).
// Returns 1.
int CreatePreferences(PreferencesFile& file, const std::string& path);

// Selects the group `name` (letter case of ASCII letters ignored) for the reads and writes that
// follow. A group the file does not have is made, at the end of the file, by the first write.
void SelectPreferenceGroup(PreferencesFile& file, const std::string& name);

// The text of `key` in the selected group without its trailing blanks, or `fallback` when the
// group or key is missing.
std::string ReadPreferenceText(const PreferencesFile& file, const std::string& key, const std::string& fallback);

// The value of `key` in the selected group as a 64-bit integer (a value that is not a number reads
// as 0), or `fallback` when the group or key is missing.
std::int64_t ReadPreferenceInteger(const PreferencesFile& file, const std::string& key, std::int64_t fallback);

// Writes `value` for `key` in the selected group: an existing key gets the value in place, a new
// key goes at the end of its group. Writing the value a key already has changes nothing.
void WritePreferenceText(PreferencesFile& file, const std::string& key, const std::string& value);
void WritePreferenceInteger(PreferencesFile& file, const std::string& key, std::int64_t value);

// The keys of the selected group, in file order.
std::vector<std::string> PreferenceKeys(const PreferencesFile& file);

// Closes `file`, first writing it whole when it changed (through a link to its file, keeping
// the file's mode and owner, crash-safe where its folder allows; see platform::WriteWholeFile).
// A read-only file gets nothing. Returns 1, or 0 when a needed write failed or was refused.
int ClosePreferences(PreferencesFile& file);

// The bytes of `file` as ClosePreferences writes them.
std::string FormatPreferences(const PreferencesFile& file);

// Splits `bytes` read from a settings-style file into lines of text: UTF-8 after a byte-order mark
// (which is dropped), ISO 8859-1 otherwise; lines end in CR, LF or CR LF; empty lines are kept.
std::vector<std::string> SplitSettingsText(const std::string& bytes);
