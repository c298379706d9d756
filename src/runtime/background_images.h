// Pictures decoded on worker threads: the program hands over a picture's bytes (or a file's path)
// and gets the image number back on the GUI thread, from the event loop, once it is decoded.
// Only the decoding runs on the workers; numbered images are made on the GUI thread.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace runtime {

// What one background decode reads and makes.
struct BackgroundDecode {
    std::vector<std::uint8_t> bytes;  // the picture's bytes; when empty, the file at `path` is read
    std::string path;
    int wantWidth = 0;   // as LoadImage's and CatchImage's: JPEG and JPEG 2000 reduced to at least this
    int wantHeight = 0;
    int fitWidth = 0;    // above 0 (both): the decoded picture is resized smoothly to this size
    int fitHeight = 0;
};

// What runs on the GUI thread when a decode is done: the `data` given with the request and the
// new image's number, which the handler then owns (it frees it when it does not keep it), or 0
// when the bytes or the file hold no picture that decodes.
using BackgroundImageHandler = void (*)(std::int64_t data, int image);

// Starts decoding `decode` on a worker thread as one of `group`. When the picture is decoded,
// `handler` runs from the event loop (as posted events run: never inside RepaintNow or a modal
// requester) or from WaitBackgroundImages, in the order the decodes finish. Returns the
// decode's ticket (above 0).
int DecodeImageInBackground(int group, BackgroundDecode decode, BackgroundImageHandler handler, std::int64_t data);

// Drops every decode of `group` whose handler has not run: one not started never starts, one
// running is thrown away when it ends, a finished one is freed; none of their handlers runs.
// Returns the number dropped.
int CancelBackgroundImages(int group);

// The number of decodes whose handler has neither run nor been dropped.
int CountBackgroundImages();

// Waits until every decode asked for has reached its handler, running the handlers of those
// that finish meanwhile (and nothing else: other events stay queued). With `timeoutMs` at or
// above 0 it gives up after that long. Returns 1 when none is left, else 0.
int WaitBackgroundImages(int timeoutMs = -1);

}  // namespace runtime
