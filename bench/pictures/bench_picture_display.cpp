// A timing tool: builds the main window offscreen on the sample database, stores 10 generated
// 12-megapixel JPEGs (4000 x 3000) for one plant in library 1 and one 24-megapixel JPEG
// (6000 x 4000) for another, then times, each as the median of several runs:
//   - showing the first plant: until its record is shown (the strip's pictures read and their
//     decodes started on the worker threads) and until its thumbnail strip is complete;
//   - the same ten pictures decoded in full and resized to their thumbnail size, one after
//     another, which is what the reduced decode of the strip saves;
//   - opening the picture window of the 24-megapixel picture (and closing it between runs).
// Usage: bench_picture_display [runs]   (QT_QPA_PLATFORM=offscreen is set when unset)
#include "../plants/bench_plant_database.h"

#include "database/database_connections.h"
#include "frame/program_state.h"
#include "mainwindow/mainwindow_numbers.h"
#include "pictures/picture_geometry.h"
#include "pictures/picture_libraries.h"
#include "pictures/picture_state.h"
#include "pictures/picture_windows.h"
#include "pictures/thumbnail_strip.h"
#include "plants/plants_numbers.h"
#include "plants/record_browsing.h"
#include "plants/record_sets.h"
#include "runtime/controls.h"
#include "runtime/images.h"
#include "runtime/numbers.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int StripPictures = 10;
const std::string kStripPlant = "Tagetes patula";
const std::string kWindowPlant = "Myosotis sylvatica";

// The generated JPEG of `width` x `height` in the build folder, made by ImageMagick when missing.
std::vector<unsigned char> GeneratedJpeg(int width, int height)
{
    const std::string path = std::string(BENCH_PICTURE_FOLDER) + "photo-" + std::to_string(width) + "x" +
                             std::to_string(height) + ".jpg";
    if (!std::filesystem::exists(path)) {
        const std::string command = "convert -size " + std::to_string(width) + "x" + std::to_string(height) +
                                    " -seed 7 plasma:fractal -blur 0x1 -quality 90 'jpg:" + path + "'";
        if (std::system(command.c_str()) != 0)
            return {};
    }
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces the pictures of `plant` by `count` copies of `bytes` in library 1. Returns 1 or 0.
int StorePictures(const std::string& plant, const std::vector<unsigned char>& bytes, int width, int height, int count)
{
    for (int library = 1; library <= 3; ++library) {
        BindDatabaseText(DbMain, 0, plant);
        if (library < 3 && !RunDatabaseUpdate(DbMain, "DELETE FROM PicBlob" + std::to_string(library) +
                                                          " WHERE Counter IN (SELECT Counter FROM PictureLib" +
                                                          std::to_string(library) + " WHERE Name=?);"))
            return 0;
        BindDatabaseText(DbMain, 0, plant);
        if (!RunDatabaseUpdate(DbMain, "DELETE FROM PictureLib" + std::to_string(library) + " WHERE Name=?;"))
            return 0;
    }
    for (int i = 0; i < count; ++i)
        if (!AddBenchPicture(plant, bytes, width, height))
            return 0;
    return 1;
}

// The figures in milliseconds of `runs` calls of `work`.
Figures TimeMs(int runs, const std::function<void()>& work)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        work();
        times.push_back(MillisecondsSince(start));
    }
    return Summarise(times);
}

// The strip's thumbnails of `plant` loaded afresh, with their pictures.
void ReloadStripOf(const std::string& plant)
{
    runtime::SetControlText(ControlDataName, plant);
    ClearThumbnails();
    ReloadPlantThumbnails();
    WaitForThumbnails();
}

// Shows the plant named `name` from the all-records set, as a jump to a plant does. Returns 1, or
// 0 when the set does not hold it.
int ShowNamedPlant(const std::string& name)
{
    BindDatabaseText(DbMain, 0, name);
    std::int64_t rowid = -1;
    if (RunDatabaseQuery(DbMain, "SELECT rowid FROM Plant_Master WHERE Name=?")) {
        if (NextDatabaseRow(DbMain))
            rowid = DatabaseColumnQuad(DbMain, 0);
        FinishDatabaseQuery(DbMain);
    }
    const std::int64_t index = FindRecordInSet(RecordSetAll, rowid);
    if (index < 0)
        return 0;
    RecordSetPositions[RecordSetAll] = index;
    ShowPlantRecord(RecordSetAll, StepCurrent);
    return 1;
}

