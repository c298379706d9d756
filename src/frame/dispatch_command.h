// What a row of the menu, control or window dispatch runs: a command of the program taken as it
// is, whatever of the usual shapes it has, so that no row needs an adapter of its own.
#pragma once

// A command that takes nothing, one value or two, and returns nothing or a result (which the
// dispatch does not use). The dispatch hands it the values of its row: a menu row its argument; a
// control row the event's control, then its argument; a window row the event's window (or timer).
class DispatchCommand {
public:
    constexpr DispatchCommand() = default;
    constexpr DispatchCommand(decltype(nullptr)) {}
    constexpr DispatchCommand(void (*run)()) : none_(run) {}
    constexpr DispatchCommand(int (*run)()) : noneWithResult_(run) {}
    constexpr DispatchCommand(void (*run)(int)) : one_(run) {}
    constexpr DispatchCommand(int (*run)(int)) : oneWithResult_(run) {}
    constexpr DispatchCommand(void (*run)(int, int)) : two_(run) {}

    // 1 when the row has a command to run.
    constexpr explicit operator bool() const
    {
        return none_ || noneWithResult_ || one_ || oneWithResult_ || two_;
    }

    // Runs the command with `first` and `second` (a command of fewer values takes the first ones).
    void operator()(int first, int second) const
    {
        if (none_)
            none_();
        else if (noneWithResult_)
            noneWithResult_();
        else if (one_)
            one_(first);
        else if (oneWithResult_)
            oneWithResult_(first);
        else if (two_)
            two_(first, second);
    }

private:
    void (*none_)() = nullptr;
    int (*noneWithResult_)() = nullptr;
    void (*one_)(int) = nullptr;
    int (*oneWithResult_)(int) = nullptr;
    void (*two_)(int, int) = nullptr;
};
