/*
 * Resolves one data folder and does whole-file reads, atomic writes and removals. The folder
 * override sits in one mutex-guarded state that DataPath reads afresh on each call, so a later
 * SetDataPath redirects later calls. WriteFileAtomic chains the helpers: CreateTemp makes a
 * uniquely named neighbour, WriteAll fills it, a rename puts it in place and SyncFolder makes that
 * rename durable. RemoveLeftovers depends on the same naming, since TempWriter parses the process
 * id back out of names that CreateTemp built; change the two together.
 */
#include "engine/storage/Storage.h"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/TestReset.h"
#include "engine/storage/DurableSync.h"

namespace Engine {
namespace {

struct StorageState {
    std::mutex mutex;
    std::string dataPath;  // empty: the default
};
// Built on first use, which C++ makes thread-safe, so it also works when called from another
// static's initialisation.
StorageState& State() {
    static StorageState s;
    return s;
}

// An empty HOME counts as unset; the password entry comes next and the working directory last.
std::string HomeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return ".";
}

std::string ErrnoText(int err) {
    return std::strerror(err);
}

// Plain string work: "save.txt" gives ".", "/save.txt" gives "/" and "/a/b" gives "/a".
std::string ParentFolder(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// mkdir -p
bool MakeFolders(const std::string& dir, int& err) {
    std::string partial;
    size_t pos = 0;
    while (pos != std::string::npos) {
        // Searching from pos + 1 skips a leading slash. For "/a/b" the passes create "/a" and
        // then, with pos at npos, the whole "/a/b".
        pos = dir.find('/', pos + 1);
        partial = dir.substr(0, pos);
        if (partial.empty() || mkdir(partial.c_str(), 0755) == 0 || errno == EEXIST) continue;
        err = errno;
        return false;
    }
    // EEXIST above is also what mkdir reports for a plain file of that name, so the final path has
    // to be confirmed as a folder.
    struct stat st {};
    if (stat(dir.c_str(), &st) != 0) {
        err = errno;
        return false;
    }
    if (!S_ISDIR(st.st_mode)) {
        err = ENOTDIR;
        return false;
    }
    return true;
}

// write may accept fewer bytes than asked, so the loop advances by what was taken. An interrupted
// call is repeated, not reported.
bool WriteAll(int fd, std::string_view bytes, int& err) {
    const char* p = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            err = errno;
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

bool SyncFolder(const std::string& dir, int& err) {
    const int fd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        err = errno;
        return false;
    }
    const bool ok = fsync(fd) == 0;
    // Saved before close, which may overwrite errno.
    if (!ok) err = errno;
    close(fd);
    return ok;
}

constexpr std::string_view kTempMark = ".tmp-";

// A name of our own beside the target, created exclusively so two writers never share it. The
// mode goes through the umask like any other new file.
int CreateTemp(const std::string& path, std::string& tempPath, int& err) {
    // Shared by all threads of the process; the process id in the name keeps other processes
    // apart.
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempPath = path + std::string(kTempMark) + std::to_string(getpid()) + "-" + std::to_string(counter++);
        const int fd = open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) return fd;
        // Only a name clash is worth another number. Other errors, such as a missing folder, would
        // repeat, so they end the loop at once.
        if (errno != EEXIST) break;
    }
    err = errno;
    return -1;
}

// The writer's process id when name is NAME.tmp-<pid>-<n> as CreateTemp makes them, else 0.
pid_t TempWriter(std::string_view name) {
    // The last mark counts, and something must precede it. "save.txt.tmp-123-4" leaves "123-4" as
    // the rest, giving writer 123.
    const size_t mark = name.rfind(kTempMark);
    if (mark == std::string_view::npos || mark == 0) return 0;
    const std::string_view rest = name.substr(mark + kTempMark.size());
    const size_t dash = rest.find('-');
    auto digits = [](std::string_view s) {
        // Nine digits at most keep the value within a 32-bit pid_t and stop std::stol from
        // throwing on overflow.
        return !s.empty() && s.size() <= 9 &&
               std::all_of(s.begin(), s.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
    };
    if (dash == std::string_view::npos || !digits(rest.substr(0, dash)) || !digits(rest.substr(dash + 1))) return 0;
    return static_cast<pid_t>(std::stol(std::string(rest.substr(0, dash))));
}

// Signal 0 delivers nothing and only tests that the process exists; EPERM means it does but
// belongs to another user. Our own id counts as not running, because at start-up a file bearing it
// comes from an earlier process with the same number. That holds only before this process begins
// saving.
bool IsRunning(pid_t pid) {
    return pid != getpid() && (kill(pid, 0) == 0 || errno == EPERM);
}

}  // namespace

