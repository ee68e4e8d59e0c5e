/*
 * Answers from the current ServicesConfig, the environment and three function-local statics: the
 * store page opener, the language override and the consent result. Setters write those statics and
 * the other calls read them with no lock, so the two must not overlap on different threads.
 * Language names and locale codes both end at kLanguages, which FromLocale searches by code and
 * Names lists by name. The TestReset lambdas put each static back to its empty value.
 */
#include "engine/services/PlatformServices.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/TestReset.h"

namespace Engine {
namespace {

// ISO 639-1 codes of the languages a device reports, with their English names.
constexpr std::pair<std::string_view, std::string_view> kLanguages[] = {
    {"af", "Afrikaans"}, {"ar", "Arabic"},     {"eu", "Basque"},     {"be", "Belarusian"},
    {"bg", "Bulgarian"}, {"ca", "Catalan"},    {"zh", "Chinese"},    {"hr", "Croatian"},
    {"cs", "Czech"},     {"da", "Danish"},     {"nl", "Dutch"},      {"en", "English"},
    {"et", "Estonian"},  {"fo", "Faroese"},    {"fi", "Finnish"},    {"fr", "French"},
    {"de", "German"},    {"el", "Greek"},      {"he", "Hebrew"},     {"hi", "Hindi"},
    {"hu", "Hungarian"}, {"is", "Icelandic"},  {"id", "Indonesian"}, {"it", "Italian"},
    {"ja", "Japanese"},  {"ko", "Korean"},     {"lv", "Latvian"},    {"lt", "Lithuanian"},
    {"ms", "Malay"},     {"nb", "Norwegian"},  {"nn", "Norwegian"},  {"no", "Norwegian"},
    {"fa", "Persian"},   {"pl", "Polish"},     {"pt", "Portuguese"}, {"ro", "Romanian"},
    {"ru", "Russian"},   {"sr", "Serbian"},    {"sk", "Slovak"},     {"sl", "Slovenian"},
    {"es", "Spanish"},   {"sv", "Swedish"},    {"th", "Thai"},       {"tr", "Turkish"},
    {"uk", "Ukrainian"}, {"vi", "Vietnamese"},
};

// Empty means no override; otherwise it holds a name that Resolve returned.
std::string& LanguageOverride() {
    static std::string name;
    return name;
}

ConsentResult& LocalConsentResult() {
    static ConsentResult result;
    return result;
}

}  // namespace

namespace {
StorePage::Opener& InstalledOpener() {
    static StorePage::Opener opener;
    return opener;
}
const TestReset storePageReset{"Engine::StorePage", [] { StorePage::SetOpener({}); }};
}  // namespace

void StorePage::SetOpener(Opener opener) { InstalledOpener() = std::move(opener); }

void StorePage::Open() {
    const ServicesConfig& config = ServicesConfig::Current();
    // The web address wins; storePageUrl serves only when it is empty.
    const std::string& url = config.storeWebUrl.empty() ? config.storePageUrl : config.storeWebUrl;
    if (url.empty()) return Log::Warning("store page: no address configured");
    Log::Info("store page: ", url);
    if (const Opener& open = InstalledOpener(); open && !open(url)) Log::Warning("store page: could not open ", url);
}

std::string PlatformLanguage::Get() {
    if (!LanguageOverride().empty()) return LanguageOverride();
    // The first variable that is set and not empty decides, even when its language is not in the
    // table: LC_ALL=xx with LANG=fr_FR gives "Unknown", not "French".
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value) return FromLocale(value);
    }
    return FromLocale("");
}

void PlatformLanguage::SetOverride(std::string name) {
    // An empty name must skip Resolve, which would turn it into "English" and pin that instead of
    // going back to the locale.
    LanguageOverride() = name.empty() ? name : Resolve(name);
}

std::string PlatformLanguage::Resolve(std::string_view name) {
    auto same = [](std::string_view a, std::string_view b) {
        // The four-iterator form makes texts of different lengths unequal. The characters go
        // through unsigned char because tolower is undefined for negative values.
        return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](unsigned char x, unsigned char y) {
            return std::tolower(x) == std::tolower(y);
        });
    };
    // Names come before codes: "FRENCH" gives "French" here, while "fr" matches no name and goes
    // on to FromLocale. "Unknown" is passed over, so asking for it ends in the warning and
    // English.
    for (const std::string& known : Names())
        if (known != "Unknown" && same(known, name)) return known;
    std::string language = FromLocale(name);
    if (language != "Unknown") return language;
    Log::Warning("language \"", name, "\" is unknown: English is used");
    return "English";
}

std::string PlatformLanguage::FromLocale(std::string_view locale) {
    if (locale.empty() || locale == "C" || locale.starts_with("C.") || locale == "POSIX") return "English";
    // Keeps what precedes the first separator: "de_CH.UTF-8" gives "de" and "pt-BR" gives "pt".
    // Without a separator the whole text is the code.
    std::string code(locale.substr(0, locale.find_first_of("_.@-")));
    std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) { return std::tolower(c); });
    for (auto& [iso, name] : kLanguages)
        if (iso == code) return std::string(name);
    return "Unknown";
}

const std::vector<std::string>& PlatformLanguage::Names() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        // Several codes can share a name: nb, nn and no all give "Norwegian", which is listed
        // once.
        for (auto& [iso, name] : kLanguages)
            if (std::find(all.begin(), all.end(), name) == all.end()) all.emplace_back(name);
        std::sort(all.begin(), all.end());
        // Added after the sort, which would otherwise put it before "Vietnamese".
        all.emplace_back("Unknown");
        return all;
    }();
    return names;
}

ConsentKind Consent::Kind() {
    return ServicesConfig::Current().consent;
}

void Consent::Request(const std::function<void(const ConsentResult&)>& done) {
    // The callback gets a reference to the stored result itself, so a SetLocalResult made inside
    // it changes what it is reading.
    if (done) done(LocalConsentResult());
}

void Consent::SetLocalResult(ConsentResult result) {
    LocalConsentResult() = std::move(result);
}

namespace {
const TestReset languageReset{"Engine::PlatformLanguage", [] { PlatformLanguage::SetOverride({}); }};
const TestReset consentReset{"Engine::Consent", [] { Consent::SetLocalResult({}); }};
}  // namespace

}  // namespace Engine
