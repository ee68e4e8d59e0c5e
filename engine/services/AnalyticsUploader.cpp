/*
 * Reads complete lines from the analytics file, posts them in batches and records the last seq the
 * server accepted. A single thread does all of this in Run: ReadBatch collects lines from offset,
 * and Commit moves the position on only after a successful post, so a failed batch is read again.
 * The mutex guards pending and stopping; it is released while files are read and requests run, so
 * Notify does not wait for the network.
 */
#include "engine/services/AnalyticsUploader.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/storage/Storage.h"

namespace Engine {
namespace {
constexpr size_t kReadChunk = 1 << 20;
constexpr std::string_view kSeqPrefix = "{\"seq\":";
}  // namespace

// The cheap prefix and brace tests come first, the full JSON check last. Because the line ends in
// a brace, the number stops before the end of the line and reading *end stays in bounds.
bool AnalyticsUploader::SeqOf(std::string_view line, long long& seq) {
    if (!line.starts_with(kSeqPrefix) || !line.ends_with('}')) return false;
    const char* begin = line.data() + kSeqPrefix.size();
    auto [end, error] = std::from_chars(begin, line.data() + line.size(), seq);
    return error == std::errc() && end != begin && *end == ',' && nlohmann::json::accept(line);
}

long long AnalyticsUploader::ReadSentSeq(const std::string& linesPath) {
    std::string text;
    if (!Storage::ReadFile(SentPath(linesPath), text)) return 0;
    long long seq = 0;
    // Only the leading number counts, so the newline Commit writes after it does no harm.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seq);
    if (error != std::errc() || seq < 0) {
        Log::Warning(SentPath(linesPath), ": damaged; every analytics line will be sent again");
        return 0;
    }
    return seq;
}

AnalyticsUploader::AnalyticsUploader(std::string linesPath, Options opts)
    : path(std::move(linesPath)), options(std::move(opts)) {
    lastSent = ReadSentSeq(path);
    // Started last: Run reads lastSent and the other members at once.
    thread = std::thread([this] { Run(); });
}

AnalyticsUploader::~AnalyticsUploader() {
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    wakeup.notify_all();
    thread.join();
}

void AnalyticsUploader::Notify() {
    {
        std::lock_guard lock(mutex);
        pending = true;
    }
    wakeup.notify_all();
}

// The predicate looks only at stopping, so a Notify during the wait does not cut it short.
bool AnalyticsUploader::WaitOrStop(std::unique_lock<std::mutex>& lock, double seconds) {
    return wakeup.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return stopping; });
}

void AnalyticsUploader::Run() {
    double retry = options.firstRetrySeconds;
    bool failing = false;
    std::unique_lock lock(mutex);
    for (;;) {
        wakeup.wait(lock, [this] { return stopping || pending; });
        if (stopping || (options.intervalSeconds > 0 && WaitOrStop(lock, options.intervalSeconds))) return;
        // Cleared before the file is read: a line reported during the read or the post sets it
        // again and gets another round.
        pending = false;
        // Drains the backlog without further interval waits: with a batch size of 100, 250 waiting
        // lines go as 100, 100 and 50.
        for (;;) {
            lock.unlock();
            Batch batch = ReadBatch();
            if (batch.count == 0) {
                lock.lock();
                break;
            }
            HttpResponse response = HttpClient::Post(options.endpoint, batch.body, "application/x-ndjson",
                                                     options.timeoutSeconds);
            if (response.ok) {
                Commit(batch);
                if (failing) Log::Info("analytics upload works again");
                failing = false;
                retry = options.firstRetrySeconds;
                lock.lock();
                continue;
            }
            if (!failing)
                Log::Warning("analytics upload failed (", response.error, "); the lines will be sent later");
            failing = true;
            lock.lock();
            if (WaitOrStop(lock, retry)) return;
            // With the defaults the waits run 1, 2, 4, 8, 16, 32 and then 60, since 64 is capped.
            retry = std::min(retry * 2, options.maxRetrySeconds);
        }
    }
}

AnalyticsUploader::Batch AnalyticsUploader::ReadBatch() {
    Batch batch;
    batch.endOffset = offset;
    std::ifstream in(path, std::ios::binary);
    if (!in) return batch;
    in.seekg(0, std::ios::end);
    const uint64_t size = static_cast<uint64_t>(in.tellg());
    if (size < offset) offset = batch.endOffset = 0;  // the file was replaced
    in.seekg(static_cast<std::streamoff>(offset));
    std::string chunk(std::min<uint64_t>(kReadChunk, size - offset), '\0');
    in.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
    chunk.resize(static_cast<size_t>(in.gcount()));

    // Only whole lines: the last one may still be being written.
    for (size_t at = 0; batch.count < options.batchSize;) {
        size_t end = chunk.find('\n', at);
        if (end == std::string::npos) break;
        std::string_view line(chunk.data() + at, end - at);
        at = end + 1;
        // Skipped lines move the end too, so a commit steps over those lying before the last line
        // taken.
        batch.endOffset = offset + at;
        long long seq = 0;
        if (!SeqOf(line, seq)) {
            if (!line.empty() && !warnedDamaged) Log::Warning(path, ": damaged analytics lines are not sent");
            warnedDamaged = warnedDamaged || !line.empty();
            continue;
        }
        // After a restart offset is 0 again, and this test is what passes over lines already sent.
        if (seq <= lastSent) continue;
        batch.body.append(line).push_back('\n');
        batch.lastSeq = seq;
        ++batch.count;
    }
    if (batch.count == 0) offset = batch.endOffset;  // only skipped lines: step over them
    return batch;
}

void AnalyticsUploader::Commit(const Batch& batch) {
    Storage::WriteFileAtomic(SentPath(path), std::to_string(batch.lastSeq) + "\n");
    offset = batch.endOffset;
    lastSent = batch.lastSeq;
}

}  // namespace Engine
