// Reading and writing settings-style files.
#include "frame/preferences_file.h"

#include "platform/file_paths.h"
#include "platform/files.h"
#include "platform/locale_numbers.h"

#include <cerrno>
#include <fcntl.h>
#include <functional>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const std::string kByteOrderMark = "\xEF\xBB\xBF";

bool EqualAsciiIgnoringCase(const std::string& a, const std::string& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'a' && x <= 'z')
            x = static_cast<char>(x - 'a' + 'A');
        if (y >= 'a' && y <= 'z')
            y = static_cast<char>(y - 'a' + 'A');
        if (x != y)
            return false;
    }
    return true;
}

std::string TrimTrailingBlanks(const std::string& text)
{
    const auto last = text.find_last_not_of(" \t");
    return last == std::string::npos ? std::string() : text.substr(0, last + 1);
}

std::string SkipLeadingBlanks(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t");
    return first == std::string::npos ? std::string() : text.substr(first);
}

std::string Latin1ToUtf8(const std::string& bytes)
{
    std::string text;
    text.reserve(bytes.size());
    for (unsigned char c : bytes) {
        if (c < 0x80) {
            text += static_cast<char>(c);
        } else {
            text += static_cast<char>(0xC0 | (c >> 6));
            text += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return text;
}

PreferencesLine ParseLine(const std::string& line)
{
    PreferencesLine parsed;
    if (line[0] == ';') {
        parsed.kind = PreferencesLineComment;
        parsed.name = line.substr(line.size() > 1 && line[1] == ' ' ? 2 : 1);
    } else if (line[0] == '[') {
        parsed.kind = PreferencesLineGroup;
        const auto close = line.find(']');
        parsed.name = line.substr(1, close == std::string::npos ? std::string::npos : close - 1);
    } else {
        parsed.kind = PreferencesLineKey;
        const auto equals = line.find('=');
        parsed.hasEquals = equals != std::string::npos;
        parsed.name = TrimTrailingBlanks(line.substr(0, equals));
        if (parsed.hasEquals)
            parsed.value = SkipLeadingBlanks(line.substr(equals + 1));
    }
    return parsed;
}

// The range [first, end) of the selected group's key lines; first > end when the group is absent.
void GroupRange(const PreferencesFile& file, int& first, int& end)
{
    if (file.groupLine < 0) {
        first = 1;
        end = 0;
        return;
    }
    first = file.groupLine + 1;
    end = first;
    while (end < static_cast<int>(file.lines.size()) && file.lines[end].kind != PreferencesLineGroup)
        ++end;
}

// Index of the first line of `key` in the selected group, or -1.
int FindKeyLine(const PreferencesFile& file, const std::string& key)
{
    int first, end;
    GroupRange(file, first, end);
    for (int i = first; i < end; ++i)
        if (file.lines[i].kind == PreferencesLineKey && EqualAsciiIgnoringCase(file.lines[i].name, key))
            return i;
    return -1;
}

// What tells a file on disk from another or from its earlier content.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = -1;
    struct timespec modified {};
};

// The lines of one settings-style file kept in memory, and the file they were read from.
struct PreferencesSnapshot {
    bool held = false;
    bool lent = false;  // the lines are with an open file
    std::string path;  // resolved
    FileIdentity identity;
    std::vector<PreferencesLine> lines;
};

PreferencesSnapshot gSnapshot;
int gFileReads = 0;
int gWriteFailures = 0;

// The identity of the file that `info` describes.
FileIdentity IdentityOf(const struct stat& info)
{
    FileIdentity identity;
    identity.device = info.st_dev;
    identity.inode = info.st_ino;
    identity.size = info.st_size;
    identity.modified = info.st_mtim;
    return identity;
}

// 1 when `a` and `b` are the same file with the same size and modification time.
bool SameIdentity(const FileIdentity& a, const FileIdentity& b)
{
    return a.device == b.device && a.inode == b.inode && a.size == b.size &&
           a.modified.tv_sec == b.modified.tv_sec && a.modified.tv_nsec == b.modified.tv_nsec;
}

// 1 when the snapshot holds the file at `resolved` as it is on disk now.
bool SnapshotServes(const std::string& resolved)
{
    struct stat info {};
    return gSnapshot.held && !resolved.empty() && resolved == gSnapshot.path && stat(resolved.c_str(), &info) == 0 &&
           SameIdentity(IdentityOf(info), gSnapshot.identity);
}

// Takes the lines of `file`, just written to the file at `resolved`, into the snapshot, which now
// stands for that file as it is on disk. Drops the snapshot when the file cannot be looked at.
void TakeBackLines(PreferencesFile& file, const std::string& resolved)
{
    struct stat info {};
    if (stat(resolved.c_str(), &info) != 0) {
        ReleasePreferencesSnapshot();
        return;
    }
    gSnapshot.lines = std::move(file.lines);
    gSnapshot.identity = IdentityOf(info);
    gSnapshot.lent = false;
}

// Calls `take` with every line of `bytes` (a settings-style file's bytes), as UTF-8 text: UTF-8
// after a byte-order mark (which is dropped), ISO 8859-1 otherwise; lines end in CR, LF or CR LF.
void ForEachSettingsLine(const std::string& bytes, const std::function<void(std::string_view)>& take)
{
    const bool utf8 = bytes.compare(0, kByteOrderMark.size(), kByteOrderMark) == 0;
    const std::string converted = utf8 ? std::string() : Latin1ToUtf8(bytes);
    const std::string_view text =
        utf8 ? std::string_view(bytes).substr(kByteOrderMark.size()) : std::string_view(converted);
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            take(text.substr(start));
            return;
        }
        take(text.substr(start, end - start));
        start = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
    }
}

