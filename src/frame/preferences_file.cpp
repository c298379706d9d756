// Reading and writing settings-style files.
#include "frame/preferences_file.h"

#include "platform/file_paths.h"
#include "platform/files.h"
#include "platform/locale_numbers.h"

#include <fstream>
#include <sstream>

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

}  // namespace

std::vector<std::string> SplitSettingsText(const std::string& bytes)
{
    const bool utf8 = bytes.compare(0, kByteOrderMark.size(), kByteOrderMark) == 0;
    const std::string text = utf8 ? bytes.substr(kByteOrderMark.size()) : Latin1ToUtf8(bytes);
    std::vector<std::string> lines;
    std::string line;
    bool pending = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(line);
            line.clear();
            pending = false;
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            line += c;
            pending = true;
        }
    }
    if (pending)
        lines.push_back(line);
    return lines;
}

int OpenPreferences(PreferencesFile& file, const std::string& path)
{
    file = PreferencesFile{};
    std::ifstream in(platform::ResolveProgramPath(path), std::ios::binary);
    if (path.empty() || !in)
        return 0;
    std::stringstream bytes;
    bytes << in.rdbuf();
    for (const std::string& raw : SplitSettingsText(bytes.str())) {
        const std::string line = SkipLeadingBlanks(raw);
        if (!line.empty())
            file.lines.push_back(ParseLine(line));
    }
    file.path = path;
    file.isOpen = true;
    return 1;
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
    int result = 1;
    if (file.isOpen && file.changed)
        result = platform::WriteWholeFile(platform::ResolveProgramPath(file.path), FormatPreferences(file)) ==
                         platform::WriteWholeFileWritten
                     ? 1
                     : 0;
    file = PreferencesFile{};
    return result;
}
