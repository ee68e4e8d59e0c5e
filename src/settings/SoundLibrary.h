#pragma once
// The game's sound effects and its two music loops, synthesised on first use and kept for the run.
// Any thread may ask for a clip.
#include <functional>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "src/settings/SoundTypes.h"

namespace Tavorin {

class SoundLibrary {
public:
    // Null, with a warning, for a value that names no sound.
    static std::shared_ptr<const Engine::AudioClip> Clip(SoundType type);
    // Calm loop of the garden room.
    static std::shared_ptr<const Engine::AudioClip> RoomMusic();
    // Livelier loop of the laboratory's merge stage.
    static std::shared_ptr<const Engine::AudioClip> MergeMusic();
    // Builds everything now, so no sound is made in the middle of play.
    static void BuildAll();
    // Builds everything off the frame (it takes a few hundred milliseconds, longer than a
    // start-up should), then runs `ready` on the main thread.
    static void BuildAllInBackground(std::function<void()> ready);
    // Stops a background build between two clips and waits for the clip being built; `ready`
    // does not run.
    static void StopBackgroundBuild();
    // Waits until a background build has finished (its `ready` is then queued for the next frame).
    static void WaitForBackgroundBuild();
};

}  // namespace Tavorin
