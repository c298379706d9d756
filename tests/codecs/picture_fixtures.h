// Picture files for the codec tests, made on first use by ImageMagick's `convert` in a private
// temporary folder that is removed when the test program ends, and helpers to look at pixels.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "codecs/codecs.h"

namespace codecs_test {

// The pictures the fixtures are made from. Each is 40 x 30 with four 20 x 15 quadrants.
enum class Source {
    Colours,      // red, lime / blue, white
    ManyColours,  // Colours with a 40-step gradient over the top row (too many colours for 4 bits)
    Alpha,        // red, lime at alpha 128 / blue, fully transparent
    Transparent,  // red, lime / blue, fully transparent
    GreyAlpha,    // 0, 85 at alpha 128 / 170, fully transparent
    Greys,        // 0, 85 / 170, 255
    BlackWhite,   // black, white / white, black
};

constexpr int SourceWidth = 40;
constexpr int SourceHeight = 30;

// A pixel the decoded source must show: position, colour (R, G, B, A) and whether the colour is
// meaningful (it is not where alpha is 0).
struct ExpectedPixel {
    int x;
    int y;
    int r, g, b, a;
    bool colourMatters;
};

// The four quadrant centres of a source picture with their colours.
std::vector<ExpectedPixel> ExpectedPixels(Source source);

// The temporary folder of this test program, ending in "/".
const std::string& FixtureFolder();

// Runs a program with the arguments (first the program name, found on PATH), without a shell,
// and waits for it. Returns its exit status, or -1 when it could not be started.
int RunProgram(const std::vector<std::string>& arguments);

// Runs a program as RunProgram does and returns what it wrote to its standard output ("" when it
// failed).
std::string ProgramOutput(const std::vector<std::string>& arguments);

// Makes (once per test program) the file `name` in the fixture folder from `source` with
// `convert source.png <options...> <prefix>name`, where `prefix` is a format prefix such as
// "png8:" (may be empty). Returns the file's path; fails the test when convert fails.
std::string MakeFixture(Source source, const std::vector<std::string>& options, const std::string& prefix,
                        const std::string& name);

// The path of the PNG file of `source` (made on first use).
std::string SourceFile(Source source);

// Reads and writes whole files.
std::vector<std::uint8_t> ReadBytes(const std::string& path);
void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes);

// The pixel at (x, y) of a decoded picture as R, G, B, A.
struct Rgba {
    int r, g, b, a;
};
Rgba PixelAt(const codecs::Picture& picture, int x, int y);

// Checks the expected pixels of `source` in `picture` (scaled by `scale` when the picture was
// decoded at a reduced size) within `tolerance` per channel; returns an empty string or what
// differs.
std::string ComparePixels(const codecs::Picture& picture, Source source, int tolerance, double scale = 1.0);

}  // namespace codecs_test
