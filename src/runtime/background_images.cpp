// Background decodes: a pool of worker threads decodes pictures with the codecs (each decode with
// its own decoder state) into toolkit images; the GUI thread turns each finished one into a
// numbered image and hands it to its handler from the event loop.
#include "runtime/background_images.h"

#include "runtime/event_queue.h"
#include "runtime/graphics_objects.h"
#include "runtime/numbers.h"

#include <QCoreApplication>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>

namespace runtime {

namespace {

// The most worker threads that decode at once (each may hold a whole decoded picture).
constexpr int MaxDecodeThreads = 12;

// One decode asked for: what to read, whom to tell, and what came of it.
struct DecodeJob {
    int group = 0;
    BackgroundImageHandler handler = nullptr;
    std::int64_t data = 0;
    BackgroundDecode decode;
    bool cancelled = false;  // dropped: nothing of it reaches the program
    QImage result;           // the decoded picture once finished (null when it did not decode)
};

// The decodes not yet handed over and the threads that run them. `mutex` guards `jobs`,
// `finished`, `nextTicket`, each job's `cancelled` and `result`; a job's `decode` belongs to its
// worker once started.
struct DecodeWorkers {
    std::mutex mutex;
    std::condition_variable finishedChanged;
    std::map<int, std::shared_ptr<DecodeJob>> jobs;  // by ticket: neither handed over nor dropped
    std::deque<int> finished;                        // tickets in the order their decodes ended
    int nextTicket = 1;
    bool deliveryPosted = false;  // a task event that hands over the finished ones is queued (GUI thread)
    QThreadPool threads;

    DecodeWorkers() { threads.setMaxThreadCount(std::clamp(QThread::idealThreadCount(), 1, MaxDecodeThreads)); }
    // At the end of the process decodes not started are dropped and running ones awaited.
    ~DecodeWorkers()
    {
        threads.clear();
        threads.waitForDone();
    }
};

DecodeWorkers& Workers()
{
    static DecodeWorkers workers;
    return workers;
}

// Hands every finished decode to its handler, in the order they finished. Handlers run without
// the lock held, so they may ask for or drop decodes.
void HandOverFinished()
{
    DecodeWorkers& w = Workers();
    for (;;) {
        std::shared_ptr<DecodeJob> job;
        {
            std::lock_guard<std::mutex> lock(w.mutex);
            while (!job && !w.finished.empty()) {
                const int ticket = w.finished.front();
                w.finished.pop_front();
                const auto it = w.jobs.find(ticket);
                if (it == w.jobs.end())
                    continue;
                job = it->second;
                w.jobs.erase(it);
            }
        }
        if (!job)
            return;
        const int image = job->result.isNull() ? 0 : StoreImage(FreeNumber, std::move(job->result));
        job->handler(job->data, image);
    }
}

// The task event's work: the finished decodes reach their handlers from the loop.
void HandOverFromLoop()
{
    Workers().deliveryPosted = false;
    HandOverFinished();
}

// On the GUI thread after a worker finished: queues one task event for what has finished.
void PostHandOver()
{
    DecodeWorkers& w = Workers();
    if (w.deliveryPosted)
        return;
    {
        std::lock_guard<std::mutex> lock(w.mutex);
        if (w.finished.empty())
            return;
    }
    w.deliveryPosted = true;
    PostTask(HandOverFromLoop);
}

// A worker's decode of `job`: skipped when it was dropped before it started; its result is kept
// for the GUI thread unless it was dropped meanwhile.
void RunDecode(int ticket, const std::shared_ptr<DecodeJob>& job)
{
    DecodeWorkers& w = Workers();
    {
        std::lock_guard<std::mutex> lock(w.mutex);
        if (job->cancelled)
            return;
    }
    BackgroundDecode& d = job->decode;
    QImage image = d.bytes.empty() ? DecodePictureImage(nullptr, 0, d.path, d.wantWidth, d.wantHeight)
                                   : DecodePictureImage(d.bytes.data(), d.bytes.size(), std::string(), d.wantWidth,
                                                        d.wantHeight);
    d.bytes = std::vector<std::uint8_t>();
    if (!image.isNull() && d.fitWidth > 0 && d.fitHeight > 0)
        image = ResizedImage(image, d.fitWidth, d.fitHeight, true);
    {
        std::lock_guard<std::mutex> lock(w.mutex);
        if (job->cancelled)
            return;
        job->result = std::move(image);
        w.finished.push_back(ticket);
    }
    w.finishedChanged.notify_all();
    if (QCoreApplication* application = QCoreApplication::instance())
        QMetaObject::invokeMethod(application, PostHandOver, Qt::QueuedConnection);
}

}  // namespace

int DecodeImageInBackground(int group, BackgroundDecode decode, BackgroundImageHandler handler, std::int64_t data)
{
    DecodeWorkers& w = Workers();
    auto job = std::make_shared<DecodeJob>();
    job->group = group;
    job->handler = handler;
    job->data = data;
    job->decode = std::move(decode);
    int ticket = 0;
    {
        std::lock_guard<std::mutex> lock(w.mutex);
        ticket = w.nextTicket++;
        w.jobs[ticket] = job;
    }
    w.threads.start([ticket, job] { RunDecode(ticket, job); });
    return ticket;
}

int CancelBackgroundImages(int group)
{
    DecodeWorkers& w = Workers();
    std::lock_guard<std::mutex> lock(w.mutex);
    int dropped = 0;
    for (auto it = w.jobs.begin(); it != w.jobs.end();) {
        if (it->second->group == group) {
            it->second->cancelled = true;
            it->second->result = QImage();
            it = w.jobs.erase(it);
            ++dropped;
        } else {
            ++it;
        }
    }
    return dropped;
}

int CountBackgroundImages()
{
    DecodeWorkers& w = Workers();
    std::lock_guard<std::mutex> lock(w.mutex);
    return static_cast<int>(w.jobs.size());
}

int WaitBackgroundImages(int timeoutMs)
{
    DecodeWorkers& w = Workers();
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(std::max(timeoutMs, 0));
    for (;;) {
        HandOverFinished();
        std::unique_lock<std::mutex> lock(w.mutex);
        if (w.jobs.empty())
            return 1;
        const auto ready = [&w] { return !w.finished.empty() || w.jobs.empty(); };
        if (timeoutMs < 0) {
            w.finishedChanged.wait(lock, ready);
        } else if (!w.finishedChanged.wait_until(lock, end, ready)) {
            return 0;
        }
    }
}

}  // namespace runtime
