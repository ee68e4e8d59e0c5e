#pragma once
// Small services of the platform: the store page, the device language and the privacy consent
// flow. These are the desktop versions; a phone port gives these functions its own bodies.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/ServicesConfig.h"

namespace Engine {

class StorePage {
public:
    // A desktop has no store app: where the platform can open addresses (a window) the store's
    // web address goes to it, else the page is only logged.
    static void Open();
    using Opener = std::function<bool(const std::string& url)>;
    // The platform's way of opening an address; empty: none.
    static void SetOpener(Opener opener);
};

class PlatformLanguage {
public:
    // The --lang language when given, else the locale's language (LC_ALL, LC_MESSAGES, LANG).
    static std::string Get();
    // A language name ("French") or a locale code ("fr", "de_CH.UTF-8"); an unknown one gives
    // English with a warning. Empty: back to the locale.
    static void SetOverride(std::string name);
    // The language a name or a locale code stands for, as SetOverride takes it.
    static std::string Resolve(std::string_view name);
    // "fr_FR.UTF-8" -> "French"; "C", "POSIX" and no locale -> "English"; others -> "Unknown".
    static std::string FromLocale(std::string_view locale);
    // Every language name Get can give, in alphabetical order, "Unknown" last.
    static const std::vector<std::string>& Names();
};

struct ConsentResult {
    int error = 0;  // 0: the flow completed
    std::string message;
};

class Consent {
public:
    // The configured kind of flow (ServicesConfig::Current()).
    static ConsentKind Kind();
    // Runs the flow; here it completes at once, calling `done` before returning.
    static void Request(const std::function<void(const ConsentResult&)>& done);
    // What the following requests report (tests of the error paths).
    static void SetLocalResult(ConsentResult result);
};

}  // namespace Engine
