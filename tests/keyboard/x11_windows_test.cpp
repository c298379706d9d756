// Finding, listing and activating top-level windows and typing into them, on a private X server
// without a window manager (the end-to-end runs cover the window manager's side).
#include "platform/x11_typing.h"
#include "platform/x11_windows.h"

#include "x11_private_display.h"

#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace {

// The test's own connection, on which it makes the windows of "other programs".
class X11Windows : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Every test asks for the server, but only the first call starts it. It also sets DISPLAY,
        // so it has to come before the platform functions are used.
        if (!StartPrivateXServer())
            GTEST_SKIP() << "no Xvfb to run X11 tests on";
        display_ = XOpenDisplay(PrivateXDisplayName().c_str());
        ASSERT_NE(display_, nullptr);
    }

    void TearDown() override
    {
        // TearDown also runs after a skipped or failed SetUp, when there is no connection to
        // close.
        if (!display_)
            return;
        for (Window w : made_)
            XDestroyWindow(display_, w);
        // Waits until the server has destroyed the windows, so that the next test does not find
        // them in its lists.
        XSync(display_, False);
        XCloseDisplay(display_);
    }

    // Makes a top-level window titled through WM_NAME (or _NET_WM_NAME with `utf8`), with a class.
    Window Make(const std::string& title, bool map, bool utf8 = false, const char* windowClass = "Tester")
    {
        Window w = XCreateSimpleWindow(display_, DefaultRootWindow(display_), 10, 10, 200, 100, 0, 0,
                                       0xFFFFFF);
        // With `utf8` only _NET_WM_NAME is set, so the title can be found through that property
        // alone. An empty title without `utf8` sets no title property at all.
        if (utf8) {
            XChangeProperty(display_, w, XInternAtom(display_, "_NET_WM_NAME", False),
                            XInternAtom(display_, "UTF8_STRING", False), 8, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(title.data()),
                            static_cast<int>(title.size()));
        } else if (!title.empty()) {
            XStoreName(display_, w, title.c_str());
        }
        // The struct wants non-const pointers, but XSetClassHint only reads the strings.
        XClassHint hint{const_cast<char*>("tester"), const_cast<char*>(windowClass)};
        XSetClassHint(display_, w, &hint);
        XSelectInput(display_, w, KeyPressMask | KeyReleaseMask | ExposureMask);
        if (map)
            XMapWindow(display_, w);
        // The platform functions do not use this connection, so the requests must have reached the
        // server before they look for the window.
        XSync(display_, False);
        made_.push_back(w);
        return w;
    }

    std::vector<std::string> ListedTitles()
    {
        std::vector<std::string> titles;
        for (const platform::TopLevelWindow& w : platform::ListTopLevelWindows()) {
            // Keeps only this test's windows, in the order the platform listed them, so other
            // windows on the server do not disturb the comparison.
            if (std::find(made_.begin(), made_.end(), w.id) != made_.end())
                titles.push_back(w.title);
        }
        return titles;
    }

    Display* display_ = nullptr;
    // Windows for TearDown to destroy. A test that destroys one itself must take it out, since
    // destroying it twice raises an X error, which ends the program by default.
    std::vector<Window> made_;
};

TEST_F(X11Windows, ListsShownUnownedWindowsTopmostFirst)
{
    const Window notes = Make("Plant Notes", true);
    Make("Hidden One", false);
    const Window owned = Make("Owned Dialog", false);
    XSetTransientForHint(display_, owned, notes);
    XMapWindow(display_, owned);
    const Window iconic = Make("Iconic One", true);
    // Xlib takes format 32 properties as an array of long, even where long has 64 bits. No window
    // manager runs here, so the test writes WM_STATE itself; the window stays mapped, and only
    // this property marks it as iconic.
    const long iconicState[2] = {IconicState, 0};
    const Atom wmState = XInternAtom(display_, "WM_STATE", False);
    XChangeProperty(display_, iconic, wmState, wmState, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(iconicState), 2);
    const Window dock = Make("A Dock", true);
    const Atom dockType = XInternAtom(display_, "_NET_WM_WINDOW_TYPE_DOCK", False);
    XChangeProperty(display_, dock, XInternAtom(display_, "_NET_WM_WINDOW_TYPE", False), XA_ATOM, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(&dockType), 1);
    Make("", true);
    Make("Ελληνικά", true, true);
    XSync(display_, False);

    // New windows are stacked on top, so the last one made comes first. The untitled window is
    // listed with an empty title, while the unmapped, owned, iconic and dock windows are left out.
    const std::vector<std::string> expected = {"Ελληνικά", "", "Plant Notes"};
    EXPECT_EQ(ListedTitles(), expected);

    bool sawClass = false;
    for (const platform::TopLevelWindow& w : platform::ListTopLevelWindows()) {
        // The class is the second string of the hint, "Tester", not the instance name "tester". If
        // the window is not listed, the flag stays false and the test fails.
        if (w.id == notes)
            sawClass = w.windowClass == "Tester";
    }
    EXPECT_TRUE(sawClass);
}

