// Times the making of 800 controls of 16 mixed kinds, absolutely placed in one window, as the
// program's largest windows do: once the calls alone, once with the window shown and painted.
#include "runtime/runtime.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace {

using namespace runtime;

constexpr int WindowBench = 0;
constexpr int ControlCount = 800;

// Makes control `n` of the mix at its place in a grid.
void MakeControl(int n)
{
    const int x = (n % 20) * 48;
    const int y = (n / 20) * 22;
    switch (n % 16) {
    case 0: CreateText(n, x, y, 46, 20, "Label"); break;
    case 1: CreateTextField(n, x, y, 46, 20, "Field"); break;
    case 2: CreateButton(n, x, y, 46, 20, "&Button"); break;
    case 3: CreateCheckBox(n, x, y, 14, 14, ""); break;
    case 4: CreateOption(n, x, y, 46, 20, "Option"); break;
    case 5: CreateComboBox(n, x, y, 46, 20); AddControlItem(n, -1, "Item"); break;
    case 6: CreateSpin(n, x, y, 46, 20, 0, 10); break;
    case 7: CreateImageControl(n, x, y, 20, 20, -1); break;
    case 8: CreateCanvas(n, x, y, 46, 20); break;
    case 9: CreateTextField(n, x, y, 46, 20, "Read only", FieldReadOnly | FieldBorderless); break;
    case 10: CreateImageButton(n, x, y, 20, 20, -1, ButtonToggle); break;
    case 11: CreateTrackBar(n, x, y, 46, 20, 0, 30); break;
    case 12: CreateProgressBar(n, x, y, 46, 12, 0, 100); break;
    case 13: CreateHyperlink(n, x, y, 46, 20, "Link", MakeColour(0, 0, 255)); break;
    case 14: CreateFrame(n, x, y, 46, 20, ""); break;
    default: CreateListView(n, x, y, 46, 20); break;
    }
}

void OpenBenchWindow(int flags)
{
    OpenWindow(WindowBench, 0, 0, 980, 820, "Controls benchmark", WindowSystemMenu | flags);
}

// The creation calls alone, into a shown window.
void BM_Create800Controls(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        OpenBenchWindow(0);
        RepaintNow();
        state.ResumeTiming();
        for (int n = 0; n < ControlCount; ++n)
            MakeControl(n);
        state.PauseTiming();
        CloseWindow(WindowBench);
        WindowEvent();
        state.ResumeTiming();
    }
    state.counters["controls"] = ControlCount;
}

// Making them in a hidden window, showing it and painting everything once.
void BM_Create800ControlsShownAndPainted(benchmark::State& state)
{
    for (auto _ : state) {
        OpenBenchWindow(WindowInvisible);
        for (int n = 0; n < ControlCount; ++n)
            MakeControl(n);
        HideWindow(WindowBench, 0);
        RepaintNow();
        state.PauseTiming();
        CloseWindow(WindowBench);
        WindowEvent();
        state.ResumeTiming();
    }
    state.counters["controls"] = ControlCount;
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

BENCHMARK(BM_Create800Controls)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20)
    ->ComputeStatistics("min", FastestOf)
    ->ComputeStatistics("max", SlowestOf);
BENCHMARK(BM_Create800ControlsShownAndPainted)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20)
    ->ComputeStatistics("min", FastestOf)
    ->ComputeStatistics("max", SlowestOf);

}  // namespace

int main(int argc, char** argv)
{
    EnsureApplication(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
