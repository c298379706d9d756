// The list of subsystems and the running of their hooks in list order.
#include "frame/subsystem.h"

namespace {

// Passes program events on to a list of subsystems, each a record of optional hook pointers where
// null means not interested. SetSubsystems installs the list, and until then, or after
// ClearSubsystems, the calls find nothing to run. Plain notifications go through ForEachSubsystem
// and reach the whole list in order. Questions loop by themselves, because the first taker,
// refusal or help topic settles the answer and later subsystems are not asked.
const Subsystem* const* subsystems = nullptr;
std::size_t subsystemCount = 0;

// Runs `call` on every listed subsystem, in list order.
template <typename Call>
void ForEachSubsystem(Call call)
{
    // Pointer and count are read again on each round, so a hook that clears the list ends the loop
    // after it returns. Entries are dereferenced unchecked and must not be null.
    for (std::size_t i = 0; i < subsystemCount; ++i)
        call(*subsystems[i]);
}

}  // namespace

// Only the pointer is kept, not a copy: the array and the records it points to must stay alive
// until the list is replaced or cleared.
void SetSubsystems(const Subsystem* const* list, std::size_t count)
{
    subsystems = list;
    subsystemCount = count;
}

void ClearSubsystems()
{
    SetSubsystems(nullptr, 0);
}

void AddSubsystemDispatchRows()
{
    ForEachSubsystem([](const Subsystem& s) {
        if (s.addDispatchRows)
            s.addDispatchRows();
    });
}

void BuildSubsystemsOnMainWindow()
{
    ForEachSubsystem([](const Subsystem& s) {
        if (s.buildOnMainWindow)
            s.buildOnMainWindow();
    });
}

void BuildSubsystemsOnSidePanel(int contentHeight)
{
    // Every subsystem gets the same height; nothing is subtracted for what an earlier one has
    // placed on the panel.
    ForEachSubsystem([contentHeight](const Subsystem& s) {
        if (s.buildOnSidePanel)
            s.buildOnSidePanel(contentHeight);
    });
}

void StartSubsystemsOnMainWindow()
{
    ForEachSubsystem([](const Subsystem& s) {
        if (s.startOnMainWindow)
            s.startOnMainWindow();
    });
}

void NotifySubsystemsOfPlantShown(int shown)
{
    ForEachSubsystem([shown](const Subsystem& s) {
        if (s.onPlantShown)
            s.onPlantShown(shown);
    });
}

void NotifySubsystemsOfPlantDeleted(const std::string& name)
{
    // The name is captured by reference, which holds because all hooks have run before this
    // function returns.
    ForEachSubsystem([&name](const Subsystem& s) {
        if (s.onPlantDeleted)
            s.onPlantDeleted(name);
    });
}

void NotifySubsystemsOfPlantRecordsChanged(std::int64_t savedRowid, int renamed)
{
    ForEachSubsystem([savedRowid, renamed](const Subsystem& s) {
        if (s.onPlantRecordsChanged)
            s.onPlantRecordsChanged(savedRowid, renamed);
    });
}

void NotifySubsystemsOfListedEntryShown(std::int64_t position)
{
    ForEachSubsystem([position](const Subsystem& s) {
        if (s.onListedEntryShown)
            s.onListedEntryShown(position);
    });
}

// List order is priority: once a hook returns nonzero the command counts as taken and the rest
// never see it. A 0 means that nobody took it, which is also the answer for an empty list.
int SubsystemTookRecordCommand(int command, int step)
{
    for (std::size_t i = 0; i < subsystemCount; ++i)
        if (subsystems[i]->takeRecordCommand && subsystems[i]->takeRecordCommand(command, step))
            return 1;
    return 0;
}

int RefreshSubsystemsAfterImport(const ImportChanges& changes)
{
    int selectedAgain = 0;
    ForEachSubsystem([&changes, &selectedAgain](const Subsystem& s) {
        // The answer is collected without stopping, since each subsystem has to refresh its own
        // data. If the first of three returns 1 and the others 0, all three have run and the
        // result is 1.
        if (s.refreshAfterImport && s.refreshAfterImport(changes))
            selectedAgain = 1;
    });
    return selectedAgain;
}

