#pragma once
// The clips of a kind of skeleton ("animal", "daily_button"...), registered once and shared by every
// skeletal animation that names it. A clip poses bones: child objects found by name, or the object itself.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

class SkeletalAnimation;

// What a clip writes for one moment: offsets from each bone's rest pose, summed over the tracks.
class SkeletonPose {
public:
    // Bone "" (or "root") is the animated object itself; others are descendants by name or "a/b" path.
    void Move(std::string_view bone, Vector3 offset);
    void Rotate(std::string_view bone, Vector3 degrees);
    void Scale(std::string_view bone, Vector3 factor);
    void Scale(std::string_view bone, float factor) { Scale(bone, Vector3{factor, factor, factor}); }

private:
    friend class SkeletalAnimation;
    explicit SkeletonPose(SkeletalAnimation& owner) : owner_(owner) {}
    SkeletalAnimation& owner_;
};

struct SkeletonClip {
    std::string name;
    float length = 1;  // seconds
    // `t` runs from 0 to 1 over the clip.
    std::function<void(SkeletonPose& pose, float t)> pose;
    // Named moments of the clip (t from 0 to 1, above 0), sent to the player's event listeners
    // each time the clip passes them.
    struct Event {
        float t = 0;
        std::string name;
    };
    std::vector<Event> events = {};
};

class SkeletonData {
public:
    // Replaces a set of the same name for animations started from now on.
    static std::shared_ptr<const SkeletonData> Register(std::string name, std::vector<SkeletonClip> clips);
    // Null when not registered.
    static std::shared_ptr<const SkeletonData> Find(std::string_view name);

    const std::string& name() const { return name_; }
    const std::vector<SkeletonClip>& clips() const { return clips_; }
    // Null when absent.
    const SkeletonClip* FindClip(std::string_view clip) const;

    SkeletonData(std::string name, std::vector<SkeletonClip> clips)
        : name_(std::move(name)), clips_(std::move(clips)) {}

private:
    std::string name_;
    std::vector<SkeletonClip> clips_;
};

}  // namespace Engine
