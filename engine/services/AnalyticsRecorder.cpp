/*
 * Appends analytics events as numbered JSON lines to one file and notifies an optional uploader
 * working from the same path. The constructor opens the file and finds the number to continue
 * from; Record builds a line, writes it and advances the number only once the whole line is out.
 * One mutex guards the numbering, the line-ending state and the uploader pointer across Record,
 * Sync, StartUpload and NextSeq. If the file cannot be opened, fd stays negative and Record and
 * Sync do nothing.
 */
#include "engine/services/AnalyticsRecorder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/core/Background.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/TestReset.h"
#include "engine/storage/DurableSync.h"
#include "engine/storage/Storage.h"

namespace Engine {
namespace {

using Json = nlohmann::ordered_json;

Json ToJson(const AnalyticsValue& v) {
    struct Visitor {
        Json operator()(std::monostate) const { return nullptr; }
        Json operator()(bool b) const { return b; }
        Json operator()(long long i) const { return i; }
        Json operator()(double d) const { return d; }
        Json operator()(const std::string& s) const { return s; }
        Json operator()(const AnalyticsArray& a) const {
            // Made an array explicitly: a default Json is null, so an empty list would come out as
            // null instead of [].
            Json out = Json::array();
            for (const AnalyticsValue& e : a) out.push_back(ToJson(e));
            return out;
        }
        Json operator()(const AnalyticsObject& o) const {
            Json out = Json::object();
            // With a repeated name the last value wins, in the position of the first.
            for (const AnalyticsField& f : o) out[f.name] = ToJson(f.value);
            return out;
        }
    };
    return std::visit(Visitor{}, v.Get());
}

bool Reserved(std::string_view name) {
    return name == "seq" || name == "time" || name == "service" || name == "event";
}

bool ReadAt(int fd, off_t at, std::string& out, size_t count) {
    out.resize(count);
    size_t done = 0;
    while (done < count) {
        // pread may return fewer bytes than asked, so the loop continues from where it stopped. A
        // return of 0 means the file ended early and counts as failure.
        ssize_t n = pread(fd, out.data() + done, count - done, at + static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// The seq of the last whole line that has one, reading backwards from the end in growing windows.
long long LastSeq(int fd, off_t size, bool& tornEnd) {
    std::string tail;
    tornEnd = size > 0 && ReadAt(fd, size - 1, tail, 1) && tail[0] != '\n';
    // Each round reads again from an earlier start up to the end. For a file of 10000 bytes the
    // first window starts at 5904 and the second, 16384 wide, at 0.
    for (off_t window = 4096;; window *= 4) {
        off_t start = std::max<off_t>(0, size - window);
        if (!ReadAt(fd, start, tail, static_cast<size_t>(size - start))) return 0;
        // Up to the window's first newline the line may be cut, unless the window starts the file.
        std::vector<std::string_view> lines;
        // If the window holds no newline, one line is longer than the window; the list stays empty
        // and the next, larger window is tried.
        size_t at = start == 0 ? 0 : tail.find('\n');
        if (at != std::string::npos && start != 0) ++at;
        while (at != std::string::npos && at < tail.size()) {
            size_t end = tail.find('\n', at);
            lines.emplace_back(tail.data() + at, (end == std::string::npos ? tail.size() : end) - at);
            at = end == std::string::npos ? end : end + 1;
        }
        for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
            long long seq = 0;
            if (AnalyticsUploader::SeqOf(*line, seq)) return seq;
        }
        // The whole file has been searched; 0 tells the constructor that no number was found.
        if (start == 0) return 0;
    }
}

}  // namespace

std::unique_ptr<Analytics> Analytics::CreateLocal() {
    return AnalyticsRecorder::InDataFolder();
}

std::unique_ptr<AnalyticsRecorder> AnalyticsRecorder::InDataFolder() {
    Storage::EnsureDataPath();
    return std::make_unique<AnalyticsRecorder>(Storage::PathInData("analytics.jsonl"));
}

AnalyticsRecorder::AnalyticsRecorder(std::string filePath) : path(std::move(filePath)) {
    // Opened for reading too, because LastSeq scans the same descriptor. O_APPEND places each
    // write at the end of the file, wherever that is by then.
    fd = open(path.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        Log::Error("analytics: cannot open ", path, " (", std::strerror(errno), "); events are not recorded");
        return;
    }
    struct stat info {};
    fstat(fd, &info);
    long long last = LastSeq(fd, info.st_size, needsNewline);
    if (last == 0 && info.st_size > 0) Log::Warning(path, ": no readable analytics line; seq starts again");
    // Continues above both the file and the number from ReadSentSeq, so a lost or emptied file
    // does not reuse sent numbers: 0 in the file and 40 sent give 41.
    nextSeq = std::max(last, AnalyticsUploader::ReadSentSeq(path)) + 1;
}

AnalyticsRecorder::~AnalyticsRecorder() {
    uploader.reset();
    if (fd >= 0) close(fd);
}

void AnalyticsRecorder::Record(std::string_view service, std::string_view event, AnalyticsObject fields) {
    std::lock_guard lock(mutex);
    if (fd < 0) return;
    Json line = Json::object();
    line["seq"] = nextSeq;
    line["time"] = Clock::FormatIsoUtc(Clock::UtcNow());
    line["service"] = service;
    line["event"] = event;
    for (const AnalyticsField& f : fields) {
        // Assigning such a field would overwrite the value set above under the same key.
        if (Reserved(f.name)) {
            Log::Warning("analytics ", service, "/", event, ": the field '", f.name,
                         "' is reserved; dropped");
            continue;
        }
        line[f.name] = ToJson(f.value);
    }
    // A leading newline closes a line left unfinished by an earlier run or a failed write, so the
    // damage stays on that line.
    std::string text = needsNewline ? "\n" : "";
    // An indent of -1 keeps the object on one line, and newlines inside strings are escaped.
    // Invalid UTF-8 is replaced, where the default handler would throw.
    text += line.dump(-1, ' ', false, Json::error_handler_t::replace);
    text += '\n';

    // One write per line (O_APPEND keeps concurrent writers' lines whole).
    for (size_t done = 0; done < text.size();) {
        ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        // If nothing was written, needsNewline keeps its value; if just the leading newline got
        // out, it becomes false, as the old line is now closed.
        if (n <= 0) {
            Log::Error("analytics: cannot write ", path, " (", std::strerror(errno), ")");
            // A line cut short is ended before the next one starts, so it never swallows it.
            if (done > 0) needsNewline = text[done - 1] != '\n';
            // nextSeq has not moved, so the next event takes the number of this failed one.
            return;
        }
        done += static_cast<size_t>(n);
    }
    needsNewline = false;
    ++nextSeq;
    DurableSync::Changed();
    if (uploader) uploader->Notify();
}

void AnalyticsRecorder::Sync() {
    std::lock_guard lock(mutex);
    // write() hands the data to the system's cache; this waits until it has reached the storage
    // device.
    if (fd >= 0) fdatasync(fd);
}

void AnalyticsRecorder::StartUpload(AnalyticsUploader::Options options) {
    std::lock_guard lock(mutex);
    // The old uploader goes before a new one is made, so two never work on the file for this
    // recorder. Passing an empty endpoint therefore just stops uploading.
    uploader.reset();
    if (options.endpoint.empty()) return;
    // The uploader waits on a thread of its own; without threads the lines stay in the file, as
    // they do offline.
    if (BackgroundJob::Sliced()) {
        Log::Warning("analytics: no upload thread on this platform; the lines stay in ", path);
        return;
    }
    uploader = std::make_unique<AnalyticsUploader>(path, std::move(options));
}

long long AnalyticsRecorder::NextSeq() const {
    std::lock_guard lock(mutex);
    return nextSeq;
}

namespace {
const TestReset testReset{"Engine::Analytics", [] { Analytics::Install(nullptr); }};
}  // namespace

}  // namespace Engine
