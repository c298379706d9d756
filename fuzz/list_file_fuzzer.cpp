// One libFuzzer entry point over the plant-list file reader: the input is taken as the bytes of an
// import file, decoded by its byte-order mark and read into entries; the same bytes are also read
// as text that skipped the decoding, so that the field reader meets bytes the decoding would have
// changed. The rules of list_file_checks.h are checked on both readings; a broken one is printed
// and ends the run.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "list_file_checks.h"

namespace {

// Checks the reading of `text`; prints the broken rule and aborts when one is broken.
void ReadAndCheck(const std::string& text)
{
    const std::string fault = listfilechecks::CheckListFileReading(text);
    if (fault.empty())
        return;
    std::fprintf(stderr, "list file reading: %s\n", fault.c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* input, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(input), size);
    std::string text;
    if (DecodeListFileBytes(bytes, text) == ListFileDecoded)
        ReadAndCheck(text);
    ReadAndCheck(bytes);
    return 0;
}
