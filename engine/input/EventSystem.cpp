/*
 * Turns each frame's raw pointers into hover, press, drag, click and selection events. Process
 * runs as an Input phase hook and passes each pointer to Dispatch, which calls Press, Move or
 * Release; these refresh the hover target by raycast before sending events. pointers_ keeps the
 * state of each pointer between frames, with targets held as Refs because a handler may destroy
 * them. dispatching_ counts the events in progress, so switching the system off from a handler
 * delays CancelAll until the outermost one ends.
 */
#include "engine/input/EventSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Gestures.h"
#include "engine/input/GraphicRaycast.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace Engine {
namespace {

// Holds the enabled systems in the order they were enabled; the last one is current().
std::vector<EventSystem*>& Systems() {
    static std::vector<EventSystem*> systems;
    return systems;
}

// The mouse keeps its hover state between presses; a finger exists only while it touches.
constexpr int kMouseId = 0;

template <class Handler, class Fn>
void Send(const Ref<GameObject>& target, Fn&& fn) {
    // The Ref is resolved at the moment of sending, so a target destroyed by an earlier handler is
    // not reached through a stale pointer.
    ExecuteEvents::Execute<Handler>(target.Get(), fn);
}

RaycastResult FromHit(const RaycastHit& hit, Vector2 screenPoint) {
    RaycastResult r;
    r.gameObject = hit.gameObject;
    r.collider = hit.collider;
    r.worldPosition = hit.point;
    r.worldNormal = hit.normal;
    r.distance = hit.distance;
    r.screenPosition = screenPoint;
    return r;
}

// Finds the nearest shared ancestor, counting the objects themselves: for a parent and its child
// it is the parent. Objects in separate trees give null.
GameObject* CommonAncestor(GameObject* a, GameObject* b) {
    for (GameObject* x = a; x; x = x->parent())
        for (GameObject* y = b; y; y = y->parent())
            if (x == y) return x;
    return nullptr;
}

}  // namespace

EventSystem* EventSystem::current() {
    auto& systems = Systems();
    return systems.empty() ? nullptr : systems.back();
}

void EventSystem::OnEnable() {
    // Runs before this system is added, so it cannot report itself. A second system is only warned
    // about and still works.
    for (EventSystem* other : Systems())
        if (other->scene() == scene())
            Log::Warning("EventSystem: ", gameObject()->Path(), " is a second event system in its scene");
    Systems().push_back(this);
    // Remembered so that OnDisable removes the hook from the scene it was added to; the hook
    // captures `this` and must not outlive it.
    hookScene_ = scene();
    hookId_ = hookScene_->AddPhaseHook(FramePhase::Input, [this] { Process(); });
}

void EventSystem::OnDisable() {
    // Switched off by a handler in the middle of an event: finish that event first.
    if (dispatching_)
        cancelPending_ = true;
    else
        CancelAll();
    if (hookScene_) hookScene_->RemovePhaseHook(hookId_);
    hookScene_ = nullptr;
    hookId_ = 0;
    std::erase(Systems(), this);
}

RaycastResult EventSystem::PickWorld(Vector2 screenPoint) const {
    Camera* cam = Camera::main();
    if (!cam) return {};
    const Ray ray = cam->ScreenPointToRay(screenPoint);
    // A layer must be in both masks to be hit: 0110 and 0011 leave only 0010.
    auto hit = Physics::Raycast(ray.origin, ray.direction, cam->farClip, worldEventMask & cam->cullingMask);
    return hit ? FromHit(*hit, screenPoint) : RaycastResult{};
}

// Interface hits come first, followed by world hits, whatever their distances.
std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPoint) const {
    std::vector<RaycastResult> out;
    GraphicRaycast::Raycast(scene(), screenPoint, out);
    if (Camera* cam = Camera::main()) {
        const Ray ray = cam->ScreenPointToRay(screenPoint);
        for (const RaycastHit& hit : Physics::RaycastAll(ray.origin, ray.direction, cam->farClip,
                                                         worldEventMask & cam->cullingMask))
            out.push_back(FromHit(hit, screenPoint));
    }
    return out;
}

RaycastResult EventSystem::Raycast(Vector2 screenPoint) const {
    std::vector<RaycastResult> ui;
    GraphicRaycast::Raycast(scene(), screenPoint, ui, true);
    // Any interface hit wins, and the world is then not tested at all.
    return ui.empty() ? PickWorld(screenPoint) : ui.front();
}

