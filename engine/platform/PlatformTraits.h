#pragma once
// What the platform build can do, for the few engine parts that adapt to it.
namespace Engine::PlatformTraits {

#ifdef __EMSCRIPTEN__
// Without the browser's shared memory the page runs one thread: work off the frame runs in slices
// at the start of later frames instead.
inline constexpr bool kThreads = false;
// The browser's file system has neither shared memory maps nor real syncs and copies whole files
// to durable storage: a rollback journal, truncated after each commit, leaves one file to copy.
inline constexpr const char* kPrefsJournal = "truncate";
// The page's package puts the assets here.
inline constexpr const char* kPackagedAssets = "/assets";
#else
inline constexpr bool kThreads = true;
inline constexpr const char* kPrefsJournal = "wal";
inline constexpr const char* kPackagedAssets = nullptr;  // beside the executable, or installed
#endif

}  // namespace Engine::PlatformTraits
