// Path texts: parts, separators and the program folder as the base of relative paths.
#include "platform/file_paths.h"

#include "platform/special_folders.h"

namespace platform {

namespace {

// The position just after the last "/" or "\" of `path`, 0 when it holds neither.
std::string::size_type FileStart(const std::string& path)
{
    const std::string::size_type separator = path.find_last_of("/\\");
    return separator == std::string::npos ? 0 : separator + 1;
}

}  // namespace

std::string NativePath(const std::string& path)
{
    std::string native = path;
    for (char& c : native)
        if (c == '\\')
            c = '/';
    return native;
}

std::string ResolveProgramPath(const std::string& path)
{
    if (path.empty())
        return std::string();
    const std::string native = NativePath(path);
    if (native[0] == '/')
        return native;
    return ProgramFolder() + native;
}

std::string FolderPart(const std::string& path)
{
    return path.substr(0, FileStart(path));
}

std::string FilePart(const std::string& path)
{
    return path.substr(FileStart(path));
}

std::string ExtensionPart(const std::string& path)
{
    const std::string file = FilePart(path);
    const std::string::size_type dot = file.rfind('.');
    return dot == std::string::npos ? std::string() : file.substr(dot + 1);
}

std::string NameWithoutExtension(const std::string& path)
{
    const std::string file = FilePart(path);
    const std::string::size_type dot = file.rfind('.');
    return dot == std::string::npos ? file : file.substr(0, dot);
}

}  // namespace platform
