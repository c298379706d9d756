// Notification-area icons over the toolkit's tray icon; clicks are raised into the event queue.
#include "runtime/tray_icon.h"

#include "runtime/application.h"
#include "runtime/event_queue.h"
#include "runtime/events.h"
#include "runtime/graphics_objects.h"
#include "runtime/windows.h"

#include <QIcon>
#include <QObject>
#include <QPixmap>
#include <QString>
#include <QSystemTrayIcon>

#include <map>
#include <memory>

namespace runtime {

namespace {

// Keeps a QSystemTrayIcon for each icon number and turns its activations into events of the window
// it was bound to. Adding removes the number's former icon, checks window and picture, and only
// then makes an entry, so an entry has its toolkit icon once adding is done. The click handler
// carries just the icon and window numbers and goes through the event queue like other window
// events.
struct TrayIconRecord {
    std::unique_ptr<QSystemTrayIcon> icon;
    int window = -1;
    std::string toolTip;
};

std::map<int, TrayIconRecord>& TrayIcons()
{
    static std::map<int, TrayIconRecord> icons;
    return icons;
}

// The toolkit's icon made from image `image`; a null icon when there is no such image.
QIcon IconFromImage(int image)
{
    const QImage* picture = ImageObject(image);
    if (!picture)
        return QIcon();
    // The pixmap is a copy, so drawing on the image later does not change the icon shown.
    return QIcon(QPixmap::fromImage(*picture));
}

// Tooltip lines end in "\n" for the toolkit.
QString ToolTipText(const std::string& text)
{
    // Reading through c_str() ends the tooltip at the first zero character.
    QString tip = QString::fromUtf8(text.c_str());
    tip.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return tip;
}

// Raises the click of `icon` as an event of its window.
void RaiseTrayEvent(int icon, int window, int type)
{
    RaisedEvent event = WindowEventFor(window, EventKindTrayIcon);
    // Kind 0 marks that there is no event to raise for this window, so the click is dropped.
    if (event.kind == 0)
        return;
    event.type = type;
    event.data = icon;
    RaiseEvent(event);
}

}  // namespace

int IsTrayAvailable()
{
    EnsureApplication();
    return QSystemTrayIcon::isSystemTrayAvailable() ? 1 : 0;
}

int AddTrayIcon(int icon, int window, int image)
{
    // Comes first because QPixmap and the tray icon need a running application object.
    EnsureApplication();
    // Done before the checks: when the new window or image turns out to be missing, the former
    // icon is gone as well.
    RemoveTrayIcon(icon);
    const QIcon picture = IconFromImage(image);
    if (!IsWindow(window) || picture.isNull())
        return 0;
    TrayIconRecord& record = TrayIcons()[icon];
    record.window = window;
    record.icon = std::make_unique<QSystemTrayIcon>(picture);
    QObject::connect(record.icon.get(), &QSystemTrayIcon::activated,
                     [icon, window](QSystemTrayIcon::ActivationReason reason) {
                         // Other activations, such as a middle click, raise nothing.
                         if (reason == QSystemTrayIcon::Trigger)
                             RaiseTrayEvent(icon, window, EventTypeLeftButtonDown);
                         else if (reason == QSystemTrayIcon::DoubleClick)
                             RaiseTrayEvent(icon, window, EventTypeLeftDoubleClick);
                         else if (reason == QSystemTrayIcon::Context)
                             RaiseTrayEvent(icon, window, EventTypeRightButtonDown);
                     });
    record.icon->show();
    return 1;
}

void RemoveTrayIcon(int icon)
{
    auto it = TrayIcons().find(icon);
    if (it == TrayIcons().end())
        return;
    if (it->second.icon)
        it->second.icon->hide();
    // Destroys the toolkit icon too, which ends its click connection.
    TrayIcons().erase(it);
}

int IsTrayIconShown(int icon)
{
    auto it = TrayIcons().find(icon);
    if (it == TrayIcons().end() || !it->second.icon)
        return 0;
    // isVisible only says that the icon was asked to show; it stays true on a desktop without a
    // notification area, hence the second test.
    return it->second.icon->isVisible() && QSystemTrayIcon::isSystemTrayAvailable() ? 1 : 0;
}

void SetTrayIconToolTip(int icon, const std::string& text)
{
    auto it = TrayIcons().find(icon);
    if (it == TrayIcons().end())
        return;
    // Stored as given, so "a\r\nb" reads back unchanged while the toolkit gets "a\nb".
    it->second.toolTip = text;
    it->second.icon->setToolTip(ToolTipText(text));
}

std::string GetTrayIconToolTip(int icon)
{
    auto it = TrayIcons().find(icon);
    return it == TrayIcons().end() ? std::string() : it->second.toolTip;
}

}  // namespace runtime