void LayoutSubsystemPanes(int view)
{
    ForEachSubsystem([view](const Subsystem& s) {
        if (s.layoutPanes)
            s.layoutPanes(view);
    });
}

void NotifySubsystemsOfViewSwitch()
{
    ForEachSubsystem([](const Subsystem& s) {
        if (s.beforeViewSwitch)
            s.beforeViewSwitch();
    });
}

void NotifySubsystemsOfViewShown(int view)
{
    ForEachSubsystem([view](const Subsystem& s) {
        if (s.afterViewSwitch)
            s.afterViewSwitch(view);
    });
}

void NotifySubsystemsOfControlEvent(int window, int control, int eventType)
{
    // The hooks return nothing to this loop, so a subsystem can react to the event but cannot hold
    // it back from the others.
    ForEachSubsystem([=](const Subsystem& s) {
        if (s.beforeControlEvent)
            s.beforeControlEvent(window, control, eventType);
    });
}

void NotifySubsystemsOfMenuEvent(int event)
{
    ForEachSubsystem([event](const Subsystem& s) {
        if (s.beforeMenuEvent)
            s.beforeMenuEvent(event);
    });
}

// A missing hook counts as consent, and so does an empty list. The first refusal ends the round,
// so subsystems earlier in the list may have agreed to an exit that then does not happen; a
// mayExit hook should not tear anything down, which is the work of beforeExit.
int SubsystemsAllowExit()
{
    for (std::size_t i = 0; i < subsystemCount; ++i)
        if (subsystems[i]->mayExit && !subsystems[i]->mayExit())
            return 0;
    return 1;
}

int SubsystemsAllowFilesClose()
{
    // The same rule as for the exit, but with a separate hook, so a subsystem can refuse one and
    // allow the other.
    for (std::size_t i = 0; i < subsystemCount; ++i)
        if (subsystems[i]->mayCloseFiles && !subsystems[i]->mayCloseFiles())
            return 0;
    return 1;
}

void CloseSubsystemsBeforeExit()
{
    ForEachSubsystem([](const Subsystem& s) {
        if (s.beforeExit)
            s.beforeExit();
    });
}

// The hooks share the caller's file object, and the group selected by one is still selected for
// the next, so each must select its own group, as WriteSetting does.
void WriteSubsystemExitSettings(PreferencesFile& file)
{
    ForEachSubsystem([&file](const Subsystem& s) {
        if (s.writeExitSettings)
            s.writeExitSettings(file);
    });
}

void ResetSubsystemWindows()
{
    ForEachSubsystem([](const Subsystem& s) {
        if (s.onWindowReset)
            s.onWindowReset();
    });
}

void NotifySubsystemsOfDatabaseClose(int connection)
{
    ForEachSubsystem([connection](const Subsystem& s) {
        if (s.onDatabaseClose)
            s.onDatabaseClose(connection);
    });
}

void CloseSubsystemsBeforeFilesClose(int reason)
{
    ForEachSubsystem([reason](const Subsystem& s) {
        if (s.beforeFilesClose)
            s.beforeFilesClose(reason);
    });
}

void RefillSubsystemsAfterFilesOpen(int reason)
{
    ForEachSubsystem([reason](const Subsystem& s) {
        if (s.afterFilesOpen)
            s.afterFilesOpen(reason);
    });
}

// One call takes a single stage through the whole list, so every subsystem has finished that stage
// before the caller can begin another.
void ApplySubsystemOptions(int stage, const OptionChanges& changes)
{
    ForEachSubsystem([stage, &changes](const Subsystem& s) {
        if (s.applyOptions)
            s.applyOptions(stage, changes);
    });
}

const char* SubsystemContextHelpTopic(int window)
{
    for (std::size_t i = 0; i < subsystemCount; ++i) {
        if (!subsystems[i]->contextHelpTopic)
            continue;
        // Only a null pointer means that the subsystem has no topic for this window; an empty text
        // would end the search. The pointer is handed on uncopied, so the text must outlive the
        // call.
        if (const char* topic = subsystems[i]->contextHelpTopic(window))
            return topic;
    }
    return nullptr;
}