bool EventSystem::IsPointerOverUI(int pointerId) const {
    auto it = pointers_.find(pointerId);
    // Answers from the pointer's last raycast without casting again; an unknown pointer counts as
    // not over the interface.
    return it != pointers_.end() && it->second.data.pointerCurrentRaycast.isUI();
}

// The result is valid only while pointers_ keeps the entry: a finger's goes when it lifts or is
// cancelled, and CancelAll drops them all.
const PointerEventData* EventSystem::GetPointerEventData(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : &it->second.data;
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
    if (selected_.Get() == object) return;
    PointerEventData data;
    Ref<GameObject> old = selected_;
    // Set before OnDeselect runs, so the handler already sees the new selection. If A's handler
    // picks C while B is being selected, the check below fails and B gets no OnSelect.
    selected_ = object;
    Send<IDeselectHandler>(old, [&](IDeselectHandler& h) { h.OnDeselect(data); });
    // A deselect handler may have chosen something else already.
    if (selected_.Get() == object)
        Send<ISelectHandler>(selected_, [&](ISelectHandler& h) { h.OnSelect(data); });
}

void EventSystem::Process() {
    RawInput::Frame frame = RawInput::Take();
    // Comes before any event is sent, so handlers that query Input see this frame's keys and
    // pointers.
    Input::BeginFrame(frame.keys, frame.pointers);
    bool mouseOverGui = false;
    // The raycast is made only when the wheel moved, at the mouse position from before this
    // frame's pointers are handled.
    if (frame.wheel != 0)
        if (auto it = pointers_.find(kMouseId); it != pointers_.end())
            mouseOverGui = Raycast(it->second.data.position).isUI();
    Gestures::BeginFrame(Time::unscaledDeltaTime, frame.wheel, mouseOverGui);

    for (auto& [id, s] : pointers_) s.touchedThisFrame = false;
    for (const RawPointer& p : frame.pointers) {
        // A handler for an earlier pointer may have switched this system off; the remaining
        // pointers are then dropped.
        if (!isActiveAndEnabled()) return;
        ProcessPointer(p);
    }
    // What lies under a still pointer can change (a list scrolls under a held finger).
    std::vector<int> still;
    // Ids are collected first and looked up again below, because hover handlers may change
    // pointers_ during the walk.
    for (auto& [id, s] : pointers_)
        if (!s.touchedThisFrame) still.push_back(id);
    ++dispatching_;
    for (int id : still)
        if (auto it = pointers_.find(id); it != pointers_.end())
            UpdateHover(it->second, it->second.data.position);
    EndDispatch();
}

void EventSystem::EndDispatch() {
    // Only the outermost dispatch cancels: an inner one takes the count from 2 to 1 and leaves the
    // pending cancel to its caller.
    if (--dispatching_ == 0 && cancelPending_) {
        cancelPending_ = false;
        CancelAll();
    }
}

void EventSystem::ProcessPointer(const RawPointer& p) {
    // Dispatch holds a reference into pointers_ while handlers run; the raised count keeps
    // OnDisable from clearing the map under it.
    ++dispatching_;
    Dispatch(p);
    EndDispatch();
}

void EventSystem::Dispatch(const RawPointer& p) {
    auto it = pointers_.find(p.id);
    if (it == pointers_.end()) {
        // A finger that moves or lifts without having touched down is noise (its down went elsewhere).
        if (p.phase != PointerPhase::Down && p.id != kMouseId) return;
        // With multi-touch off, a second finger gets no state, so its later moves and lift are
        // ignored by the test above. The mouse does not count as a finger.
        if (p.id != kMouseId && !Input::multiTouchEnabled &&
            std::any_of(pointers_.begin(), pointers_.end(), [](auto& e) { return e.first != kMouseId; }))
            return;
        it = pointers_.emplace(p.id, PointerState{}).first;
        it->second.data.pointerId = p.id;
        // Starting from the current position makes the first delta zero instead of a jump from the
        // origin.
        it->second.data.position = p.position;
    }
    PointerState& s = it->second;
    s.touchedThisFrame = true;
    switch (p.phase) {
        case PointerPhase::Down:
            // Released as cancelled at its old position, so the lost press ends with OnPointerUp
            // but no click or extra move.
            if (s.pressed) Release(s, s.data.position, true);  // its release was lost
            // Press renews the raycast, so the flag given to Gestures describes the new position,
            // not the previous one.
            Press(s, p.position);
            Gestures::PointerDown(p.id, p.position, s.data.pointerCurrentRaycast.isUI());
            break;
        case PointerPhase::Move:
            Move(s, p.position);
            Gestures::PointerMove(p.id, p.position, s.data.pointerCurrentRaycast.isUI());
            break;
        case PointerPhase::Up:
        case PointerPhase::Cancel: {
            const bool cancelled = p.phase == PointerPhase::Cancel;
            if (s.pressed) Release(s, p.position, cancelled);
            Gestures::PointerUp(p.id, p.position, cancelled);
            if (p.id != kMouseId) {
                // Exit events go out while the state still exists. The mouse skips this block and
                // keeps its hover after the button is up.
                HandleEnterExit(s.data, nullptr);
                pointers_.erase(it);
            }
            break;
        }
    }
}

