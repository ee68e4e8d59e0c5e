/*
 * Plays clips on numbered tracks and writes the resulting pose to the bones' transforms. Update
 * first moves the tracks' clocks with Advance, which only collects events and completions, then
 * ApplyPose runs the current clips through a SkeletonPose, and the listeners are called last.
 * Clips reach bones by name through FindBone, which remembers the rest transform it met at the
 * first lookup; each pose is built as offsets from that rest. New clips pass through MakeEntry, so
 * a failed lookup leaves the tracks as they were.
 */
#include "engine/anim/SkeletalAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Engine {
namespace {

// Depth first: a match deep under the first child wins over a second child of that name. The
// starting object itself is not tested.
GameObject* FindDescendant(GameObject* object, std::string_view name) {
    for (GameObject* child : object->children()) {
        if (child->name == name) return child;
        if (GameObject* found = FindDescendant(child, name)) return found;
    }
    return nullptr;
}

}  // namespace

void SkeletonPose::Move(std::string_view bone, Vector3 offset) {
    if (auto* b = owner_.FindBone(bone)) {
        b->move += offset;
        b->touched = true;
    }
}

void SkeletonPose::Rotate(std::string_view bone, Vector3 degrees) {
    if (auto* b = owner_.FindBone(bone)) {
        b->rotate += degrees;
        b->touched = true;
    }
}

void SkeletonPose::Scale(std::string_view bone, Vector3 factor) {
    if (auto* b = owner_.FindBone(bone)) {
        // Multiplies per axis, so two tracks scaling a bone by 2 and 1.5 give 3.
        b->scale = Vector3::Scale(b->scale, factor);
        b->touched = true;
    }
}

// Entries already made hold their own data and play on; only later lookups use the new name.
void SkeletalAnimation::SetSkeletonData(std::string name) {
    dataName_ = std::move(name);
}

// Checks everything before it grows tracks_, so a null result means no change. After a success
// tracks_[track] exists, and the callers index it unchecked.
std::shared_ptr<TrackEntry> SkeletalAnimation::MakeEntry(int track, const std::string& name, bool loop) {
    if (track < 0) {
        Log::Warning("skeletal animation on ", gameObject()->name, ": no track ", track);
        return nullptr;
    }
    auto data = SkeletonData::Find(dataName_);
    if (!data) {
        Log::Warning("skeletal animation on ", gameObject()->name, ": no skeleton data \"", dataName_, "\"");
        return nullptr;
    }
    const SkeletonClip* clip = data->FindClip(name);
    if (!clip) {
        Log::Warning("skeletal animation on ", gameObject()->name, ": no clip \"", name, "\" in skeleton \"",
                     dataName_, "\"");
        return nullptr;
    }
    if (tracks_.size() <= static_cast<size_t>(track)) tracks_.resize(track + 1);
    auto entry = std::make_shared<TrackEntry>();
    // Shares ownership of the set, so the raw clip pointer stays valid even if the name is
    // registered again with other clips.
    entry->data_ = std::move(data);
    entry->clip_ = clip;
    entry->track_ = track;
    entry->loop_ = loop;
    return entry;
}

std::shared_ptr<TrackEntry> SkeletalAnimation::SetAnimation(int track, const std::string& name, bool loop) {
    auto entry = MakeEntry(track, name, loop);
    if (!entry) return nullptr;
    Track& t = tracks_[track];
    // The replaced entry and the queue are dropped without a completion being reported.
    t.queue.clear();
    t.current = entry;
    return entry;
}

std::shared_ptr<TrackEntry> SkeletalAnimation::AddAnimation(int track, const std::string& name, bool loop,
                                                            float delay) {
    auto entry = MakeEntry(track, name, loop);
    if (!entry) return nullptr;
    Track& t = tracks_[track];
    // The entry to follow: the back of the queue, else the playing one.
    const TrackEntry* last = t.queue.empty() ? t.current.get() : t.queue.back().get();
    if (!last) {
        // The wait is a negative clock: a delay of 0.5 starts at -0.5, and ApplyPose skips the
        // entry until it reaches 0.
        entry->time_ = -std::max(delay, 0.0f);
        t.current = entry;
        return entry;
    }
    if (delay > 0) {
        entry->startAt_ = delay;
    } else {
        float length = last->length(), time = std::max(last->time_, 0.0f);
        // Start times are on the clock of the entry before. With delay 0, a looping clip of length
        // 2 at time 5 is in its third loop, so the switch falls at 2 * (1 + 2) = 6; a non-looping
        // one held at time 3 gives 3, not 2. A negative delay moves the start earlier, and Advance
        // then switches no earlier than the current time.
        if (length <= 0)
            entry->startAt_ = time + delay;
        else if (last->loop_)
            entry->startAt_ = length * (1 + std::floor(time / length)) + delay;
        else
            entry->startAt_ = std::max(length, time) + delay;
    }
    t.queue.push_back(entry);
    return entry;
}

