// The fake services of the tab bar tests.
#include "fake_tabbar_services.h"

#include "platform/text_utf8.h"
#include "tabbar/tabbar_services.h"

// Answers the tab bar's service calls from one global state, so its logic runs without real
// canvases. InstallFakeTabBarServices resets that state and points TabBarServices at the functions
// below. MakeFakeTabBar then adds a canvas size and a bar, and tests read back what the bar
// posted, resized or set.
FakeTabBarWorld FakeWorld;

namespace {

// A canvas exists once it has a size here; for another number drawing does not start.
int FakeStart(int control) { return FakeWorld.canvasSizes.count(control) ? 1 : 0; }
void FakeStop() {}
int FakeWidth(int control) { return FakeWorld.canvasSizes[control].first; }
int FakeHeight(int control) { return FakeWorld.canvasSizes[control].second; }
void FakeResize(int control, int width, int height)
{
    FakeWorld.canvasSizes[control] = {width, height};
    FakeWorld.resizes += 1;
}
// Counts code points, not bytes: "Käse" has 5 bytes in UTF-8 but 4 code points, so it is 28 pixels
// wide at the default 7.
int FakeTextWidth(int, const std::string& text) { return platform::CountCodePoints(text) * FakeWorld.charWidth; }
int FakeTextHeight(int) { return FakeWorld.textHeight; }
void FakePost(int window, int control, int type, std::int64_t data)
{
    FakeWorld.posted.push_back({window, control, type, data});
}
void FakeCursor(int, int shape) { FakeWorld.cursor = shape; }
std::string FakeGetClipboard() { return FakeWorld.clipboard; }
void FakeSetClipboard(const std::string& text) { FakeWorld.clipboard = text; }

}  // namespace

void InstallFakeTabBarServices()
{
    // State and defaults return to their initial values, so a test sets its own widths, colours or
    // services after this call.
    FakeWorld = FakeTabBarWorld{};
    TabBarDefaults = TabBarDefaultsRecord{};
    TabBarServices.StartCanvasDrawing = FakeStart;
    TabBarServices.StopCanvasDrawing = FakeStop;
    TabBarServices.CanvasWidth = FakeWidth;
    TabBarServices.CanvasHeight = FakeHeight;
    TabBarServices.ResizeCanvas = FakeResize;
    TabBarServices.TextWidth = FakeTextWidth;
    TabBarServices.TextHeight = FakeTextHeight;
    TabBarServices.PostEvent = FakePost;
    TabBarServices.SetCursor = FakeCursor;
    TabBarServices.GetClipboardText = FakeGetClipboard;
    TabBarServices.SetClipboardText = FakeSetClipboard;
}

std::unique_ptr<TabBarRecord> MakeFakeTabBar(int width, int height, std::uint64_t attributes, int control)
{
    // Recorded first, so that the size is there if making the record asks for it.
    FakeWorld.canvasSizes[control] = {width, height};
    return MakeTabBarRecord(control, 0, attributes);
}

std::vector<PostedTabBarEvent> TakePostedEvents(int type)
{
    std::vector<PostedTabBarEvent> result;
    for (const auto& event : FakeWorld.posted)
        if (type == 0 || event.type == type)
            result.push_back(event);
    // Events of other types go too: asking for one type loses the rest.
    FakeWorld.posted.clear();
    return result;
}
