// A timing tool: builds the main window offscreen on a 1920 x 1080 desktop, stores 20 generated
// 12-megapixel JPEGs (4000 x 3000) in library 1, opens the slide show and steps through it. Each
// step is timed as the show runs it: the step itself (the slide shown and painted at once) after
// the next slide was decoded ahead, as the show's decode-ahead timer does between two steps.
// Also times the decode ahead, and a step without it (a cold step, which decodes in place).
// Usage: bench_slide_show [steps]   (QT_QPA_PLATFORM is set to that desktop when unset)
#include "../plants/bench_plant_database.h"

#include "database/database_connections.h"
#include "frame/program_state.h"
#include "pictures/slide_show.h"
#include "runtime/events.h"
#include "runtime/images.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace {

constexpr int ShowPictures = 20;
constexpr int PictureWidth = 4000;
constexpr int PictureHeight = 3000;

// The generated JPEG in the build folder, made by ImageMagick when missing.
std::vector<unsigned char> GeneratedJpeg()
{
    const std::string path = std::string(BENCH_PICTURE_FOLDER) + "slide-4000x3000.jpg";
    if (!std::filesystem::exists(path)) {
        const std::string command = "convert -size 4000x3000 -seed 11 plasma:fractal -blur 0x1 -quality 90 'jpg:" + path + "'";
        if (std::system(command.c_str()) != 0)
            return {};
    }
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Makes library 1 hold `count` copies of `bytes` under names in show order. Returns 1 or 0.
int StoreShow(const std::vector<unsigned char>& bytes, int count)
{
    if (!RunDatabaseUpdate(DbMain, "DELETE FROM PicBlob1; DELETE FROM PictureLib1;"))
        return 0;
    for (int i = 0; i < count; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "Slide %02d", i);
        if (!AddBenchPicture(name, bytes, PictureWidth, PictureHeight))
            return 0;
    }
    return 1;
}

// The time in milliseconds of one call of `work`.
double TimeMs(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// One step of the show, shown and painted at once.
void StepAndPaint(int step)
{
    ShowSlide(step);
    runtime::RepaintNow();
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string config = std::string(BENCH_PICTURE_FOLDER) + "desktop-1920x1080.json";
    {
        std::ofstream out(config);
        out << R"({ "screens": [ { "name": "Bench", "x": 0, "y": 0, "width": 1920, "height": 1080,)"
            << R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1 } ] })";
    }
    setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).c_str(), 0);
    if (!StartPlantBench(1, argv, 300))
        return 1;
    for (int library = 1; library <= 3; ++library)
        PictureLibraryAvailable[static_cast<size_t>(library)] = 1;
    const std::vector<unsigned char> bytes = GeneratedJpeg();
    if (bytes.empty() || !StoreShow(bytes, ShowPictures)) {
        std::fprintf(stderr, "cannot store the generated pictures: %s\n", DatabaseErrorText(DbMain).c_str());
        FinishPlantBench();
        return 1;
    }
    OpenSlideShowWindows();
    runtime::RepaintNow();
    std::vector<double> ahead;
    std::vector<double> steps;
    for (int i = 1; i < ShowPictures; ++i) {
        ahead.push_back(TimeMs(DecodeNextSlideAhead));
        steps.push_back(TimeMs([] { StepAndPaint(1); }));
    }
    const int shownWidth = runtime::ImageWidth(CurrentSlideImage());
    const std::int64_t last = SlideShowState.SlideIndex;
    std::vector<double> cold;
    for (int i = 1; i < ShowPictures; ++i)
        cold.push_back(TimeMs([] { StepAndPaint(-1); }));
    CloseSlideShow();
    std::printf("slide show of %d pictures of 4000 x 3000 (JPEG, %zu bytes each) on a 1920 x 1080 desktop:\n",
                ShowPictures, bytes.size());
    const struct {
        const char* what;
        Figures f;
    } rows[] = {{"step with the next slide decoded ahead", Summarise(steps)},
                {"decode ahead between two steps", Summarise(ahead)},
                {"step without the decode ahead", Summarise(cold)}};
    for (const auto& row : rows)
        std::printf("  %s: median %.1f ms, fastest %.1f ms, slowest %.1f ms over %zu steps\n", row.what, row.f.median,
                    row.f.fastest, row.f.slowest, steps.size());
    FinishPlantBench();
    return shownWidth == PictureWidth && last == ShowPictures - 1 ? 0 : 1;
}