void EventSystem::UpdateHover(PointerState& s, Vector2 position) {
    PointerEventData& d = s.data;
    // Must be taken before position is overwritten: going from 10 to 14 gives a delta of 4.
    d.delta = position - d.position;
    d.position = position;
    d.pointerCurrentRaycast = Raycast(position);
    HandleEnterExit(d, d.pointerCurrentRaycast.gameObject.Get());
}

void EventSystem::Press(PointerState& s, Vector2 position) {
    PointerEventData& d = s.data;
    UpdateHover(s, position);
    d.delta = {};
    d.pressPosition = position;
    d.pointerPressRaycast = d.pointerCurrentRaycast;
    d.used = false;
    d.dragging = false;
    d.eligibleForClick = true;
    s.pressed = true;
    GameObject* over = d.pointerCurrentRaycast.gameObject.Get();

    // A press elsewhere deselects; the new target is selected after it has taken the press.
    GameObject* selectTarget = ExecuteEvents::GetEventHandler<ISelectHandler>(over);
    // The handlers called below may destroy the target, so it is held as a Ref and tested again
    // before being selected.
    Ref<GameObject> selectRef = selectTarget;
    const bool selectionChanged = selectTarget != selected_.Get();
    if (selectionChanged) SetSelectedGameObject(nullptr);

    GameObject* press = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        over, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
    // An object that handles clicks but not presses still becomes pointerPress, which Release
    // needs to send the click.
    if (!press) press = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    const double now = Time::unscaledTime;
    LastPress& last = lastPress_[d.pointerId];
    // Counts from press to press on the same object: a second press within doubleClickTime gives
    // 2, a third soon after it 3. A late press, another object or no target starts again at 1.
    // Unscaled time keeps this independent of timeScale.
    d.clickCount =
        press && press == last.object.Get() && now - last.time < doubleClickTime ? last.count + 1 : 1;
    last = {press, now, d.clickCount};
    d.clickTime = now;
    d.pointerPress = press;
    // Read from the Ref again, as OnPointerDown may have destroyed the object that was under the
    // pointer.
    d.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(d.pointerCurrentRaycast.gameObject.Get());
    Send<IInitializePotentialDragHandler>(
        d.pointerDrag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(d); });

    if (selectionChanged && selectRef.Get()) SetSelectedGameObject(selectRef.Get());
}

