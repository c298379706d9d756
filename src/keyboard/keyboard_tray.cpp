// The notification-area icon of Keyvella.
#include "keyboard/keyboard_tray.h"

#include "keyboard/keyboard_numbers.h"
#include "runtime/tray_icon.h"

// Adds the icon bound to the keyboard window.
int AddKeyboardTrayIcon()
{
    return runtime::AddTrayIcon(TrayIconKeyboard, WindowKeyboard, ImageTrayIcon);
}

// Counts code points: a byte that does not continue a UTF-8 sequence starts a character.
std::string CutToCharacters(const std::string& text, int count)
{
    int characters = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const unsigned char byte = static_cast<unsigned char>(text[i]);
        if ((byte & 0xC0) != 0x80) {
            if (characters == count)
                return text.substr(0, i);
            ++characters;
        }
    }
    return text;
}

// Cuts the text to what the icon can hold, then sets it.
void SetKeyboardTrayToolTip(const std::string& text)
{
    runtime::SetTrayIconToolTip(TrayIconKeyboard, CutToCharacters(text, TrayToolTipMaxCharacters));
}

// Asks the runtime whether the icon is in a notification area now.
int IsKeyboardTrayShown()
{
    return runtime::IsTrayIconShown(TrayIconKeyboard);
}

// Takes the icon out of the notification area.
void RemoveKeyboardTrayIcon()
{
    runtime::RemoveTrayIcon(TrayIconKeyboard);
}
