#pragma once
// Ad mediation: interstitials, rewarded videos and a banner, with the callbacks the game turns
// into its events. Callbacks come on the main thread.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/services/ServiceSlot.h"

namespace Engine {

enum class AdKind { Interstitial, Rewarded, Banner };

// The consent form the service shows: none where the law asks for none, a plain one, or the
// detailed one that a player may open again from the game's settings.
enum class ConsentFlowKind { None, Unified, Detailed };

struct AdInfo {
    AdKind kind = AdKind::Interstitial;
    std::string adUnit;
    std::string network;    // the network that filled the ad
    std::string placement;  // of the show; empty for loads
    double revenue = 0;     // USD, in revenuePaid
};

struct AdError {
    int code = 0;
    std::string message;
};

struct AdListener {
    std::function<void(const AdInfo&)> loaded;
    std::function<void(const std::string& adUnit, const AdError&)> loadFailed;
    std::function<void(const AdInfo&)> displayed;
    std::function<void(const AdInfo&, const AdError&)> displayFailed;
    std::function<void(const AdInfo&)> clicked;
    std::function<void(const AdInfo&)> hidden;
    std::function<void(const AdInfo&)> rewardReceived;  // rewarded videos watched to the end
    std::function<void(const AdInfo&)> revenuePaid;
};

class AdNetwork : public ServiceSlot<AdNetwork> {
public:
    virtual ~AdNetwork() = default;

    // `done` once the network can load ads.
    virtual void Initialize(std::function<void()> done) = 0;
    virtual bool IsInitialized() const = 0;
    // The callbacks for every unit of a kind (replacing earlier ones).
    virtual void SetListener(AdKind kind, AdListener listener) = 0;

    virtual void Load(AdKind kind, const std::string& adUnit) = 0;
    virtual bool IsReady(const std::string& adUnit) const = 0;
    // A loaded interstitial or rewarded video; displayFailed when it cannot be shown.
    virtual void Show(AdKind kind, const std::string& adUnit, const std::string& placement) = 0;

    // The banner strip sits at the bottom centre on an opaque background; creating it loads it,
    // showing and hiding only toggle it.
    virtual void CreateBanner(const std::string& adUnit, Color background) = 0;
    virtual void ShowBanner(const std::string& adUnit) = 0;
    virtual void HideBanner(const std::string& adUnit) = 0;

    virtual ConsentFlowKind ConsentFlow() const { return ConsentFlowKind::None; }
    // Shows the consent form to a player who has answered it before; `done` once it is closed,
    // with the error when it could not run.
    virtual void ShowConsentFlow(std::function<void(const std::optional<AdError>& error)> done) {
        if (done) done(std::nullopt);
    }

    // Once a frame with its duration (ServicesDriver): the local network runs on game time.
    virtual void Update(double seconds) { (void)seconds; }

    // A LocalAdNetwork with its default options.
    static std::unique_ptr<AdNetwork> CreateLocal();
};

}  // namespace Engine
