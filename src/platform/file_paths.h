// Path texts: the parts of a path, stored Windows paths turned into paths of this system, and
// relative paths resolved against the program folder (never the current folder).
#pragma once

#include <string>

namespace platform {

// `path` with every "\" turned into "/", for paths stored in data or settings files that were
// written on Windows. The stored text itself stays as it is; convert where the path is used.
std::string NativePath(const std::string& path);

// `path` as a path to use: "\" turned into "/", and a relative path taken as relative to the
// program folder. An absolute path stays as it is; "" stays "".
std::string ResolveProgramPath(const std::string& path);

// The folder part of `path`: everything up to and including the last "/" or "\"; "" when there
// is none.
std::string FolderPart(const std::string& path);

// The file part of `path`: everything after the last "/" or "\".
std::string FilePart(const std::string& path);

// The extension of the file part of `path`: the text after its last "."; "" when the file part
// has no ".".
std::string ExtensionPart(const std::string& path);

// The file part of `path` without its last "." and extension.
std::string NameWithoutExtension(const std::string& path);

}  // namespace platform