void SkeletalAnimation::ClearTracks() {
    tracks_.clear();
    // Returns the bones to rest now instead of at the next Update.
    ApplyPose();
}

void SkeletalAnimation::ClearTrack(int track) {
    if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return;
    tracks_[track] = {};
    ApplyPose();
}

std::shared_ptr<TrackEntry> SkeletalAnimation::GetCurrent(int track) const {
    if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return nullptr;
    return tracks_[track].current;
}

std::string SkeletalAnimation::CurrentAnimation(int track) const {
    auto entry = GetCurrent(track);
    return entry ? entry->animation() : std::string();
}

float SkeletalAnimation::ClipLength(std::string_view name) const {
    auto data = SkeletonData::Find(dataName_);
    const SkeletonClip* clip = data ? data->FindClip(name) : nullptr;
    return clip ? clip->length : 0.0f;
}

int SkeletalAnimation::AddCompleteListener(CompleteListener listener) {
    // Both listener lists draw ids from one counter, so an id from one list matches nothing in the
    // other.
    listeners_.emplace_back(nextListenerId_, std::move(listener));
    return nextListenerId_++;
}

void SkeletalAnimation::RemoveCompleteListener(int id) {
    std::erase_if(listeners_, [id](auto& l) { return l.first == id; });
}

int SkeletalAnimation::AddEventListener(EventListener listener) {
    eventListeners_.emplace_back(nextListenerId_, std::move(listener));
    return nextListenerId_++;
}

void SkeletalAnimation::RemoveEventListener(int id) {
    std::erase_if(eventListeners_, [id](auto& l) { return l.first == id; });
}

namespace {
// The events of `clip` whose times lie in (before, after], loops unrolled, in time order; at most
// `limit` of them.
template <class Out>
void EventsBetween(const SkeletonClip& clip, bool loop, float before, float after, Out&& out, int limit = 100) {
    const float length = clip.length;
    if (clip.events.empty() || length <= 0 || after <= before) return;
    // Loop k covers the times from k * length on. With length 2 and an event at t 0.5, the span
    // (0.5, 3.5] visits loops 0 and 1 and fires at 1 and 3. A clip that does not loop has only
    // loop 0.
    const long first = loop ? static_cast<long>(std::floor(std::max(before, 0.0f) / length)) : 0;
    const long last = loop ? static_cast<long>(std::floor(after / length)) : 0;
    for (long k = first; k <= last && limit > 0; ++k)
        for (const SkeletonClip::Event& event : clip.events) {
            // The open start and closed end make an event that falls exactly on a frame's end fire
            // in that frame and not again in the next.
            const float at = (k + event.t) * length;
            if (at > before && at <= after && limit-- > 0) out(event);
        }
}
}  // namespace

// Moves one track by dt, split at each switch so that no time is lost. With the current entry at
// 1.9, the next due at 2 and dt 0.3, the first advances 0.1 and the next begins with the remaining
// 0.2.
void SkeletalAnimation::Advance(Track& track, float dt, std::vector<std::shared_ptr<TrackEntry>>& completed,
                                std::vector<FiredEvent>& fired) {
    float remaining = dt;
    // Bounded, in case zero-length entries are queued back to back.
    for (int step = 0; step < 64 && track.current; ++step) {
        // A shared copy, since track.current is replaced below while `completed` and `fired` still
        // need the entry.
        std::shared_ptr<TrackEntry> e = track.current;
        float before = e->time_, after = before + remaining;
        const TrackEntry* next = track.queue.empty() ? nullptr : track.queue.front().get();
        bool switching = next && after >= next->startAt_;
        if (switching) {
            // A start time already behind the clock switches at once, without turning the clock
            // back.
            float switchAt = std::max(next->startAt_, before);
            remaining = after - switchAt;
            after = switchAt;
        }
        e->time_ = after;
        // The stored name pointer stays valid because the entry beside it keeps the clip's data
        // alive.
        EventsBetween(*e->clip_, e->loop_, before, after,
                      [&](const SkeletonClip::Event& event) { fired.emplace_back(e, &event.name); });
        float length = e->length();
        // Completions owed by now in total: a looping clip of length 2 at time 5 owes 2. One that
        // does not loop, or has no length, owes a single one.
        int due = (!e->loop_ || length <= 0) ? (after >= length ? 1 : 0) : static_cast<int>(after / length);
        // Past the bound, completions_ still lags behind `due`, so the rest follow in later calls
        // while the entry is current.
        for (int guard = 0; e->completions_ < due && guard < 100; ++guard) {
            ++e->completions_;
            completed.push_back(e);
        }
        if (!switching) return;
        track.current = track.queue.front();
        track.queue.pop_front();
    }
}

