// Inside the runtime: typed access to the widget of a control, and where a control's children go.
#pragma once

#include "runtime/registry.h"

namespace runtime {

// The widget of `control` as a T, or nullptr when the control is missing or of another type.
template <typename T>
T* WidgetAs(int control)
{
    return dynamic_cast<T*>(ControlWidget(control));
}

// The widget that holds the children of a container, scroll area or panel page, or nullptr.
QWidget* ChildHolder(const ControlRecord& record, int page);

// The widget that new controls of the current creation list go into, or nullptr.
QWidget* CurrentListHolder();

}  // namespace runtime
