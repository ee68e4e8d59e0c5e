#pragma once
// Account identifiers, tokens and hosts of the outside services, from assets/Config/services.json.
#include <map>
#include <string>
#include <string_view>

namespace Engine {

class JsonView;

// The kind of privacy consent flow the ad service runs where the law asks for one.
enum class ConsentKind { None, Simple, Detailed };

struct ServicesConfig {
    std::string interstitialAdUnit, rewardedAdUnit, bannerAdUnit;
    std::string attributionAppToken;
    std::map<std::string, std::string, std::less<>> attributionEventTokens;  // event name -> 6 characters
    std::string analyticsEndpoint;  // batches of analytics lines are posted here; empty: off
    std::string networkTimeHost;    // an https address whose responses carry a date header
    std::string storePageUrl;
    // The same page on the web, for platforms without the store app (a desktop).
    std::string storeWebUrl;
    std::string
        remoteConfigSource;  // an http(s) URL, a file (relative paths: in the assets folder), or empty
    ConsentKind consent = ConsentKind::None;

    // The attribution token of an event; empty when it has none.
    std::string EventToken(std::string_view event) const;
    bool RemoteConfigIsUrl() const;

    // Fields may be left out. A field of the wrong type rejects the file; a token that is not
    // 6 characters long is reported and dropped.
    static bool Parse(const JsonView& root, ServicesConfig& out);
    // "Config/services" of the assets; empty values (every service local and off) when the file
    // is missing or malformed, which is logged.
    static ServicesConfig Load();

    // The configuration the services were started with.
    static const ServicesConfig& Current();
    static void SetCurrent(ServicesConfig config);
};

}  // namespace Engine
