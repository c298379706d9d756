// A stand-in for the runtime under the tab bar's pure logic: canvases of given sizes, texts of
// 7 pixels per character (13 high), a queue that records posted events and a clipboard string.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "tabbar/tabbar_records.h"

struct PostedTabBarEvent {
    int window;
    int control;
    int type;
    std::int64_t data;
};

struct FakeTabBarWorld {
    std::map<int, std::pair<int, int>> canvasSizes;  // control -> (width, height)
    std::vector<PostedTabBarEvent> posted;
    std::string clipboard;
    int cursor = 0;
    int resizes = 0;
    int charWidth = 7;
    int textHeight = 13;
};

extern FakeTabBarWorld FakeWorld;

// Installs the fake services and forgets everything of an earlier test.
void InstallFakeTabBarServices();

// A bar of canvas `control` (posting to window 0) of width x height with `attributes`.
std::unique_ptr<TabBarRecord> MakeFakeTabBar(int width, int height, std::uint64_t attributes = 0,
                                             int control = 8);

// The events posted since the last call, of the given type only when `type` is not 0; clears
// the recorded queue.
std::vector<PostedTabBarEvent> TakePostedEvents(int type = 0);
