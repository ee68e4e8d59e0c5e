/*
 * Runs an ad as a countdown that ends in Finish, either from Update at zero or from Close, and
 * reports each step to subclasses through hooks.
 */
#include "engine/services/AdPresenter.h"

#include <algorithm>

namespace Engine {

void HeadlessAdPresenter::Present(AdKind adKind, double seconds, Handlers h) {
    presenting = true;
    kind = adKind;
    remaining = std::max(0.0, seconds);
    handlers = std::move(h);
    OnPresent();
}

void HeadlessAdPresenter::Close() {
    if (presenting) Finish(false);
}

void HeadlessAdPresenter::Click() {
    if (presenting && handlers.clicked) handlers.clicked();
}

void HeadlessAdPresenter::SetBannerVisible(bool visible, Color background) {
    bannerVisible = visible;
    OnBanner(background);
}

void HeadlessAdPresenter::Update(double seconds) {
    if (!presenting) return;
    remaining = std::max(0.0, remaining - seconds);
    OnCountdown();
    if (remaining <= 1e-6) Finish(true);
}

void HeadlessAdPresenter::Finish(bool watchedToEnd) {
    presenting = false;
    OnDismiss();
    // The callback is moved out and the state cleared before it runs, because it may call Present
    // again; clearing afterwards would wipe the new ad's handlers.
    auto finished = std::move(handlers.finished);
    handlers = {};
    if (finished) finished(watchedToEnd);
}

}  // namespace Engine
