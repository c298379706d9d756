// The start of the plant benchmarks: a database of many plants (the sample plants copied under
// new names) in a folder of its own, and the main window built offscreen on it with browsing
// started.
#pragma once

#include <chrono>
#include <string>
#include <vector>

// Copies the sample database to `path` (unstamped) and fills it up to `plants` rows with renamed
// copies; leaves it open as the main connection. With BENCH_DATABASE_CACHE naming a folder, the
// filled file is kept there by its count and copied from there the next time. Returns true, or
// false when a step failed.
bool MakePlantBenchDatabase(const std::string& path, long long plants);

// Makes the folder, the database of `plants` plants in it and the main window on it (hidden
// offscreen unless QT_QPA_PLATFORM names another platform). Returns 1, or 0 with the reason on
// standard error.
int StartPlantBench(int argc, char** argv, long long plants);

// Releases the database and removes the folder.
void FinishPlantBench();

// Adds a picture of plant `name` to library 1 of the main connection: its row (`width` x
// `height`, the bytes' length as its file size) and `bytes` as its stored picture. Returns 1 or 0.
int AddBenchPicture(const std::string& name, const std::vector<unsigned char>& bytes, int width, int height);

// The median, mean, slowest and fastest of a set of times in milliseconds.
struct Figures {
    double median, mean, slowest, fastest;
};

// The figures of `times` (at least one).
Figures Summarise(std::vector<double> times);

// The milliseconds since `start`.
double MillisecondsSince(std::chrono::steady_clock::time_point start);