void SkeletalAnimation::Update() {
    float dt = Time::deltaTime * timeScale;
    std::vector<std::shared_ptr<TrackEntry>> completed;
    std::vector<FiredEvent> fired;
    for (Track& t : tracks_) Advance(t, dt, completed, fired);
    ApplyPose();
    // Listeners may set clips here or destroy the object.
    Ref<SkeletalAnimation> self(this);
    // `self` is tested after each callback, and nothing of this object may be touched once it is
    // gone.
    for (auto& [entry, name] : fired) {
        // A copy, since a listener may add or remove listeners. One removed during the round still
        // gets this event.
        auto listeners = eventListeners_;
        for (auto& [id, listener] : listeners) {
            listener(*entry, *name);
            if (!self) return;
        }
    }
    for (auto& entry : completed) {
        // Copied so that the callback may replace or clear onComplete while it runs.
        if (auto callback = entry->onComplete) callback(*entry);
        if (!self) return;
        auto listeners = listeners_;
        for (auto& [id, listener] : listeners) {
            listener(*entry);
            if (!self) return;
        }
    }
}

// Starts from zero offsets each time, so extra calls within a frame do not add up.
void SkeletalAnimation::ApplyPose() {
    for (auto& [name, bone] : bones_) {
        bone.move = bone.rotate = Vector3{};
        bone.scale = Vector3::one();
        bone.touched = false;
    }
    SkeletonPose pose(*this);
    for (const Track& t : tracks_) {
        const TrackEntry* e = t.current.get();
        if (!e || e->time_ < 0 || !e->clip_->pose) continue;
        float length = e->length();
        // A looping clip of length 2 at time 5 is at u 0.5, and at time 4 is back at 0. One that
        // does not loop holds its end at u 1.
        float u = length <= 0 ? 1.0f
                  : e->loop_  ? std::fmod(e->time_, length) / length
                              : std::min(e->time_ / length, 1.0f);
        e->clip_->pose(pose, u);
    }
    for (auto& [name, bone] : bones_) {
        // Bones no clip touches are left to other code. One touched last time but not now is
        // written once more with zero offsets, which puts it back at rest.
        if (!bone.touched && !bone.posed) continue;
        bone.posed = bone.touched;
        if (Transform* tr = bone.transform.Get()) {
            tr->SetLocalPosition(bone.restPosition + bone.move);
            tr->SetLocalEulerAngles(bone.restEuler + bone.rotate);
            tr->SetLocalScale(Vector3::Scale(bone.restScale, bone.scale));
        }
    }
}

// The returned pointer survives later insertions, as std::map does not move its elements.
SkeletalAnimation::Bone* SkeletalAnimation::FindBone(std::string_view name) {
    // Both names must share one entry; two would each write the same transform.
    if (name == "root") name = "";
    if (auto it = bones_.find(name); it != bones_.end()) return &it->second;
    GameObject* object = name.empty()                               ? gameObject()
                         : name.find('/') != std::string_view::npos ? gameObject()->Find(name)
                                                                    : FindDescendant(gameObject(), name);
    Bone bone;
    if (object) {
        Transform* tr = object->transform();
        bone.transform = tr;
        // Rest is read only here, at the first lookup. Later outside changes to the transform do
        // not alter it and are overwritten while the bone is posed.
        bone.restPosition = tr->localPosition();
        bone.restEuler = tr->localEulerAngles();
        bone.restScale = tr->localScale();
    } else {
        // Kept without a transform so the warning comes once.
        Log::Warning("skeletal animation on ", gameObject()->name, ": no bone \"", name, "\"");
    }
    return &bones_.emplace(std::string(name), bone).first->second;
}

}  // namespace Engine
