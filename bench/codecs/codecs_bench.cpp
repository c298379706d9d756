// Benchmarks of the picture codecs on a 4000 x 3000 photo-like JPEG (ImageMagick's plasma fractal,
// slightly blurred, quality 90), made in the build folder when it is missing:
// the full decode, the 1/8 decode by DCT scaling that thumbnails use, and the full decode followed
// by a box resize to the same 500 x 375, which is what the 1/8 decode saves; and JPEG encoding.
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "codecs/codecs.h"

extern char** environ;

namespace {

constexpr int PhotoWidth = 4000;
constexpr int PhotoHeight = 3000;
constexpr int Reduction = 8;

// Makes the photo with ImageMagick when it is not there yet. Returns whether it is there.
bool MakePhoto(const std::string& path)
{
    if (std::filesystem::exists(path))
        return true;
    const std::string size = std::to_string(PhotoWidth) + "x" + std::to_string(PhotoHeight);
    const std::string output = "jpg:" + path;
    std::vector<std::string> arguments = {"convert", "-size", size, "-seed", "7", "plasma:fractal",
                                          "-blur", "0x1", "-quality", "90", output};
    std::vector<char*> argv;
    for (std::string& a : arguments)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, "convert", nullptr, nullptr, argv.data(), environ) != 0)
        return false;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 && std::filesystem::exists(path);
}

const std::vector<std::uint8_t>& PhotoBytes()
{
    static const std::vector<std::uint8_t> bytes = [] {
        std::ifstream in(BENCH_PHOTO_PATH, std::ios::binary);
        return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }();
    return bytes;
}

// Averages each `factor` x `factor` block of BGRA pixels into one (sizes divisible by factor).
std::vector<std::uint8_t> BoxResize(const codecs::Picture& picture, int factor)
{
    const int width = picture.width / factor;
    const int height = picture.height / factor;
    std::vector<std::uint8_t> out(static_cast<std::size_t>(width) * height * 4);
    std::vector<unsigned> sums(static_cast<std::size_t>(width) * 4);
    const std::uint8_t* in = picture.pixels.get();
    const std::size_t stride = static_cast<std::size_t>(picture.width) * 4;
    const unsigned area = static_cast<unsigned>(factor * factor);
    for (int y = 0; y < height; ++y) {
        std::fill(sums.begin(), sums.end(), 0u);
        for (int row = 0; row < factor; ++row) {
            const std::uint8_t* line = in + (static_cast<std::size_t>(y) * factor + row) * stride;
            for (int x = 0; x < width * factor; ++x)
                for (int c = 0; c < 4; ++c)
                    sums[(x / factor) * 4 + c] += line[x * 4 + c];
        }
        std::uint8_t* target = out.data() + static_cast<std::size_t>(y) * width * 4;
        for (std::size_t i = 0; i < sums.size(); ++i)
            target[i] = static_cast<std::uint8_t>((sums[i] + area / 2) / area);
    }
    return out;
}

void DecodeFull(benchmark::State& state)
{
    const auto& bytes = PhotoBytes();
    for (auto _ : state) {
        codecs::Picture picture;
        if (!codecs::DecodePicture(bytes.data(), bytes.size(), picture))
            state.SkipWithError("decode failed");
        benchmark::DoNotOptimize(picture.pixels.get());
    }
}

void DecodeEighth(benchmark::State& state)
{
    const auto& bytes = PhotoBytes();
    for (auto _ : state) {
        codecs::Picture picture;
        if (!codecs::DecodePicture(bytes.data(), bytes.size(), picture, PhotoWidth / Reduction,
                                   PhotoHeight / Reduction) ||
            picture.width != PhotoWidth / Reduction)
            state.SkipWithError("1/8 decode failed");
        benchmark::DoNotOptimize(picture.pixels.get());
    }
}

void DecodeFullThenResize(benchmark::State& state)
{
    const auto& bytes = PhotoBytes();
    for (auto _ : state) {
        codecs::Picture picture;
        if (!codecs::DecodePicture(bytes.data(), bytes.size(), picture))
            state.SkipWithError("decode failed");
        std::vector<std::uint8_t> small = BoxResize(picture, Reduction);
        benchmark::DoNotOptimize(small.data());
    }
}

void EncodeQuality85(benchmark::State& state)
{
    const auto& bytes = PhotoBytes();
    codecs::Picture picture;
    if (!codecs::DecodePicture(bytes.data(), bytes.size(), picture)) {
        state.SkipWithError("decode failed");
        return;
    }
    for (auto _ : state) {
        std::vector<std::uint8_t> jpeg;
        if (!codecs::EncodeJpeg(picture, 85, jpeg))
            state.SkipWithError("encode failed");
        benchmark::DoNotOptimize(jpeg.data());
    }
}

// The fastest of the repetitions' times, reported beside their median.
double FastestOf(const std::vector<double>& times)
{
    return *std::min_element(times.begin(), times.end());
}

// The slowest of the repetitions' times, reported beside their median.
double SlowestOf(const std::vector<double>& times)
{
    return *std::max_element(times.begin(), times.end());
}

BENCHMARK(DecodeFull)
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", FastestOf)
    ->ComputeStatistics("max", SlowestOf);
BENCHMARK(DecodeEighth)
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", FastestOf)
    ->ComputeStatistics("max", SlowestOf);
BENCHMARK(DecodeFullThenResize)
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", FastestOf)
    ->ComputeStatistics("max", SlowestOf);
BENCHMARK(EncodeQuality85)
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", FastestOf)
    ->ComputeStatistics("max", SlowestOf);

}  // namespace

int main(int argc, char** argv)
{
    if (!MakePhoto(BENCH_PHOTO_PATH)) {
        std::fprintf(stderr, "could not make %s with ImageMagick's convert\n", BENCH_PHOTO_PATH);
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