void EventSystem::Move(PointerState& s, Vector2 position) {
    PointerEventData& d = s.data;
    UpdateHover(s, position);
    if (!s.pressed || !d.pointerDrag.Get()) return;
    // Measured from the press point, not per frame, so a slow drag also gets there: with a
    // threshold of 10 screen units, steps of 4 begin the drag on the third.
    if (!d.dragging &&
        Vector2::Distance(d.position, d.pressPosition) >= Gestures::ReferenceToScreen(dragThreshold)) {
        Send<IBeginDragHandler>(d.pointerDrag, [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
        // Set after OnBeginDrag, so that handler still sees dragging as false; the first OnDrag
        // follows in the same call.
        d.dragging = true;
    }
    if (!d.dragging) return;
    // Dragging something other than the pressed object cancels the press (a button in a list).
    if (d.pointerPress.Get() && d.pointerPress != d.pointerDrag) {
        Send<IPointerUpHandler>(d.pointerPress, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
        d.eligibleForClick = false;
        // The press has already had its OnPointerUp, and clearing it keeps Release from sending
        // another.
        d.pointerPress.Reset();
    }
    Send<IDragHandler>(d.pointerDrag, [&](IDragHandler& h) { h.OnDrag(d); });
}

void EventSystem::Release(PointerState& s, Vector2 position, bool cancelled) {
    PointerEventData& d = s.data;
    // Catches up with the last stretch of motion, which may itself begin a drag or change what is
    // under the pointer.
    if (position != d.position) Move(s, position);
    GameObject* over = d.pointerCurrentRaycast.gameObject.Get();
    Send<IPointerUpHandler>(d.pointerPress, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
    GameObject* clickTarget = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    // The click needs the release to land on the same click handler as the press, so sliding off a
    // button gives none. pointerPress is resolved again because OnPointerUp may have destroyed it.
    if (!cancelled && d.eligibleForClick && d.pointerPress.Get() && d.pointerPress.Get() == clickTarget)
        Send<IPointerClickHandler>(d.pointerPress, [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
    // Sent for a cancelled release too, so a begun drag gets its end event.
    if (d.dragging) Send<IEndDragHandler>(d.pointerDrag, [&](IEndDragHandler& h) { h.OnEndDrag(d); });
    d.pointerPress.Reset();
    d.pointerDrag.Reset();
    d.dragging = false;
    d.eligibleForClick = false;
    s.pressed = false;
}

// Moves the hover from the old target to the new one, where d.hovered lists the objects already
// entered. Going from P/A to P/B exits A and enters B, while their shared parent P gets neither
// event.
void EventSystem::HandleEnterExit(PointerEventData& d, GameObject* target) {
    auto exitOne = [&](GameObject* o) {
        ExecuteEvents::Execute<IPointerExitHandler>(o, [&](IPointerExitHandler& h) { h.OnPointerExit(d); });
        std::erase_if(d.hovered, [&](const Ref<GameObject>& r) { return r.Get() == o || !r.Get(); });
    };
    GameObject* old = d.pointerEnter.Get();
    if (!target || !old) {
        // Leave everything that was entered (also what survives of a destroyed chain).
        std::vector<Ref<GameObject>> leaving;
        // Emptied before the handlers run, so they do not see objects being left as still hovered.
        // `old` can be null with entries remaining: the entered object was destroyed but its
        // parents live on.
        leaving.swap(d.hovered);
        d.pointerEnter.Reset();
        for (auto& ref : leaving)
            if (GameObject* o = ref.Get())
                ExecuteEvents::Execute<IPointerExitHandler>(
                    o, [&](IPointerExitHandler& h) { h.OnPointerExit(d); });
        if (!target) return;
    }
    if (old == target) return;
    GameObject* root = CommonAncestor(old, target);
    // When the target is an ancestor of `old`, root is the target itself: only exits are sent here
    // and the entering list below stays empty.
    for (GameObject* o = old; o && o != root; o = o->parent()) exitOne(o);
    d.pointerEnter = target;
    std::vector<Ref<GameObject>> entering;
    // The chain is collected before any OnPointerEnter, since a handler may destroy or move
    // objects in it. Events go from the target outwards.
    for (GameObject* o = target; o && o != root; o = o->parent()) entering.push_back(o);
    for (auto& ref : entering) {
        GameObject* o = ref.Get();
        if (!o) continue;
        d.hovered.push_back(o);
        ExecuteEvents::Execute<IPointerEnterHandler>(o,
                                                     [&](IPointerEnterHandler& h) { h.OnPointerEnter(d); });
    }
}

void EventSystem::CancelAll() {
    // Handlers called below may change pointers_, so ids are copied and each entry is looked up
    // again after events were sent.
    std::vector<int> ids;
    for (auto& [id, s] : pointers_) ids.push_back(id);
    for (int id : ids) {
        auto it = pointers_.find(id);
        if (it == pointers_.end()) continue;
        const Vector2 position = it->second.data.position;
        // Passing the stored position means Release makes no move, and the cancelled flag rules
        // out a click.
        if (it->second.pressed) Release(it->second, position, true);
        Gestures::PointerUp(id, position, true);
        if (auto again = pointers_.find(id); again != pointers_.end())
            HandleEnterExit(again->second.data, nullptr);
    }
    pointers_.clear();
    // The selection is dropped without an OnDeselect event.
    selected_.Reset();
}

}  // namespace Engine
