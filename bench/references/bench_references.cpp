// A timing tool: builds the main window offscreen on a database of 50,000 plants (the sample
// plants copied under new names) holding `per plant` references for each plant, opens the
// references panel, then shows the first `shown` records (default 5,000) by stepping to the next
// one. Prints the median, mean and slowest time of one whole ShowPlantRecord, of the references'
// part of showing a plant (the indicator and the panel's list), and of the plant chooser's list
// for each letter.
// Usage: bench_references [plants] [references per plant] [shown]
// (QT_QPA_PLATFORM=offscreen is set when unset)
#include "bench_plant_database.h"

#include "database/database_connections.h"
#include "frame/program_state.h"
#include "plants/record_browsing.h"
#include "plants/record_sets.h"
#include "references/reference_rows.h"
#include "references/references_panel.h"
#include "runtime/events.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

// Milliseconds that `work` took.
double TimeOf(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    const auto end = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::milli>(end - start).count();
}

// Prints the median, mean, 95th percentile and slowest of `times` under `label`.
void PrintTimes(const char* label, std::vector<double> times)
{
    if (times.empty())
        return;
    double sum = 0;
    for (double t : times)
        sum += t;
    std::sort(times.begin(), times.end());
    std::printf("%s: median %.3f ms, mean %.3f ms, 95th percentile %.3f ms, fastest %.3f ms, slowest %.3f ms "
                "(%zu runs)\n",
                label, times[times.size() / 2], sum / static_cast<double>(times.size()),
                times[times.size() * 95 / 100], times.front(), times.back(), times.size());
}

// Gives every plant `perPlant` references of the types 1 to 7 in turn.
int AddReferences(long long perPlant)
{
    for (long long n = 0; n < perPlant; ++n)
        if (!RunDatabaseUpdate(DbMain, "INSERT INTO Reference (Name, RefType, Target, Comment, Upd, [When]) "
                                       "SELECT Name, 1 + ((rowid + " + std::to_string(n) + ") % 7), "
                                       "'target ' || rowid, 'comment', 5, datetime('now') FROM Plant_Master;"))
            return 0;
    return 1;
}

}  // namespace

int main(int argc, char** argv)
{
    const long long plants = argc > 1 ? std::atoll(argv[1]) : 50000;
    const long long perPlant = argc > 2 ? std::atoll(argv[2]) : 2;
    const long long steps = argc > 3 ? std::atoll(argv[3]) : 5000;
    if (!StartPlantBench(argc, argv, plants))
        return 1;
    if (!AddReferences(perPlant)) {
        std::fprintf(stderr, "cannot add the references: %s\n", DatabaseErrorText(DbMain).c_str());
        FinishPlantBench();
        return 1;
    }
    ShowPlantRecord(RecordSetAll, StepFirst);
    ShowReferencesPanel();
    const std::int64_t count = std::min<std::int64_t>(RecordSetCounts[RecordSetAll], steps);
    std::vector<double> shown;
    std::vector<double> references;
    for (std::int64_t i = 1; i < count; ++i) {
        shown.push_back(TimeOf([] { ShowPlantRecord(RecordSetAll, StepNext); }));
        references.push_back(TimeOf([] {
            UpdateReferenceIndicator();
            FillReferenceList();
        }));
        if (i % 1000 == 0)
            runtime::RepaintNow();
    }
    std::vector<double> letters;
    size_t listed = 0;
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        letters.push_back(TimeOf([&] { listed += PlantNamesStartingWith(std::string(1, letter)).size(); }));
    const bool reachedEnd = RecordSetPositions[RecordSetAll] == count - 1;
    std::printf("plants: %lld, references: %lld, plants shown: %lld (reached the last shown: %s), chooser names: %zu\n",
                static_cast<long long>(RecordSetCounts[RecordSetAll]),
                static_cast<long long>(RecordSetCounts[RecordSetAll]) * perPlant,
                static_cast<long long>(shown.size() + 1), reachedEnd ? "yes" : "no", listed);
    PrintTimes("ShowPlantRecord with the panel open", shown);
    PrintTimes("indicator and panel list of one plant", references);
    PrintTimes("chooser list of one letter", letters);
    FinishPlantBench();
    return reachedEnd ? 0 : 1;
}
