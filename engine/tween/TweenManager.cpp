#include "engine/tween/TweenManager.h"

#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/tween/TweenRecords.h"

namespace Engine {
namespace TweenDetail {
namespace {

// Records in fixed chunks: addresses never move, so handles and the update loop stay valid while
// callbacks build new tweens.
template <class T>
class Pool {
public:
    T* Acquire() {
        if (free_.empty()) Grow();
        T* r = free_.back();
        free_.pop_back();
        return r;
    }
    void Release(T* r) { free_.push_back(r); }  // never allocates: capacity covers every record

private:
    static constexpr size_t kChunk = 256;
    void Grow() {
        chunks_.push_back(std::make_unique<T[]>(kChunk));
        free_.reserve(chunks_.size() * kChunk);
        T* chunk = chunks_.back().get();
        for (size_t i = kChunk; i-- > 0;) free_.push_back(&chunk[i]);  // hand out in address order
    }
    std::vector<std::unique_ptr<T[]>> chunks_;
    std::vector<T*> free_;
};

struct Registry {
    Pool<TweenRecord> tweens;
    Pool<SequenceRecord> sequences;
    std::vector<Playable*> running;  // started by an update, in build order
    std::vector<Playable*> fresh;    // built since the last update
    size_t liveTopLevel = 0;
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
        for (Step& st : s->steps)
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
    // Adopted tweens belong to their sequence now; drop them before any sequence is freed.
    std::erase_if(r.fresh, [](const Playable* p) { return p->parent != nullptr; });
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
        if (!p->live)
            Release(p);
        else if (promoteFresh)
            r.running.push_back(p);
        else
            r.fresh[keep++] = p;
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
            if (p->live && !p->parent && match(*p)) {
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
            if (p->live && !p->parent && match(*p)) return true;
    return false;
}

}  // namespace

void Playable::ClearPlayable(Ease defaultEase) {
    live = started = begun = passStart = paused = unscaled = false;
    ease = defaultEase;
    loopType = LoopType::Restart;
    loops = 1;
    completedLoops = 0;
    delay = waited = duration = position = 0;
    target = nullptr;
    targetHandle = {};
    parent = nullptr;
    id.clear();
    onComplete = nullptr;
    onUpdate = nullptr;
}

void TweenRecord::Clear() {
    ClearPlayable(Ease::OutQuad);
    kind = TweenKind::Lerp;
    lanes = 1;
    fixedFrom = shortestAngles = doneInSequence = false;
    for (int i = 0; i < 4; ++i) from[i] = to[i] = 0;
    pointer = nullptr;
    setter = nullptr;
    getter = nullptr;
    power = 0;
    jumps = resolution = 1;
    waypoints.clear();
    samples.clear();
    lengths.clear();
}

void SequenceRecord::Clear() {
    ClearPlayable(Ease::Linear);
    steps.clear();
}

TweenRecord* NewTween() { return Register(R().tweens.Acquire()); }

SequenceRecord* NewSequence() {
    SequenceRecord* s = Register(R().sequences.Acquire());
    s->isSequence = true;
    s->ease = Ease::Linear;
    return s;
}

void MarkDead(Playable& p) {
    if (!p.live) return;
    p.live = false;
    ++p.generation;
    if (!p.parent) --R().liveTopLevel;
    if (p.isSequence)
        for (Step& st : static_cast<SequenceRecord&>(p).steps)
            if (st.tween) MarkDead(*st.tween);
}

bool Call(const Playable& owner, const std::function<void()>& callback) {
    if (!callback) return true;
    const uint32_t generation = owner.generation;
    ++R().callbackDepth;
    callback();
    --R().callbackDepth;
    return owner.generation == generation;
}

void Adopt(SequenceRecord& sequence, TweenRecord& tween) {
    tween.parent = &sequence;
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
    for (Playable* p : r.running)
        if (p->live) Tick(*p, p->unscaled ? unscaledDeltaTime : deltaTime);
    r.updating = false;
}

int TweenManager::KillById(std::string_view id, bool complete) {
    return KillWhere([id](const Playable& p) { return p.id == id; }, complete);
}

int TweenManager::KillByTarget(const Object* target, bool complete) {
    if (!target) return 0;
    return KillWhere([target](const Playable& p) { return p.target == target; }, complete);
}

bool TweenManager::IsTweening(std::string_view id) {
    return AnyWhere([id](const Playable& p) { return p.id == id; });
}

bool TweenManager::IsTweening(const Object* target) {
    return target && AnyWhere([target](const Playable& p) { return p.target == target; });
}

size_t TweenManager::ActiveCount() { return R().liveTopLevel; }

void TweenManager::Reset() {
    Registry& r = R();
    for (auto* list : {&r.running, &r.fresh})
        for (Playable* p : *list)
            if (!p->parent) MarkDead(*p);
    // From inside a callback the records are still in use; the next update frees them.
    if (!r.updating && r.callbackDepth == 0) Sweep(false);
}

}  // namespace Engine
