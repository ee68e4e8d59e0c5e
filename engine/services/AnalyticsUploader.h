#pragma once
// Posts the lines of an analytics file to an endpoint in batches from a background thread, so the
// frame never waits for the network. The last seq sent is kept in a side file ("<file>.sent"):
// after a restart nothing is sent twice. Failures are retried with growing waits (1, 2, 4 ... 60 s).
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace Engine {

class AnalyticsUploader {
public:
    struct Options {
        std::string endpoint;
        size_t batchSize = 100;        // lines per request
        double intervalSeconds = 10;   // new lines wait this long for company before they go
        double firstRetrySeconds = 1;  // doubled after each failure, up to maxRetrySeconds
        double maxRetrySeconds = 60;
        double timeoutSeconds = 10;
    };

    AnalyticsUploader(std::string linesPath, Options options);
    // Stops the thread; a request in flight ends first (or times out).
    ~AnalyticsUploader();
    AnalyticsUploader(const AnalyticsUploader&) = delete;
    AnalyticsUploader& operator=(const AnalyticsUploader&) = delete;

    // New lines were appended (any thread).
    void Notify();
    long long LastSentSeq() const { return lastSent; }

    static std::string SentPath(const std::string& linesPath) { return linesPath + ".sent"; }
    // The last seq recorded as sent next to the file; 0 when none (a damaged side file is logged).
    static long long ReadSentSeq(const std::string& linesPath);
    // The seq of a line ({"seq":12,...}); false for a damaged line.
    static bool SeqOf(std::string_view line, long long& seq);

private:
    struct Batch {
        std::string body;
        size_t count = 0;
        long long lastSeq = 0;
        uint64_t endOffset = 0;
    };
    void Run();
    Batch ReadBatch();
    void Commit(const Batch& batch);
    // Waits, or returns true at once when stopping.
    bool WaitOrStop(std::unique_lock<std::mutex>& lock, double seconds);

    const std::string path;
    const Options options;
    std::atomic<long long> lastSent{0};
    uint64_t offset = 0;  // of the first line not yet sent or skipped (upload thread only)
    bool warnedDamaged = false;
    std::mutex mutex;
    std::condition_variable wakeup;
    bool pending = true;  // lines from earlier runs may be waiting
    bool stopping = false;
    std::thread thread;
};

}  // namespace Engine
