// Inside the runtime: what one part of the runtime asks of another.
#pragma once

#include <QFont>
#include <QPixmap>

#include <string>

class QMessageBox;
class QWidget;

namespace runtime {

// Forget the records of what lies in a window that is being closed (controls, menus, bars).
void ForgetWindowControls(int window);
void ForgetWindowMenus(int window);
void ForgetWindowToolBars(int window);
void ForgetWindowStatusBars(int window);

// Forgets the numbered tooltips over a control that is being freed.
void ForgetControlToolTips(int control);

// True when the window's menu bar has an item `item` that is disabled.
bool IsMenuBarItemDisabled(int window, int item);

// Installs the application-wide input filter: disabled windows, keyboard shortcuts, focus events.
void InstallInputFilter();

// Sets up what the canvases offer to drawing.
void InstallCanvasSurfaces();

// The pixmap of image `image` for display (null when there is none), and the font of `font`
// (the default control font when there is none).
QPixmap ImagePixmap(int image);
QFont ControlFont(int font);

// Marks a dialog of the toolkit (a message box) that is about to be shown as a dialog window
// without minimise and maximise boxes, also under window managers that give every dialog a
// minimise box unless it is typed as a toolbar as well.
void MarkDialogWithoutBoxes(QWidget* dialog);

// Gives a message box that is about to be shown the title, the text (its lines and paragraphs
// as the message has them), the icon and the buttons of the message's flags (requesters.h).
void FillMessageBox(QMessageBox& box, const std::string& title, const std::string& text, int flags);

// The Qt cursor shape of a runtime cursor number.
Qt::CursorShape CursorShapeOf(int cursor);

// The key code (keys.h) of a Qt key, or 0.
int KeyCodeOf(int qtKey);

// The modifier bits (keys.h) of Qt modifiers.
int ModifierBitsOf(Qt::KeyboardModifiers modifiers);

}  // namespace runtime
