#pragma once
// What puts an ad on the screen for the local ad network: a full-screen cover with a countdown
// and a close button, and the banner strip.
#include <functional>

#include "engine/core/Math.h"
#include "engine/services/AdNetwork.h"

namespace Engine {

class AdPresenter {
public:
    struct Handlers {
        std::function<void()> clicked;
        // true when the countdown ran out, false when closed before; the cover is gone by then.
        std::function<void(bool watchedToEnd)> finished;
    };
    virtual ~AdPresenter() = default;

    // Covers the game with an interstitial or rewarded video lasting `seconds` of game time.
    virtual void Present(AdKind kind, double seconds, Handlers handlers) = 0;
    virtual bool IsPresenting() const = 0;
    // What a player can do to the cover: close it early, or tap the ad itself.
    virtual void Close() = 0;
    virtual void Click() = 0;
    virtual void SetBannerVisible(bool visible, Color background) = 0;
    virtual bool BannerVisible() const = 0;
    // Advances the countdown (called by the network each frame).
    virtual void Update(double seconds) = 0;
};

// Shows nothing: the countdown runs on the game clock alone, so runs without a display behave
// like a player who watches every ad to the end unless told to close it.
class HeadlessAdPresenter : public AdPresenter {
public:
    void Present(AdKind kind, double seconds, Handlers handlers) override;
    bool IsPresenting() const override { return presenting; }
    void Close() override;
    void Click() override;
    void SetBannerVisible(bool visible, Color background) override;
    bool BannerVisible() const override { return bannerVisible; }
    void Update(double seconds) override;

    double Remaining() const { return remaining; }
    AdKind Kind() const { return kind; }

protected:
    // Hooks for a presenter that draws.
    virtual void OnPresent() {}
    virtual void OnCountdown() {}  // Remaining() changed
    virtual void OnDismiss() {}
    virtual void OnBanner(Color background) { (void)background; }

private:
    void Finish(bool watchedToEnd);

    bool presenting = false;
    bool bannerVisible = false;
    AdKind kind = AdKind::Interstitial;
    double remaining = 0;
    Handlers handlers;
};

}  // namespace Engine