std::string Storage::DataPath() {
    {
        // The copy to return is made while the lock is held, so a concurrent SetDataPath cannot
        // change the string midway.
        std::lock_guard lock(State().mutex);
        if (!State().dataPath.empty()) return State().dataPath;
    }
    // Relative values are ignored, as the base-directory convention asks.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/')
        return std::string(xdg) + "/tavorin";
    return HomeFolder() + "/.local/share/tavorin";
}

void Storage::SetDataPath(std::string dir) {
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    std::lock_guard lock(State().mutex);
    State().dataPath = std::move(dir);
}

// Creating a real file is the test, as a folder that exists may still refuse new files. The probe
// name carries the process id so that two running instances do not delete each other's.
bool Storage::EnsureDataPath(std::string* error) {
    const std::string dir = DataPath();
    auto fail = [&](const std::string& what, int err) {
        const std::string message = what + " " + dir + ": " + ErrnoText(err);
        Log::Error("Storage: ", message);
        if (error) *error = message;
        return false;
    };
    int err = 0;
    if (!MakeFolders(dir, err)) return fail("cannot create the data folder", err);
    const std::string probe = dir + "/.write-probe-" + std::to_string(getpid());
    const int fd = open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return fail("cannot write in the data folder", errno);
    close(fd);
    unlink(probe.c_str());
    return true;
}

// Leading slashes go first, so "/decor_data.txt" and "decor_data.txt" name the same file.
std::string Storage::PathInData(std::string_view name) {
    while (!name.empty() && name.front() == '/') name.remove_prefix(1);
    std::string path = DataPath();
    path += '/';
    path += name;
    return path;
}

bool Storage::ReadFile(const std::string& path, std::string& out) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno != ENOENT) Log::Warning("Storage: cannot open ", path, ": ", ErrnoText(errno));
        return false;
    }
    std::string bytes;
    struct stat st {};
    // The size is just a hint to save reallocations; the loop reads until end of file whatever it
    // says.
    if (fstat(fd, &st) == 0 && st.st_size > 0) bytes.reserve(static_cast<size_t>(st.st_size));
    char buffer[16384];
    for (;;) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            Log::Warning("Storage: cannot read ", path, ": ", ErrnoText(errno));
            close(fd);
            return false;
        }
        bytes.append(buffer, static_cast<size_t>(n));
    }
    close(fd);
    // Assigned only after a complete read, so on failure the caller's string keeps its old
    // content.
    out = std::move(bytes);
    return true;
}

bool Storage::Exists(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0;
}

bool Storage::WriteFileAtomic(const std::string& path, std::string_view bytes) {
    std::string tempPath;
    int err = 0;
    const int fd = CreateTemp(path, tempPath, err);
    if (fd < 0) {
        Log::Error("Storage: cannot write ", path, ": ", ErrnoText(err));
        return false;
    }
    bool ok = WriteAll(fd, bytes, err);
    // Keeps the first failure: once ok is false, later errors cannot replace err.
    auto check = [&](bool success) {
        if (ok && !success) {
            ok = false;
            err = errno;
        }
    };
    // The data must reach the disk before the rename, or a crash could leave the final name on
    // incomplete content. The close runs even after a failure so the descriptor is not leaked.
    if (ok) check(fsync(fd) == 0);
    check(close(fd) == 0);
    if (ok) check(rename(tempPath.c_str(), path.c_str()) == 0);
    if (!ok) {
        unlink(tempPath.c_str());
        Log::Error("Storage: cannot write ", path, ": ", ErrnoText(err));
        return false;
    }
    // The new content is in place; without this the rename itself might not survive a power cut.
    if (!SyncFolder(ParentFolder(path), err))
        Log::Warning("Storage: cannot sync the folder of ", path, ": ", ErrnoText(err));
    DurableSync::Changed();
    return true;
}

void Storage::RemoveLeftovers() {
    const std::string dir = DataPath();
    DIR* folder = opendir(dir.c_str());
    if (!folder) return;
    // Paths are copied out first and deleted after closedir, so the folder does not change while
    // it is being listed.
    std::vector<std::string> leftovers;
    while (const dirent* entry = readdir(folder)) {
        const pid_t writer = TempWriter(entry->d_name);
        if (writer > 0 && !IsRunning(writer)) leftovers.push_back(dir + "/" + entry->d_name);
    }
    closedir(folder);
    for (const std::string& path : leftovers)
        if (unlink(path.c_str()) == 0) Log::Info("Storage: removed ", path, ", left by a save that was cut short");
}

bool Storage::Remove(const std::string& path) {
    if (unlink(path.c_str()) == 0) {
        // Reported only when a file really went away; a missing one succeeds without it.
        DurableSync::Changed();
        return true;
    }
    if (errno == ENOENT) return true;
    Log::Error("Storage: cannot remove ", path, ": ", ErrnoText(errno));
    return false;
}

namespace {
// Clears the folder override, which would otherwise carry over from one test to the next.
const TestReset testReset{"Engine::Storage", [] { Storage::SetDataPath({}); }};
}  // namespace

}  // namespace Engine
