// Shared by the option tests of both programs: whether choosing an option of a window by a click
// checks it and unchecks the other options of its group, and leaves the other groups alone.
#pragma once

#include <QApplication>
#include <QRadioButton>
#include <QTest>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "runtime/controls.h"
#include "runtime/registry.h"

namespace optiongroups {

// The option controls of one group, in the order they are shown.
using Group = std::vector<int>;

// The options of window `window`, in number order.
inline std::vector<int> OptionsOf(int window)
{
    std::vector<int> options;
    for (const auto& [number, record] : runtime::TheRegistry().controls)
        if (record.window == window && record.kind == runtime::KindOption && record.widget)
            options.push_back(number);
    return options;
}

// A line for each fault of the options of window `window` against the groups `groups`: an
// option of the window that no group names, a group's option that the window lacks, and for
// each option clicked in turn, every option of its group that is not unchecked and every option
// of the other groups that changed. Disabled options are enabled for the click and disabled again.
// `afterClick`, when given, runs after each click (the program's handlers of the click), before
// the states are read.
inline std::vector<std::string> OptionGroupFaults(int window, const std::vector<Group>& groups,
                                                  const std::function<void()>& afterClick = {})
{
    std::vector<std::string> faults;
    std::set<int> listed;
    for (const Group& group : groups)
        listed.insert(group.begin(), group.end());
    const std::vector<int> options = OptionsOf(window);
    for (int option : options)
        if (!listed.count(option))
            faults.push_back("option " + std::to_string(option) + " belongs to no group");
    for (int option : listed)
        if (std::find(options.begin(), options.end(), option) == options.end())
            faults.push_back("option " + std::to_string(option) + " is not in the window");
    if (!faults.empty())
        return faults;
    for (const Group& group : groups) {
        for (int chosen : group) {
            std::vector<int> before;
            for (int option : options)
                before.push_back(runtime::GetControlState(option));
            auto* button = qobject_cast<QRadioButton*>(runtime::TheRegistry().controls[chosen].widget.data());
            if (!button) {
                faults.push_back("option " + std::to_string(chosen) + " is no option button");
                continue;
            }
            const bool disabled = !button->isEnabled();
            button->setEnabled(true);
            QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(4, button->height() / 2));
            QApplication::processEvents();
            if (afterClick)
                afterClick();
            button->setEnabled(!disabled);
            for (size_t i = 0; i < options.size(); ++i) {
                const int option = options[i];
                const int state = runtime::GetControlState(option);
                const bool inGroup = std::find(group.begin(), group.end(), option) != group.end();
                const int wanted = option == chosen ? 1 : inGroup ? 0 : before[i];
                if (state != wanted)
                    faults.push_back("after a click on option " + std::to_string(chosen) + ", option " +
                                     std::to_string(option) + " is " + (state ? "checked" : "unchecked"));
            }
        }
    }
    return faults;
}

// The lines joined, one a line, for a failure message.
inline std::string Joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += "\n  " + line;
    return text;
}

}  // namespace optiongroups
