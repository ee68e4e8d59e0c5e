/*
 * Finds the assets folder and reads text and JSON files below it. Paths pass through PathOf, which
 * joins them to a root that is worked out on first use and cached under a mutex. The JSON loaders
 * read with ReadText and hand the text to JsonDocument::Parse; both log their own failures.
 */
#include "engine/assets/Assets.h"

#include <algorithm>
#include <filesystem>
#include <mutex>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/TestReset.h"
#include "engine/platform/PlatformTraits.h"
#include "engine/storage/Storage.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

struct AssetsState {
    std::mutex mutex;
    std::string root;  // empty: beside the executable
};
AssetsState& State() {
    static AssetsState s;
    return s;
}

// assets/ beside the executable (a build folder), else where an install puts them relative to it.
std::string BesideExecutable() {
    if (PlatformTraits::kPackagedAssets) return PlatformTraits::kPackagedAssets;
    std::error_code error;
    const fs::path exe = fs::read_symlink("/proc/self/exe", error);
    // Without the link the folder is relative to the working directory.
    if (error) return "assets";
    const fs::path beside = exe.parent_path() / "assets";
#ifdef ENGINE_INSTALLED_ASSETS
    const fs::path installed = (exe.parent_path() / ENGINE_INSTALLED_ASSETS).lexically_normal();
    // The installed folder is taken only if it exists and the one beside does not. When neither
    // exists, the path beside the executable is returned, and later read errors show it.
    if (!fs::is_directory(beside, error) && fs::is_directory(installed, error)) return installed.string();
#endif
    return beside.string();
}

bool EndsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

std::string Join(std::string_view folder, std::string_view name) {
    std::string path(folder);
    if (!path.empty() && path.back() != '/') path += '/';
    path += name;
    return path;
}

}  // namespace

std::string Assets::Root() {
    AssetsState& s = State();
    std::lock_guard lock(s.mutex);
    // An empty root means not yet worked out, so SetRoot({}) makes the next call search again.
    if (s.root.empty()) s.root = BesideExecutable();
    return s.root;
}

// Trailing slashes go, but a lone "/" stays: "/data//" becomes "/data".
void Assets::SetRoot(std::string dir) {
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    std::lock_guard lock(State().mutex);
    State().root = std::move(dir);
}

// Leading slashes are dropped, so "/Data/x" is still looked up below the root. Root() locks the
// mutex, so this must not be called with it held.
std::string Assets::PathOf(std::string_view relPath) {
    while (!relPath.empty() && relPath.front() == '/') relPath.remove_prefix(1);
    return Join(Root(), relPath);
}

bool Assets::ReadText(std::string_view relPath, std::string& out) {
    const std::string path = PathOf(relPath);
    if (Storage::ReadFile(path, out)) return true;
    Log::Error("Assets: cannot read ", path);
    return false;
}

std::optional<JsonDocument> Assets::LoadJsonFile(std::string_view relPath) {
    std::string name(relPath);
    // The ending is added only when that file exists; otherwise the error names the path as the
    // caller gave it.
    if (!EndsWith(name, ".json") && Storage::Exists(PathOf(name + ".json"))) name += ".json";
    std::string text;
    if (!ReadText(name, text)) return std::nullopt;
    return JsonDocument::Parse(text, name);
}

std::vector<JsonDocument> Assets::LoadJsonFolder(std::string_view relFolder) {
    const std::string folder = PathOf(relFolder);
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        // A separate code, so that a failed type check skips one entry instead of ending the
        // listing.
        std::error_code typeError;
        if (EndsWith(name, ".json") && it->is_regular_file(typeError)) names.push_back(name);
    }
    // An error midway drops the names found so far, so no partial folder is returned.
    if (error) {
        Log::Error("Assets: cannot list ", folder, ": ", error.message());
        return {};
    }
    // Directory iteration has no set order; sorting makes the result repeatable.
    std::sort(names.begin(), names.end());

    std::vector<JsonDocument> documents;
    for (const std::string& name : names) {
        const std::string relPath = Join(relFolder, name);
        std::string text;
        if (!ReadText(relPath, text)) continue;
        if (auto document = JsonDocument::Parse(text, relPath)) documents.push_back(std::move(*document));
    }
    return documents;
}

namespace {
const TestReset testReset{"Engine::Assets", [] { Assets::SetRoot({}); }};
}  // namespace

}  // namespace Engine
