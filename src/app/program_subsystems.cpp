// The list of Florivane2's subsystems. A new subsystem adds its record here.
#include "app/program_subsystems.h"

#include "exchange/exchange_subsystem.h"
#include "find/find_subsystem.h"
#include "frame/frame_dispatch_rows.h"
#include "frame/subsystem.h"
#include "lists/lists_subsystem.h"
#include "lookup/lookup_subsystem.h"
#include "mainwindow/mainwindow_subsystem.h"
#include "output/output_subsystem.h"
#include "pictures/pictures_subsystem.h"
#include "plants/plants_subsystem.h"

namespace {

// Keeps one ordered table of subsystem records and hands it over through SetSubsystems; moving an
// entry changes when its hooks run relative to the others.
const Subsystem* const kProgramSubsystems[] = {
    &FrameSubsystem,
    &MainWindowSubsystem,
    &LookupSubsystem,
    &PlantsSubsystem,
    &FindSubsystem,
    &PicturesSubsystem,
    &ListsSubsystem,
    &ExchangeSubsystem,
    &OutputSubsystem,
};

}  // namespace

void UseProgramSubsystems()
{
    // The array has static storage, so it stays valid for as long as the list is in use.
    SetSubsystems(kProgramSubsystems);
}