// Reads the settings-style file at `resolved` and calls `take` with each of its lines that is not
// blank, parsed (leading blanks dropped), and puts the file's identity into `identity`. Returns 1,
// or 0 when it cannot be opened or read.
int ParsePreferenceLines(const std::string& resolved, FileIdentity& identity,
                         const std::function<void(PreferencesLine&&)>& take)
{
    const int fd = open(resolved.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return 0;
    struct stat info {};
    std::string bytes;
    int ok = fstat(fd, &info) == 0 && !S_ISDIR(info.st_mode);
    if (ok && info.st_size > 0)
        bytes.reserve(static_cast<size_t>(info.st_size));
    char buffer[1 << 16];
    while (ok) {
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            ok = got == 0;
            break;
        }
        bytes.append(buffer, static_cast<size_t>(got));
    }
    close(fd);
    if (!ok)
        return 0;
    ++gFileReads;
    identity = IdentityOf(info);
    ForEachSettingsLine(bytes, [&](std::string_view raw) {
        const size_t first = raw.find_first_not_of(" \t");
        if (first != std::string_view::npos)
            take(ParseLine(std::string(raw.substr(first))));
    });
    return 1;
}

// Reads the settings-style file at `resolved` into `lines` (empty lines and leading blanks
// dropped) and its identity into `identity`. Returns 1, or 0 when it cannot be opened or read.
int ReadPreferenceLines(const std::string& resolved, std::vector<PreferencesLine>& lines, FileIdentity& identity)
{
    lines.clear();
    return ParsePreferenceLines(resolved, identity, [&](PreferencesLine&& line) { lines.push_back(std::move(line)); });
}

}  // namespace

std::vector<std::string> SplitSettingsText(const std::string& bytes)
{
    std::vector<std::string> lines;
    ForEachSettingsLine(bytes, [&](std::string_view line) { lines.emplace_back(line); });
    return lines;
}

int ForEachPreferenceLine(const std::string& path, const std::function<void(const PreferencesLine&)>& take)
{
    FileIdentity ignored;
    return !path.empty() &&
           ParsePreferenceLines(platform::ResolveProgramPath(path), ignored, [&](PreferencesLine&& line) { take(line); });
}

int OpenPreferences(PreferencesFile& file, const std::string& path)
{
    file = PreferencesFile{};
    if (path.empty())
        return 0;
    const std::string resolved = platform::ResolveProgramPath(path);
    if (!gSnapshot.lent && SnapshotServes(resolved)) {
        file.lines = std::move(gSnapshot.lines);
        gSnapshot.lent = true;
        file.borrowed = true;
    } else {
        FileIdentity ignored;
        if (!ReadPreferenceLines(resolved, file.lines, ignored))
            return 0;
    }
    file.path = path;
    file.isOpen = true;
    return 1;
}

int HoldPreferencesSnapshot(const std::string& path)
{
    const std::string resolved = path.empty() ? std::string() : platform::ResolveProgramPath(path);
    if (SnapshotServes(resolved))
        return 1;
    ReleasePreferencesSnapshot();
    if (resolved.empty() || !ReadPreferenceLines(resolved, gSnapshot.lines, gSnapshot.identity))
        return 0;
    gSnapshot.path = resolved;
    gSnapshot.held = true;
    return 1;
}