// The figures in milliseconds of showing `plant` `runs` times: until its record is shown
// (ShowPlantRecord returns to the loop) and until its thumbnail strip is complete; none when the
// plant is not in the set.
std::optional<std::pair<Figures, Figures>> ShowTimes(int runs, const std::string& plant)
{
    std::vector<double> shown, complete;
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        if (!ShowNamedPlant(plant))
            return std::nullopt;
        const auto recordShown = std::chrono::steady_clock::now();
        WaitForThumbnails();
        const auto end = std::chrono::steady_clock::now();
        shown.push_back(std::chrono::duration<double, std::milli>(recordShown - start).count());
        complete.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
    return std::make_pair(Summarise(shown), Summarise(complete));
}

// The shown plant's stored pictures decoded in full and resized to their thumbnail size.
void DecodeInFullAndResize()
{
    for (std::int64_t i = 0; i <= PictureState.LastThumbnail; ++i) {
        PictureSource source;
        if (ReadPictureSource(1, Thumbnails[static_cast<size_t>(i)].Counter, "", source) != 1)
            continue;
        const int image = DecodePictureSource(source);
        const PictureSize thumb = ThumbnailSize(runtime::ImageWidth(image), runtime::ImageHeight(image), LargeThumbnailBox);
        runtime::ResizeImage(image, thumb.width, thumb.height, true);
        runtime::FreeImage(image);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    if (!StartPlantBench(argc, argv, 300))
        return 1;
    // The sample file holds the three libraries; the bench opens it without the library search.
    for (int library = 1; library <= 3; ++library)
        PictureLibraryAvailable[static_cast<size_t>(library)] = 1;
    const std::vector<unsigned char> twelve = GeneratedJpeg(4000, 3000);
    const std::vector<unsigned char> twentyFour = GeneratedJpeg(6000, 4000);
    if (twelve.empty() || twentyFour.empty() || !StorePictures(kStripPlant, twelve, 4000, 3000, StripPictures) ||
        !StorePictures(kWindowPlant, twentyFour, 6000, 4000, 1)) {
        std::fprintf(stderr, "cannot store the generated pictures: %s\n", DatabaseErrorText(DbMain).c_str());
        FinishPlantBench();
        return 1;
    }
    const std::optional<std::pair<Figures, Figures>> showTimes = ShowTimes(runs, kStripPlant);
    if (!showTimes) {
        std::fprintf(stderr, "the set does not hold %s\n", kStripPlant.c_str());
        FinishPlantBench();
        return 1;
    }
    const auto [shown, strip] = *showTimes;
    int loaded = 0;
    for (std::int64_t i = 0; i <= PictureState.LastThumbnail; ++i)
        loaded += Thumbnails[static_cast<size_t>(i)].ImageControl ? 1 : 0;
    const Figures full = TimeMs(runs, DecodeInFullAndResize);
    ReloadStripOf(kWindowPlant);
    const Figures window = TimeMs(runs, [] {
        OpenPictureWindow(0);
        CloseAllPictureWindows();
    });
    OpenPictureWindow(0);
    const Figures opened = TimeMs(runs, [] {
        CloseAllPictureWindows();
        OpenPictureWindow(0);
    });
    CloseAllPictureWindows();
    std::printf("thumbnail strip of %d pictures of 4000 x 3000 (JPEG, %zu bytes each) complete: median %.1f ms, "
                "fastest %.1f ms, slowest %.1f ms over %d runs\n",
                loaded, twelve.size(), strip.median, strip.fastest, strip.slowest, runs);
    std::printf("plant record shown, its strip of %d pictures started: median %.1f ms, fastest %.1f ms, slowest %.1f ms "
                "over %d runs\n",
                loaded, shown.median, shown.fastest, shown.slowest, runs);
    std::printf("the same pictures decoded in full and resized: median %.1f ms, fastest %.1f ms, slowest %.1f ms "
                "(%.1f times the strip's time)\n",
                full.median, full.fastest, full.slowest, full.median / strip.median);
    std::printf("picture window of 6000 x 4000 (JPEG, %zu bytes): open and close median %.1f ms, fastest %.1f ms, "
                "slowest %.1f ms, close and open median %.1f ms, fastest %.1f ms, slowest %.1f ms over %d runs\n",
                twentyFour.size(), window.median, window.fastest, window.slowest, opened.median, opened.fastest,
                opened.slowest, runs);
    FinishPlantBench();
    return loaded == StripPictures ? 0 : 1;
}
