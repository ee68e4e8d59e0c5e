/*
 * Starts clips on track 0 of the skeletal animation beside it, looking that component up once and
 * caching it.
 */
#include "src/minigame/SkeletalPlayAnimation.h"

#include "engine/anim/SkeletalAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace MiniGame::Scripts {

Engine::SkeletalAnimation* SkeletalPlayAnimation::Skeleton() {
    if (!skeleton_) skeleton_ = GetComponent<Engine::SkeletalAnimation>();
    return skeleton_;
}

void SkeletalPlayAnimation::PlayAnimation(std::function<void()> onComplete) {
    Engine::SkeletalAnimation* skeleton = Skeleton();
    std::shared_ptr<Engine::TrackEntry> entry =
        skeleton ? skeleton->SetAnimation(0, animationProperty, false) : nullptr;
    // Covers both a missing component and a clip that could not be started.
    if (!entry) {
        Engine::Log::Warning("SkeletalPlayAnimation: no clip \"", animationProperty, "\"; counted as finished");
        if (onComplete) onComplete();
        return;
    }
    // The callback is copied into the entry, so it outlives this call.
    entry->onComplete = [onComplete](Engine::TrackEntry&) {
        if (onComplete) onComplete();
        Engine::Log::Info("Complete");
    };
}

// Unlike the overload above, this one neither warns nor reports when nothing could be played.
void SkeletalPlayAnimation::PlayAnimation(const std::string& name, bool isLoop) {
    if (Engine::SkeletalAnimation* skeleton = Skeleton()) skeleton->SetAnimation(0, name, isLoop);
}

void SkeletalPlayAnimation::OnDestroy() {
    skeleton_ = nullptr;
}

}  // namespace MiniGame::Scripts
