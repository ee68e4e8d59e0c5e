#pragma once
// Plays skeleton clips on numbered tracks, the way a skeletal-animation runtime does: one entry playing
// per track with others queued behind it, all tracks posing the bones together (offsets add up, scales
// multiply). The animation owns the transforms of the bones it poses.
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/SkeletonData.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Engine {

class Transform;

class TrackEntry {
public:
    const std::string& animation() const { return clip_->name; }
    int trackIndex() const { return track_; }
    bool loop() const { return loop_; }
    // Seconds since the entry started playing (negative while it waits for its delay).
    float trackTime() const { return time_; }
    // The clip's length in seconds.
    float length() const { return clip_->length; }
    // Reached the end of a clip that does not loop.
    bool IsComplete() const { return !loop_ && time_ >= clip_->length; }

    // Runs at the end of every loop, or at the end of a clip that does not loop.
    std::function<void(TrackEntry&)> onComplete;

private:
    friend class SkeletalAnimation;
    std::shared_ptr<const SkeletonData> data_;  // keeps `clip_` alive
    const SkeletonClip* clip_ = nullptr;
    int track_ = 0;
    bool loop_ = false;
    float time_ = 0;
    float startAt_ = 0;  // for a queued entry: time of the entry before it at which this one starts
    int completions_ = 0;
};

class SkeletalAnimation : public Component {
public:
    float timeScale = 1;

    // The registered skeleton whose clips this plays; looked up when a clip is set.
    void SetSkeletonData(std::string name);
    const std::string& skeletonDataName() const { return dataName_; }

    // Plays a clip on a track at once, dropping what played or waited there. Null (with a warning) for
    // an unknown clip, and nothing changes.
    std::shared_ptr<TrackEntry> SetAnimation(int track, const std::string& name, bool loop);
    // Queues a clip behind the last entry of the track. `delay` > 0: seconds after that entry starts;
    // otherwise after it ends (the end of its current loop when it loops) plus `delay`. On an empty
    // track it starts after `delay` seconds.
    std::shared_ptr<TrackEntry> AddAnimation(int track, const std::string& name, bool loop, float delay);
    void ClearTracks();
    void ClearTrack(int track);
    // Null when the track is empty.
    std::shared_ptr<TrackEntry> GetCurrent(int track) const;
    // The clip playing on a track; empty when none.
    std::string CurrentAnimation(int track) const;
    // Seconds; 0 for an unknown clip.
    float ClipLength(std::string_view name) const;

    // Called with every completion of every entry, after the entry's own callback. Returns an id.
    using CompleteListener = std::function<void(TrackEntry&)>;
    int AddCompleteListener(CompleteListener listener);
    void RemoveCompleteListener(int id);
    // Called with each event of a clip as the clip passes it, after the frame's pose. Returns an id.
    using EventListener = std::function<void(TrackEntry&, const std::string& name)>;
    int AddEventListener(EventListener listener);
    void RemoveEventListener(int id);

    void Update() override;

private:
    friend class SkeletonPose;
    struct Bone {
        Ref<Transform> transform;
        Vector3 restPosition, restEuler, restScale{1, 1, 1};
        Vector3 move, rotate, scale{1, 1, 1};  // this frame's pose
        bool touched = false;                  // by a clip this frame
        bool posed = false;                    // by a clip last frame, so it returns to rest when left
    };
    struct Track {
        std::shared_ptr<TrackEntry> current;
        std::deque<std::shared_ptr<TrackEntry>> queue;
    };

    std::shared_ptr<TrackEntry> MakeEntry(int track, const std::string& name, bool loop);
    using FiredEvent = std::pair<std::shared_ptr<TrackEntry>, const std::string*>;
    void Advance(Track& track, float dt, std::vector<std::shared_ptr<TrackEntry>>& completed,
                 std::vector<FiredEvent>& fired);
    void ApplyPose();
    Bone* FindBone(std::string_view name);

    std::string dataName_;
    std::vector<Track> tracks_;
    std::map<std::string, Bone, std::less<>> bones_;
    std::vector<std::pair<int, CompleteListener>> listeners_;
    std::vector<std::pair<int, EventListener>> eventListeners_;
    int nextListenerId_ = 1;
};

}  // namespace Engine
