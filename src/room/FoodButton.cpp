/*
 * Lets the player drag a food onto an animal, pays out after a delay and keeps the button on
 * cool-down across restarts. OnPointerDown, OnDrag and OnPointerUp carry one gesture; a release
 * over an AnimalFood starts the cool-down, feeds, and hands the drops to FoodExpand::Later. The
 * preference key is the cool-down's state: SetCD writes it, ClearCd deletes it, and without it the
 * food is ready. LoadCD has to restore the end before a stored key can be judged.
 */
#include "src/room/FoodButton.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "src/ads/AnalyticsController.h"
#include "src/core/Events.h"
#include "src/room/AnimalFood.h"
#include "src/room/CoinDrop.h"
#include "src/room/FoodExpand.h"

namespace Tavorin {

namespace {
using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
// 1 January 1970 counted from 1 January of the year 1.
constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;
constexpr uint64_t kLocalKind = uint64_t{1} << 63;
// Clears bits 62 and 63 on reading; a present-day tick count stays below 2^60, so no digit of it
// is lost.
constexpr uint64_t kTicksMask = (uint64_t{1} << 62) - 1;
// A stored end further ahead than the cool-down itself (and a minute of clock drift) was not written
// by this game.
constexpr auto kDrift = std::chrono::minutes(1);

std::chrono::seconds LocalOffset() {
    return std::chrono::seconds(Engine::Clock::LocalOffsetSeconds());
}
}  // namespace

// The mark sits in the sign bit, so the text is a negative number: a local time equal to
// 1970-01-01 00:00 UTC gives 621355968000000000 ticks and is stored as -8602016068854775808.
std::string FoodButton::EncodeTicks(Engine::TimePoint local) {
    const Engine::TimePoint utc = local - LocalOffset();
    const int64_t ticks = std::chrono::duration_cast<Ticks>(utc.time_since_epoch()).count() + kUnixEpochTicks;
    return std::to_string(static_cast<int64_t>(static_cast<uint64_t>(ticks) | kLocalKind));
}

// The whole text must be one number: empty text, trailing characters or a value beyond 64 bits
// give nullopt. The offset added is the one in force now, so a cool-down keeps its instant when
// the time zone changed between two runs.
std::optional<Engine::TimePoint> FoodButton::DecodeTicks(const std::string& text) {
    int64_t stored = 0;
    const char* endText = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), endText, stored);
    if (ec != std::errc() || p != endText) return std::nullopt;
    const int64_t ticks = static_cast<int64_t>(static_cast<uint64_t>(stored) & kTicksMask);
    const Engine::TimePoint utc{std::chrono::duration_cast<Engine::TimePoint::duration>(Ticks(ticks - kUnixEpochTicks))};
    return utc + LocalOffset();
}

bool FoodButton::HaveCD() const {
    return Engine::Prefs::HasKey(PrefKey());
}

// Strictly later than the end: at the exact end the food still cools. `end` counts only while the
// key exists.
bool FoodButton::CheckHaveDone() const {
    return !HaveCD() || Engine::Clock::LocalNow() > end;
}

void FoodButton::LoadCD() {
    if (!HaveCD()) return;
    const std::string stored = Engine::Prefs::GetString(PrefKey());
    const std::optional<Engine::TimePoint> read = DecodeTicks(stored);
    const Engine::TimePoint now = Engine::Clock::LocalNow();
    // With the default 5 minutes, an end up to 6 minutes ahead is accepted. An end already past is
    // accepted too, and the next Update clears it.
    if (!read || *read > now + time + kDrift) {
        Engine::Log::Warning("food cool-down ", PrefKey(), " = \"", stored, "\" is not a time of this game; dropped");
        Engine::Prefs::DeleteKey(PrefKey());
        return;
    }
    end = *read;
    start = end - time;
}

void FoodButton::SetCD() {
    start = Engine::Clock::LocalNow();
    end = start + time;
    Engine::Prefs::SetString(PrefKey(), EncodeTicks(end));
}

// Resets the display here because Update returns early once the key is gone.
void FoodButton::ClearCd() {
    if (percent) {
        percent->SetValue("");
        percent->Deactivate();
    }
    if (image) image->fillAmount = 0;
    Engine::Prefs::DeleteKey(PrefKey());
}

