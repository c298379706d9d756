// Picture fixtures made by ImageMagick for the codec tests, and pixel helpers.
#include "picture_fixtures.h"

#include "support/scratch_folder.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

#include <gtest/gtest.h>

// Draws small test pictures by running `convert` as a child process, and checks decoded pixels
// against a table of colours. MakeFixture takes its input from SourceFile, which draws a source
// PNG from SourceArguments on first use; both start `convert` through RunProgram and SpawnAndWait.
// ComparePixels walks ExpectedPixels and reads each position with PixelAt. The drawing arguments
// and the expected colours are separate tables keyed by Source, so a changed quadrant has to be
// changed in both. All generated files share FixtureFolder, so their names must not collide.
extern char** environ;

namespace codecs_test {

namespace {

// The convert arguments that draw each source picture.
std::vector<std::string> SourceArguments(Source source)
{
    // `+append` joins two 20 x 15 tiles side by side, the parentheses build the lower row
    // separately, and `-append` stacks the rows into 40 x 30. `+repage` then drops the canvas
    // offsets left over from joining.
    auto quadrants = [](const char* tl, const char* tr, const char* bl, const char* br) {
        return std::vector<std::string>{"-size", "20x15", tl,   tr,   "+append", "(",  "-size", "20x15",
                                        bl,      br,      "+append", ")", "-append", "+repage"};
    };
    std::vector<std::string> arguments;
    switch (source) {
    case Source::Colours:
        arguments = quadrants("xc:red", "xc:lime", "xc:blue", "xc:white");
        break;
    case Source::ManyColours:
        arguments = quadrants("xc:red", "xc:lime", "xc:blue", "xc:white");
        // The gradient is drawn 1 wide and 40 high, turned to 40 x 1 and laid at the top left
        // corner, so it covers row 0 only. The points sampled at y 7 and 22 keep their colours,
        // which is why ExpectedPixels shares one list with Colours.
        for (const char* a : {"(", "-size", "1x40", "gradient:black-yellow", "-rotate", "90", ")", "-geometry",
                              "+0+0", "-composite", "+repage"})
            arguments.push_back(a);
        break;
    case Source::Alpha:
        // 0.50196 x 255 rounds to 128, the alpha that ExpectedPixels gives for this quadrant.
        arguments = quadrants("xc:red", "xc:rgba(0,255,0,0.50196)", "xc:blue", "xc:none");
        break;
    case Source::Transparent:
        arguments = quadrants("xc:red", "xc:lime", "xc:blue", "xc:none");
        break;
    case Source::GreyAlpha:
        arguments = quadrants("xc:rgb(0,0,0)", "xc:rgba(85,85,85,0.50196)", "xc:rgb(170,170,170)", "xc:none");
        break;
    case Source::Greys:
        arguments = quadrants("xc:rgb(0,0,0)", "xc:rgb(85,85,85)", "xc:rgb(170,170,170)", "xc:rgb(255,255,255)");
        break;
    case Source::BlackWhite:
        arguments = quadrants("xc:black", "xc:white", "xc:white", "xc:black");
        break;
    }
    arguments.push_back("-depth");
    arguments.push_back("8");
    return arguments;
}

const char* SourceName(Source source)
{
    switch (source) {
    case Source::Colours: return "colours";
    case Source::ManyColours: return "many-colours";
    case Source::Alpha: return "alpha";
    case Source::Transparent: return "transparent";
    case Source::GreyAlpha: return "grey-alpha";
    case Source::Greys: return "greys";
    case Source::BlackWhite: return "black-white";
    }
    // Reached only for a value outside the enumerators. Without a `default` label, compilers can
    // warn when a new Source has no case.
    return "unknown";
}

}  // namespace

const std::string& FixtureFolder()
{
    return testsupport::ProgramScratchFolder();
}

namespace {

// Starts the program, with its standard output going to the file `outputPath` when that is not
// empty, and waits for it. Returns its exit status, or -1.
int SpawnAndWait(const std::vector<std::string>& arguments, const std::string& outputPath)
{
    // The pointers borrow the strings in `arguments`, which outlive the call. The cast only
    // satisfies the parameter type of posix_spawnp, and the list has to end with a null pointer.
    std::vector<char*> argv;
    for (const std::string& a : arguments)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child opens the file as its descriptor 1, so the test program's own output is not
    // redirected. O_TRUNC keeps the tail of a longer earlier output from surviving.
    if (!outputPath.empty())
        posix_spawn_file_actions_addopen(&actions, 1, outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = 0;
    // Searches PATH for argv[0], so `arguments` must hold at least the program name. Failure comes
    // back as the return value, not through errno.
    const int started = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (started != 0)
        return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid)
        return -1;
    // A child ended by a signal has no exit status and also gives -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

int RunProgram(const std::vector<std::string>& arguments)
{
    return SpawnAndWait(arguments, "");
}

std::string ProgramOutput(const std::vector<std::string>& arguments)
{
    // Each call overwrites this one file, so it is read back before returning, and calls must not
    // overlap.
    const std::string path = FixtureFolder() + "program-output.txt";
    if (SpawnAndWait(arguments, path) != 0)
        return "";
    const std::vector<std::uint8_t> bytes = ReadBytes(path);
    return std::string(bytes.begin(), bytes.end());
}

std::vector<ExpectedPixel> ExpectedPixels(Source source)
{
    switch (source) {
    case Source::Colours:
    case Source::ManyColours:
        // The points are the quadrant centres, rounded down: x is 10 or 20 + 10 = 30, y is 7 or 15
        // + 7 = 22.
        return {{10, 7, 255, 0, 0, 255, true}, {30, 7, 0, 255, 0, 255, true},
                {10, 22, 0, 0, 255, 255, true}, {30, 22, 255, 255, 255, 255, true}};
    case Source::Alpha:
        return {{10, 7, 255, 0, 0, 255, true}, {30, 7, 0, 255, 0, 128, true},
                {10, 22, 0, 0, 255, 255, true}, {30, 22, 0, 0, 0, 0, false}};
    case Source::Transparent:
        return {{10, 7, 255, 0, 0, 255, true}, {30, 7, 0, 255, 0, 255, true},
                {10, 22, 0, 0, 255, 255, true}, {30, 22, 0, 0, 0, 0, false}};
    case Source::GreyAlpha:
        return {{10, 7, 0, 0, 0, 255, true}, {30, 7, 85, 85, 85, 128, true},
                {10, 22, 170, 170, 170, 255, true}, {30, 22, 0, 0, 0, 0, false}};
    case Source::Greys:
        return {{10, 7, 0, 0, 0, 255, true}, {30, 7, 85, 85, 85, 255, true},
                {10, 22, 170, 170, 170, 255, true}, {30, 22, 255, 255, 255, 255, true}};
    case Source::BlackWhite:
        return {{10, 7, 0, 0, 0, 255, true}, {30, 7, 255, 255, 255, 255, true},
                {10, 22, 255, 255, 255, 255, true}, {30, 22, 0, 0, 0, 255, true}};
    }
    return {};
}

std::string SourceFile(Source source)
{
    // Remembers the paths for the life of the program. A path is stored even when `convert`
    // failed, so the failure is reported once and not retried.
    static std::map<Source, std::string> made;
    auto found = made.find(source);
    if (found != made.end())
        return found->second;
    const std::string path = FixtureFolder() + "source-" + SourceName(source) + ".png";
    std::vector<std::string> arguments{"convert"};
    for (const std::string& a : SourceArguments(source))
        arguments.push_back(a);
    // The prefix fixes the PNG colour type, with or without an alpha channel. Otherwise
    // ImageMagick could choose a palette or grey file to suit the few colours.
    const bool alpha = source == Source::Alpha || source == Source::Transparent || source == Source::GreyAlpha;
    arguments.push_back((alpha ? "png32:" : "png24:") + path);
    // EXPECT_EQ rather than ASSERT_EQ, because the fatal form returns without a value and cannot
    // be used in a function that returns a string.
    EXPECT_EQ(RunProgram(arguments), 0) << "convert could not draw the source picture " << SourceName(source);
    made[source] = path;
    return path;
}

std::string MakeFixture(Source source, const std::vector<std::string>& options, const std::string& prefix,
                        const std::string& name)
{
    const std::string path = FixtureFolder() + name;
    // Only the name identifies a fixture: a second call with the same name but another source or
    // other options gets the first file. Tests therefore need a distinct name for each variant.
    if (std::filesystem::exists(path))
        return path;
    std::vector<std::string> arguments{"convert", SourceFile(source)};
    for (const std::string& o : options)
        arguments.push_back(o);
    arguments.push_back(prefix + path);
    EXPECT_EQ(RunProgram(arguments), 0) << "convert could not make " << name;
    return path;
}

std::vector<std::uint8_t> ReadBytes(const std::string& path)
{
    // The stream buffer iterators copy every byte, white space included. A file that cannot be
    // opened gives an empty vector.
    std::ifstream in(path, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

Rgba PixelAt(const codecs::Picture& picture, int x, int y)
{
    // Rows follow each other without padding, and each pixel is stored as B, G, R, A. In a picture
    // 40 wide, (30, 22) is pixel 22 x 40 + 30 = 910. Nothing checks the range, so x and y must lie
    // inside the picture.
    const std::uint8_t* p =
        picture.pixels.get() + (static_cast<std::size_t>(y) * picture.width + x) * codecs::PictureBytesPerPixel;
    return Rgba{p[2], p[1], p[0], p[3]};
}

std::string ComparePixels(const codecs::Picture& picture, Source source, int tolerance, double scale)
{
    std::ostringstream differences;
    if (!picture.pixels)
        return "no pixels";
    for (const ExpectedPixel& e : ExpectedPixels(source)) {
        // Truncates to a whole pixel: at scale 12.5 the point (10, 7) becomes (125, 87).
        const int x = static_cast<int>(e.x * scale);
        const int y = static_cast<int>(e.y * scale);
        const Rgba got = PixelAt(picture, x, y);
        // Alpha is compared even where the colour has no meaning. The limit is inclusive: with
        // tolerance 24, an expected 255 accepts 231.
        const bool near = std::abs(got.a - e.a) <= tolerance &&
                          (!e.colourMatters || (std::abs(got.r - e.r) <= tolerance &&
                                                std::abs(got.g - e.g) <= tolerance &&
                                                std::abs(got.b - e.b) <= tolerance));
        // Collects every mismatch instead of stopping at the first, so one failure message shows
        // all the wrong quadrants.
        if (!near)
            differences << "(" << x << "," << y << ") is " << got.r << "," << got.g << "," << got.b << ","
                        << got.a << " not " << e.r << "," << e.g << "," << e.b << "," << e.a << "; ";
    }
    return differences.str();
}

}  // namespace codecs_test
