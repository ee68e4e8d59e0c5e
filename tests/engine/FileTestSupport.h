#pragma once
// Helpers for tests and benchmarks that touch the file system: a temporary folder removed
// afterwards, and a capture of the log lines written while it lives.
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <mutex>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace Engine::Testing {

class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tavorin-test-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder");
        path = pattern;
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::string operator/(const std::string& name) const { return path + "/" + name; }

    void Write(const std::string& name, const std::string& bytes) const {
        std::filesystem::create_directories(std::filesystem::path(*this / name).parent_path());
        std::ofstream(*this / name, std::ios::binary) << bytes;
    }
    std::string Read(const std::string& name) const {
        std::ifstream in(*this / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Names directly inside the folder, sorted.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(path))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    std::string path;
};

// While it lives, no file of this process may grow past `bytes`: a write across the limit comes
// back short and the next one fails (EFBIG), as on a full disk, for root too. Every thread is
// limited, so keep other writers quiet meanwhile.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        previousHandler = signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &previous);
        rlimit limit = previous;
        limit.rlim_cur = bytes;
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) throw std::runtime_error("cannot limit the file size");
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &previous);
        signal(SIGXFSZ, previousHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit previous{};
    sighandler_t previousHandler = SIG_DFL;
};

class LogCapture {
public:
    LogCapture() {
        previous = Log::SetSink([this](LogLevel level, std::string_view line) {
            std::lock_guard lock(mutex);
            lines.push_back({level, std::string(line)});
        });
    }
    ~LogCapture() { Log::SetSink(previous); }

    // Whether some line of this level contains every fragment.
    bool Has(LogLevel level, std::initializer_list<std::string_view> fragments) const {
        std::lock_guard lock(mutex);
        for (const auto& [lineLevel, text] : lines) {
            if (lineLevel != level) continue;
            bool all = true;
            for (const std::string_view fragment : fragments)
                all = all && text.find(fragment) != std::string::npos;
            if (all) return true;
        }
        return false;
    }
    size_t Count(LogLevel level) const {
        std::lock_guard lock(mutex);
        size_t n = 0;
        for (const auto& line : lines) n += line.first == level;
        return n;
    }
    std::string All() const {
        std::lock_guard lock(mutex);
        std::string all;
        for (const auto& line : lines) all += line.second + "\n";
        return all;
    }

    std::vector<std::pair<LogLevel, std::string>> lines;

private:
    mutable std::mutex mutex;  // the preference store logs from its checkpoint thread too
    Log::Sink previous;
};

}  // namespace Engine::Testing