TEST_F(X11Windows, FindsByWholeTitleWithOrWithoutCaseHiddenWindowsToo)
{
    const Window notes = Make("Plant Notes", true);
    const Window hidden = Make("Keyvella", false);
    const Window greek = Make("Ελληνικά", true, true);

    EXPECT_EQ(platform::FindWindowByTitle("Plant Notes"), notes);
    EXPECT_EQ(platform::FindWindowByTitle("plant NOTES"), notes);
    // A second argument of 0 makes the case count; without it, case is ignored.
    EXPECT_EQ(platform::FindWindowByTitle("plant NOTES", 0), 0u);
    EXPECT_EQ(platform::FindWindowByTitle("Plant Notes", 0), notes);
    EXPECT_EQ(platform::FindWindowByTitle("Plant"), 0u);
    EXPECT_EQ(platform::FindWindowByTitle("Keyvella"), hidden);
    // Ignoring case must work beyond ASCII, including the accented last letter.
    EXPECT_EQ(platform::FindWindowByTitle("ΕΛΛΗΝΙΚΆ"), greek);
    EXPECT_EQ(platform::FindWindowByTitle("Nowhere at all"), 0u);
}

TEST_F(X11Windows, AHelperWindowWithoutClassDoesNotHideTheProgramsWindow)
{
    const Window program = Make("Keyvella", false);
    // Made without Make(), which would give it a class. Being newer it lies above the program's
    // window, so a search by title and stacking order alone would return the helper.
    Window helper = XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, 1, 1, 0, 0, 0);
    XStoreName(display_, helper, "Keyvella");
    XSync(display_, False);
    made_.push_back(helper);
    EXPECT_EQ(platform::FindWindowByTitle("Keyvella"), program);
}

TEST_F(X11Windows, TheTopmostOfTwoEqualTitlesIsFound)
{
    Make("Twin", true);
    const Window upper = Make("Twin", true);
    EXPECT_EQ(platform::FindWindowByTitle("Twin"), upper);
}

TEST_F(X11Windows, ClosedWindowsAreNotAliveAndCannotBeBroughtToFront)
{
    const Window w = Make("Short Lived", true);
    EXPECT_EQ(platform::IsX11WindowAlive(w), 1);
    XDestroyWindow(display_, w);
    // The window was made last, so it is the last entry of the list.
    made_.pop_back();
    XSync(display_, False);
    EXPECT_EQ(platform::IsX11WindowAlive(w), 0);
    EXPECT_EQ(platform::BringWindowToFront(w, 100), 0);
    EXPECT_EQ(platform::FindWindowByTitle("Short Lived"), 0u);
}

TEST_F(X11Windows, BringsAWindowToFrontWithoutAWindowManager)
{
    const Window first = Make("First", true);
    const Window second = Make("Second", true);
    ASSERT_EQ(platform::BringWindowToFront(second), 1);
    EXPECT_EQ(platform::ActiveX11Window(), second);
    // This is the call that has to restack: "Second" was already on top by being created later,
    // while "First" must rise above it, which the listing below confirms.
    ASSERT_EQ(platform::BringWindowToFront(first), 1);
    EXPECT_EQ(platform::ActiveX11Window(), first);
    EXPECT_EQ(ListedTitles().front(), "First");
}

