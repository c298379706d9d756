// Path parts of this system's and of stored Windows paths, and relative paths resolved
// against the program folder.
#include "platform/file_paths.h"

#include "platform/special_folders.h"

#include <gtest/gtest.h>

using namespace platform;

// Checks how a path is cut into folder, file, extension and bare name, and how stored paths become
// usable ones. NativePath only turns backslashes into slashes, while ResolveProgramPath also puts
// the program folder before a relative path. Absolute and empty paths come back unchanged.
TEST(FilePaths, PartsSplitAtTheLastSlashOrBackslash)
{
    struct Case {
        const char* path;
        const char* folder;
        const char* file;
        const char* extension;
        const char* name;
    };
    // A dot counts only after the last separator, so "report.v2/index" has no extension. The last
    // dot decides: "archive.tar.gz" gives "gz" and "archive.tar", and ".hidden" is all extension
    // with an empty name.
    const Case cases[] = {
        {"C:\\Data\\plants.gvb2", "C:\\Data\\", "plants.gvb2", "gvb2", "plants"},
        {"/home/g/report.v2/index", "/home/g/report.v2/", "index", "", "index"},
        {"PicLib3\\Rosa\\rose (rs).jpg", "PicLib3\\Rosa\\", "rose (rs).jpg", "jpg", "rose (rs)"},
        {"archive.tar.gz", "", "archive.tar.gz", "gz", "archive.tar"},
        {"/tmp/folder/", "/tmp/folder/", "", "", ""},
        {".hidden", "", ".hidden", "hidden", ""},
        {"", "", "", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FolderPart(c.path), c.folder) << c.path;
        EXPECT_EQ(FilePart(c.path), c.file) << c.path;
        EXPECT_EQ(ExtensionPart(c.path), c.extension) << c.path;
        EXPECT_EQ(NameWithoutExtension(c.path), c.name) << c.path;
    }
}

TEST(FilePaths, StoredWindowsPathsUseSlashes)
{
    EXPECT_EQ(NativePath("html\\glossary.htm"), "html/glossary.htm");
    EXPECT_EQ(NativePath("Marrowick\\Florivane2\\Florivane.prefs"),
              "Marrowick/Florivane2/Florivane.prefs");
    EXPECT_EQ(NativePath("/already/fine"), "/already/fine");
}

TEST(FilePaths, RelativePathsAreTheProgramFolders)
{
    const std::string programFolder = ProgramFolder();
    ASSERT_FALSE(programFolder.empty());
    // The file name is appended directly, so ProgramFolder has to end with a slash.
    EXPECT_EQ(ResolveProgramPath("Florivane.gvb2"), programFolder + "Florivane.gvb2");
    EXPECT_EQ(ResolveProgramPath("language\\Deutsch.lang"), programFolder + "language/Deutsch.lang");
    EXPECT_EQ(ResolveProgramPath("/srv/plants/Florivane.gvb2"), "/srv/plants/Florivane.gvb2");
    EXPECT_EQ(ResolveProgramPath(""), "");
}
