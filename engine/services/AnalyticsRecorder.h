#pragma once
// The local analytics service: one JSON object a line appended to a file (analytics.jsonl in the
// data folder). Each line goes to the system with one write as it is recorded, so a killed process
// loses nothing it reported; Sync makes the lines durable (the app going to the background).
#include <memory>
#include <mutex>
#include <string>

#include "engine/services/Analytics.h"
#include "engine/services/AnalyticsUploader.h"

namespace Engine {

class AnalyticsRecorder : public Analytics {
public:
    // Creates the file when missing. seq continues after the file's last line (and after the last
    // line sent, should the file have been removed since).
    explicit AnalyticsRecorder(std::string path);
    ~AnalyticsRecorder() override;
    // On analytics.jsonl of the data folder (created if needed).
    static std::unique_ptr<AnalyticsRecorder> InDataFolder();

    void Record(std::string_view service, std::string_view event, AnalyticsObject fields = {}) override;
    void Sync();
    // Posts new lines to options.endpoint from now on (off until called).
    void StartUpload(AnalyticsUploader::Options options);
    const AnalyticsUploader* Uploader() const { return uploader.get(); }

    long long NextSeq() const;
    const std::string& Path() const { return path; }

private:
    const std::string path;
    mutable std::mutex mutex;
    int fd = -1;
    long long nextSeq = 1;
    bool needsNewline = false;  // the file ends in a torn line (a kill, a full disk)
    std::unique_ptr<AnalyticsUploader> uploader;
};

}  // namespace Engine
