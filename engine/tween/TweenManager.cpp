#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/TestReset.h"
#include "engine/tween/TweenRecords.h"

namespace Engine {
namespace TweenDetail {
namespace {

// Records in fixed chunks, each with its cold part in a parallel chunk: addresses never move, so
// handles and the update loop stay valid while callbacks build new tweens.
template <class Hot, class ColdPart>
class Pool {
public:
    Hot* Acquire() {
        if (free_.empty()) Grow();
        Hot* r = free_.back();
        free_.pop_back();
        return r;
    }
    void Release(Hot* r) { free_.push_back(r); }  // never allocates: capacity covers every record

private:
    static constexpr size_t kChunk = 256;
    void Grow() {
        hot_.push_back(std::make_unique<Hot[]>(kChunk));
        cold_.push_back(std::make_unique<ColdPart[]>(kChunk));
        free_.reserve(hot_.size() * kChunk);
        for (size_t i = kChunk; i-- > 0;) {  // handed out in address order
            hot_.back()[i].cold = &cold_.back()[i];
            free_.push_back(&hot_.back()[i]);
        }
    }
    std::vector<std::unique_ptr<Hot[]>> hot_;
    std::vector<std::unique_ptr<ColdPart[]>> cold_;
    std::vector<Hot*> free_;
};

struct Registry {
    Pool<TweenRecord, TweenCold> tweens;
    Pool<SequenceRecord, SequenceCold> sequences;
    std::vector<Playable*> running;  // started by an update, in build order
    std::vector<Playable*> fresh;    // built since the last update
    size_t liveTopLevel = 0;
    size_t deadSinceSweep = 0;  // top-level records waiting to be freed
    int callbackDepth = 0;
    bool updating = false;
};

Registry& R() {
    static Registry registry;
    return registry;
}

template <class T>
T* Register(T* r) {
    r->live = true;
    R().fresh.push_back(r);
    ++R().liveTopLevel;
    return r;
}

void Release(Playable* p) {
    if (p->isSequence) {
        auto* s = static_cast<SequenceRecord*>(p);
        for (Step& st : s->Cold().steps)
            if (st.tween) Release(st.tween);
        s->Clear();
        R().sequences.Release(s);
    } else {
        auto* t = static_cast<TweenRecord*>(p);
        t->Clear();
        R().tweens.Release(t);
    }
}

// Frees dead records and moves the fresh ones that are still top-level into `running`.
void Sweep(bool promoteFresh) {
    Registry& r = R();
    if (r.deadSinceSweep == 0 && r.fresh.empty()) return;
    r.deadSinceSweep = 0;
    // Adopted tweens belong to their sequence now; drop them before any sequence is freed.
    std::erase_if(r.fresh, [](const Playable* p) { return p->cold->parent != nullptr; });
    size_t keep = 0;
    for (Playable* p : r.running) {
        if (p->live)
            r.running[keep++] = p;
        else
            Release(p);
    }
    r.running.resize(keep);
    keep = 0;
    for (Playable* p : r.fresh) {
        if (!p->live) {
            Release(p);
        } else if (promoteFresh) {
            p->scheduled = true;
            r.running.push_back(p);
        } else {
            r.fresh[keep++] = p;
        }
    }
    r.fresh.resize(keep);
}

// Kills the live top-level records that match, among those that exist when it is called.
template <class Match>
int KillWhere(Match match, bool complete) {
    Registry& r = R();
    int killed = 0;
    for (auto* list : {&r.running, &r.fresh}) {
        const size_t n = list->size();
        for (size_t i = 0; i < n; ++i) {
            Playable* p = (*list)[i];
            if (p->live && !p->cold->parent && match(*p->cold)) {
                Kill(*p, complete);
                ++killed;
            }
        }
    }
    return killed;
}

template <class Match>
bool AnyWhere(Match match) {
    for (auto* list : {&R().running, &R().fresh})
        for (Playable* p : *list)
            if (p->live && !p->cold->parent && match(*p->cold)) return true;
    return false;
}

void ClearCold(Cold& c) {
    c.delay = c.waited = 0;
    c.target = nullptr;
    c.parent = nullptr;
    c.id.clear();
    c.onComplete = nullptr;
    c.onUpdate = nullptr;
}

}  // namespace

void Playable::ClearPlayable(Ease defaultEase) {
    live = started = begun = passStart = paused = unscaled = hasOnUpdate = hasTarget = scheduled = false;
    ease = defaultEase;
    loopType = LoopType::Restart;
    loops = 1;
    completedLoops = 0;
    duration = position = 0;
    targetHandle = {};
    ClearCold(*cold);
}

void TweenRecord::Clear() {
    ClearPlayable(Ease::OutQuad);
    kind = TweenKind::Lerp;
    lanes = 1;
    pointer = nullptr;
    for (int i = 0; i < 4; ++i) from[i] = to[i] = 0;
    TweenCold& c = Cold();
    c.fixedFrom = c.shortestAngles = c.doneInSequence = false;
    c.setter = nullptr;
    c.getter = nullptr;
    c.power = 0;
    c.jumps = c.resolution = 1;
    c.waypoints.clear();
    c.samples.clear();
    c.lengths.clear();
}

void SequenceRecord::Clear() {
    ClearPlayable(Ease::Linear);
    Cold().steps.clear();
}

TweenRecord* NewTween() { return Register(R().tweens.Acquire()); }

SequenceRecord* NewSequence() {
    SequenceRecord* s = Register(R().sequences.Acquire());
    s->ease = Ease::Linear;
    return s;
}

void MarkDead(Playable& p) {
    if (!p.live) return;
    p.live = false;
    ++p.cold->generation;
    if (!p.cold->parent) {
        --R().liveTopLevel;
        ++R().deadSinceSweep;
    }
    if (p.isSequence)
        for (Step& st : static_cast<SequenceRecord&>(p).Cold().steps)
            if (st.tween) MarkDead(*st.tween);
}

bool Call(const Playable& owner, const std::function<void()>& callback) {
    if (!callback) return owner.live;
    ++R().callbackDepth;
    callback();
    --R().callbackDepth;
    return owner.live;
}

void Adopt(SequenceRecord& sequence, TweenRecord& tween) {
    tween.cold->parent = &sequence;
    --R().liveTopLevel;
}

}  // namespace TweenDetail

using namespace TweenDetail;

void TweenManager::Update(float deltaTime, float unscaledDeltaTime) {
    Registry& r = R();
    if (r.updating) {
        Log::Error("TweenManager::Update called from inside a tween callback; ignored");
        return;
    }
    r.updating = true;
    Sweep(true);
    // Tweens built from callbacks in this loop go to `fresh`, so `running` keeps its size and storage.
    TickAll(r.running, std::max(0.0f, deltaTime), std::max(0.0f, unscaledDeltaTime));
    r.updating = false;
}

int TweenManager::KillById(std::string_view id, bool complete) {
    return KillWhere([id](const Cold& c) { return c.id == id; }, complete);
}

int TweenManager::KillByTarget(const Object* target, bool complete) {
    if (!target) return 0;
    return KillWhere([target](const Cold& c) { return c.target == target; }, complete);
}

bool TweenManager::IsTweening(std::string_view id) {
    return AnyWhere([id](const Cold& c) { return c.id == id; });
}

bool TweenManager::IsTweening(const Object* target) {
    return target && AnyWhere([target](const Cold& c) { return c.target == target; });
}

size_t TweenManager::ActiveCount() { return R().liveTopLevel; }

void TweenManager::Reset() {
    Registry& r = R();
    for (auto* list : {&r.running, &r.fresh})
        for (Playable* p : *list)
            if (!p->cold->parent) MarkDead(*p);
    // From inside a callback the records are still in use; the next update frees them.
    if (!r.updating && r.callbackDepth == 0) Sweep(false);
}

namespace {
const TestReset testReset{"Engine::TweenManager", &TweenManager::Reset};
}  // namespace

}  // namespace Engine