void FoodButton::Start() {
    LoadCD();
}

void FoodButton::Update() {
    if (!HaveCD()) return;
    const Engine::TimePoint now = Engine::Clock::LocalNow();
    if (now > end) {
        ClearCd();
        return;
    }
    // The fill shows what is left and the text what is done: with 75 of 300 seconds left, the fill
    // is 0.25 and the text "75%".
    const double total = std::chrono::duration<double>(time).count();
    const double left = std::chrono::duration<double>(end - now).count();
    // Within 0 to 100 %, whatever the clock did meanwhile.
    const double r = total > 0 ? std::clamp(left / total, 0.0, 1.0) : 0.0;
    if (image) image->fillAmount = static_cast<float>(r);
    if (percent) {
        char text[8];
        // At least two digits, so 5 shows as "05%"; the clamp above keeps the longest text at
        // "100%", which fits the buffer.
        std::snprintf(text, sizeof text, "%02.0f%%", (1 - r) * 100);
        percent->SetValue(text);
        if (!percent->gameObject()->activeSelf()) percent->Activate();
    }
}

void FoodButton::OnPointerDown(Engine::PointerEventData&) {
    oldPos = GetPosition();
}

void FoodButton::OnDrag(Engine::PointerEventData& eventData) {
    if (!CheckHaveDone()) return;
    Engine::GameObject* parent = gameObject()->parent();
    if (!parent || !parent->rectTransform()) return;
    const Vector2 local = Engine::Canvas::ScreenToLocal(parent->rectTransform(), eventData.position);
    // The anchored position is measured from the anchor, which sits at the parent's centre here.
    SetPosition(Vector3{local.x, local.y, GetPositionZ()});
}

void FoodButton::OnPointerUp(Engine::PointerEventData& eventData) {
    // OnDrag refuses to move a cooling button as well, so there is no position to restore here.
    if (!CheckHaveDone()) return;
    const Engine::Camera* camera = Engine::Camera::main();
    if (camera) {
        const auto hit = Engine::Physics::Raycast(camera->ScreenPointToRay(eventData.position), kRayLength, layerMask);
        AnimalFood* food = nullptr;
        // The collider that was hit may belong to a child, so the search climbs until a parent
        // carries AnimalFood.
        for (Engine::GameObject* o = hit ? hit->gameObject : nullptr; o && !food; o = o->parent())
            food = o->GetComponent<AnimalFood>();
        if (food) {
            // A wrong food starts the cool-down just like a right one.
            SetCD();
            const bool right = food->Feed(foodType);
            Events::OnPlaySound(right ? SoundType::FeedRight : SoundType::FeedWrong);
            const Vector3 at = food->transform()->position() + Vector3{0, kDropHeight, 0};
            // Captures copies of the position and prefab names instead of the button or the
            // animal, since either may be gone when the delay ends. A right food gives three coin
            // drops of 50 and one energy drop of 1 after 1 second, a wrong one a single coin drop
            // of 50 after 2.
            FoodExpand::Later(right ? kRightDelay : kWrongDelay, [at, right, coinPrefab = coin, energyPrefab = energy,
                                                                  scene = scene()] {
                auto drop = [&](const std::string& prefab, int amount) {
                    if (prefab.empty()) return;
                    if (Engine::GameObject* o = scene->Instantiate(prefab)) {
                        o->transform()->SetPosition(at);
                        if (auto* d = o->GetComponent<CoinDrop>()) d->Init(amount);
                    }
                };
                if (right) {
                    for (int i = 0; i < kRightCoinDrops; ++i) drop(coinPrefab, kRightCoins);
                    drop(energyPrefab, kRightEnergy);
                } else {
                    drop(coinPrefab, kWrongCoins);
                }
                FoodExpand::PlaySound();
            });
            AnalyticsController::SendItemActionedEvent("Feed Animal", key, key, "Food");
        }
    }
    // Back to its place in the panel, whether an animal was hit or not.
    SetPosition(oldPos);
}

}  // namespace Tavorin