void ReleasePreferencesSnapshot()
{
    PreferencesSnapshot none;
    std::swap(gSnapshot, none);
}

int PreferencesFileReads()
{
    return gFileReads;
}

int PreferencesWriteFailures()
{
    return gWriteFailures;
}

int CreatePreferences(PreferencesFile& file, const std::string& path)
{
    file = PreferencesFile{};
    file.path = path;
    file.isOpen = true;
    file.changed = true;
    return 1;
}

void SelectPreferenceGroup(PreferencesFile& file, const std::string& name)
{
    file.groupName = name;
    file.groupLine = -1;
    for (size_t i = 0; i < file.lines.size(); ++i)
        if (file.lines[i].kind == PreferencesLineGroup && EqualAsciiIgnoringCase(file.lines[i].name, name)) {
            file.groupLine = static_cast<int>(i);
            return;
        }
}

std::string ReadPreferenceText(const PreferencesFile& file, const std::string& key, const std::string& fallback)
{
    const int line = FindKeyLine(file, key);
    return line >= 0 ? TrimTrailingBlanks(file.lines[line].value) : fallback;
}

std::int64_t ReadPreferenceInteger(const PreferencesFile& file, const std::string& key, std::int64_t fallback)
{
    const int line = FindKeyLine(file, key);
    return line >= 0 ? platform::ParseIntegerValue(file.lines[line].value) : fallback;
}

void WritePreferenceText(PreferencesFile& file, const std::string& key, const std::string& value)
{
    if (!file.isOpen)
        return;
    if (const int found = FindKeyLine(file, key); found >= 0) {
        PreferencesLine& line = file.lines[found];
        if (line.value != value || !line.hasEquals) {
            line.value = value;
            line.hasEquals = true;
            file.changed = true;
        }
        return;
    }
    if (file.groupLine < 0) {
        PreferencesLine group;
        group.kind = PreferencesLineGroup;
        group.name = file.groupName;
        file.lines.push_back(group);
        file.groupLine = static_cast<int>(file.lines.size()) - 1;
    }
    int first, end;
    GroupRange(file, first, end);
    PreferencesLine line;
    line.kind = PreferencesLineKey;
    line.name = key;
    line.value = value;
    file.lines.insert(file.lines.begin() + end, line);
    file.changed = true;
}

void WritePreferenceInteger(PreferencesFile& file, const std::string& key, std::int64_t value)
{
    WritePreferenceText(file, key, std::to_string(value));
}

std::vector<std::string> PreferenceKeys(const PreferencesFile& file)
{
    std::vector<std::string> keys;
    int first, end;
    GroupRange(file, first, end);
    for (int i = first; i < end; ++i)
        if (file.lines[i].kind == PreferencesLineKey)
            keys.push_back(file.lines[i].name);
    return keys;
}

std::string FormatPreferences(const PreferencesFile& file)
{
    std::string bytes = kByteOrderMark + "\r\n";
    for (const PreferencesLine& line : file.lines) {
        if (line.kind == PreferencesLineGroup)
            bytes += "[" + line.name + "]";
        else if (line.kind == PreferencesLineComment)
            bytes += "; " + line.name;
        else if (line.hasEquals)
            bytes += line.name + " = " + line.value;
        else
            bytes += line.name;
        bytes += "\r\n";
    }
    return bytes;
}

int ClosePreferences(PreferencesFile& file)
{
    const std::string resolved = file.isOpen ? platform::ResolveProgramPath(file.path) : std::string();
    const bool returning = file.borrowed && gSnapshot.held && gSnapshot.lent;
    const bool written = file.isOpen && file.changed &&
                         platform::WriteWholeFile(resolved, FormatPreferences(file)) == platform::WriteWholeFileWritten;
    const int result = !file.isOpen || !file.changed || written;
    if (!result)
        ++gWriteFailures;
    if (written && gSnapshot.held && resolved == gSnapshot.path) {
        // The lines held no longer match the file unless they are the ones just written.
        if (returning || !gSnapshot.lent)
            TakeBackLines(file, resolved);
        else
            ReleasePreferencesSnapshot();
    } else if (returning && file.changed) {
        ReleasePreferencesSnapshot();
    } else if (returning) {
        gSnapshot.lines = std::move(file.lines);
        gSnapshot.lent = false;
    }
    file = PreferencesFile{};
    return result;
}