// The whole keyboard map as the server holds it now.
std::vector<KeySym> KeyboardMap(Display* display)
{
    int minKeycode = 0;
    int maxKeycode = 0;
    XDisplayKeycodes(display, &minKeycode, &maxKeycode);
    int per = 0;
    KeySym* map = XGetKeyboardMapping(display, static_cast<KeyCode>(minKeycode),
                                      maxKeycode - minKeycode + 1, &per);
    // The server returns one flat array with `per` keysyms for each keycode, so keycodes 8 to 255
    // with 7 each make 248 * 7 = 1736 entries. They are copied because Xlib's array is freed here.
    std::vector<KeySym> all(map, map + (maxKeycode - minKeycode + 1) * per);
    XFree(map);
    return all;
}

TEST_F(X11Windows, TypesEachCharacterAsOnePressAndOneReleaseAndRestoresTheMap)
{
    const Window target = Make("Typing Target", true);
    ASSERT_EQ(platform::BringWindowToFront(target), 1);
    const std::vector<KeySym> mapBefore = KeyboardMap(display_);

    const std::vector<unsigned> typed = {'a', 0x03B1, 0x0416, 0x00A0, 0x058F, 0x00E9};
    // Typing runs on its own thread so that this one can look up each key while the typing goes
    // on. Meanwhile this thread uses only its own connection.
    std::thread typist([&typed] {
        for (unsigned c : typed)
            EXPECT_EQ(platform::TypeCodePoint(c), 1) << c;
    });

    // Read the key events as they come, asking the server what each key means at that moment.
    std::vector<std::pair<int, KeySym>> events;
    // A lost event ends the loop here and shows as a wrong count, instead of blocking the test
    // forever.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (events.size() < typed.size() * 2 && std::chrono::steady_clock::now() < deadline) {
        // XNextEvent would block on an empty queue and miss the deadline. Other events, such as
        // exposures and keyboard map changes, are taken off the queue and ignored.
        if (!XPending(display_)) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            continue;
        }
        XEvent event;
        XNextEvent(display_, &event);
        if (event.type == KeyPress || event.type == KeyRelease) {
            int per = 0;
            KeySym* syms = XGetKeyboardMapping(display_, static_cast<KeyCode>(event.xkey.keycode), 1, &per);
            events.emplace_back(event.type, syms ? syms[0] : NoSymbol);
            if (syms)
                XFree(syms);
        }
    }
    // Must come before the ASSERT below, which returns from the test on failure: destroying a
    // thread that was not joined terminates the program.
    typist.join();

    ASSERT_EQ(events.size(), typed.size() * 2);
    // Character i owns events 2i and 2i + 1, so the six characters need twelve events. The count
    // was asserted first, which keeps the indexes in range. The keysym is compared for the press
    // only.
    for (size_t i = 0; i < typed.size(); ++i) {
        const KeySym expected = platform::KeysymForCodePoint(typed[i]);
        EXPECT_EQ(events[2 * i].first, KeyPress) << i;
        EXPECT_EQ(events[2 * i + 1].first, KeyRelease) << i;
        EXPECT_EQ(events[2 * i].second, expected) << std::hex << typed[i];
    }
    // Leaves time for a restored map that reaches the server after the last release.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(KeyboardMap(display_), mapBefore);
}

TEST(X11Keysyms, LatinOneIsItsOwnKeysymAndTheRestUnicode)
{
    EXPECT_EQ(platform::KeysymForCodePoint('a'), 0x61u);
    EXPECT_EQ(platform::KeysymForCodePoint(0xA0), 0xA0u);
    EXPECT_EQ(platform::KeysymForCodePoint(0xFF), 0xFFu);
    // Above 0xFF the keysym is 0x01000000 plus the code point, even for characters that also have
    // an older keysym of their own, such as the euro sign.
    EXPECT_EQ(platform::KeysymForCodePoint(0x0152), 0x01000152u);
    EXPECT_EQ(platform::KeysymForCodePoint(0x20AC), 0x010020ACu);
    // Control characters and surrogates have no keysym and give 0.
    EXPECT_EQ(platform::KeysymForCodePoint(0x0A), 0u);
    EXPECT_EQ(platform::KeysymForCodePoint(0xD800), 0u);
}

}  // namespace
