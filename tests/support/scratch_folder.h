// Scratch folders of the tests: a new empty folder for one test, removed with its files at the
// end, and one folder for the whole test program.
#pragma once

#include <string>

namespace testsupport {

// A new empty folder under the system's temporary folder, removed with everything in it when the
// object ends. A folder that cannot be made fails the running test.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    // The folder's path, without a trailing "/".
    const std::string& path() const { return path_; }

    // The path of `name` inside the folder.
    std::string file(const std::string& name) const { return path_ + "/" + name; }
    std::string operator/(const std::string& name) const { return file(name); }

private:
    std::string path_;
};

// The scratch folder of this test program, made on first use and removed when the program ends;
// its path ends in "/".
const std::string& ProgramScratchFolder();

}  // namespace testsupport
