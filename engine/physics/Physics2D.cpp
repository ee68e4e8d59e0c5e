/*
 * Advances one shared Box2D world in fixed steps and turns its contacts into callbacks on game
 * components. The first body with a scene hooks Simulate into that scene's physics phase; Simulate
 * banks frame time and runs Step for each whole slice. Step pushes game-side changes into the
 * world, advances it, pulls the results back, then collects the contacts and delivers them. The
 * world, body list, event buffer and leftover time sit in one static World.
 */
#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/TestReset.h"
#include "engine/core/Time.h"
#include "engine/input/PointerEvents.h"
#include "engine/physics/Box2DWorld.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Rigidbody2D.h"

namespace Engine {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// Frame times that miss a whole step by rounding only still make one.
constexpr float kStepTolerance = 1e-5f;

// The cast must name the very type Rigidbody2D::BuildShape stored, a Collider*, because a round
// trip through an integer adjusts no base-class offset.
Collider* ColliderOf(b2Fixture* fixture) {
    return reinterpret_cast<Collider*>(fixture->GetUserData().pointer);
}

// Box2D reports contacts from inside its step, where nothing may change; they are only noted here.
class ContactRecorder : public b2ContactListener {
public:
    void BeginContact(b2Contact* contact) override {
        if (stepping) begun.push_back(contact);
    }
    void EndContact(b2Contact* contact) override {
        if (stepping)
            ended.emplace_back(ColliderOf(contact->GetFixtureA()), ColliderOf(contact->GetFixtureB()));
    }

    bool stepping = false;  // contacts ended because a body left the world are not reported
    // Only compared by address with the live contact list, never dereferenced, as Box2D may
    // already have freed the contact.
    std::vector<b2Contact*> begun;
    // Holds the colliders instead of the contact, which Box2D may free once the callback returns.
    std::vector<std::pair<Collider*, Collider*>> ended;
};

enum class ContactKind { Enter, Stay, Exit };

struct ContactEvent {
    ContactKind kind;
    Ref<Collider> a, b;
};

// The Box2D world keeps a pointer to the recorder, so a World has to stay where it was built.
struct World {
    World() : world(b2Vec2(Physics2D::kDefaultGravity.x, Physics2D::kDefaultGravity.y)) {
        world.SetContactListener(&recorder);
    }
    b2World world;
    ContactRecorder recorder;
    std::vector<Rigidbody2D*> bodies;
    std::vector<ContactEvent> events;
    float accumulator = 0;
    Scene* hookScene = nullptr;
    int hookId = 0;
};

World& TheWorld() {
    static World world;
    return world;
}

void CollectEvents(World& w) {
    w.events.clear();
    // Sorted by address for the binary search below.
    std::sort(w.recorder.begun.begin(), w.recorder.begun.end());
    // Box2D also lists pairs whose bounding boxes overlap without the shapes touching, hence the
    // IsTouching test. Contacts are per fixture pair: a circle in the corner of a fence collider,
    // built from four fixtures, yields two events a step for the same two colliders.
    for (b2Contact* c = w.world.GetContactList(); c; c = c->GetNext()) {
        if (!c->IsTouching()) continue;
        const bool began = std::binary_search(w.recorder.begun.begin(), w.recorder.begun.end(), c);
        w.events.push_back({began ? ContactKind::Enter : ContactKind::Stay, ColliderOf(c->GetFixtureA()),
                            ColliderOf(c->GetFixtureB())});
    }
    for (auto [a, b] : w.recorder.ended) w.events.push_back({ContactKind::Exit, a, b});
    w.recorder.begun.clear();
    w.recorder.ended.clear();
}

// Handlers run in between: a collider hidden or destroyed by one is skipped by the next.
void Deliver(ContactKind kind, const Ref<Collider>& self, const Ref<Collider>& other) {
    Collider* receiver = self.Get();
    if (!receiver || !receiver->isActiveAndEnabled()) return;
    Collider* o = other.Get();
    const bool otherLive = o && o->isActiveAndEnabled();
    // An Exit still goes out when the other collider is hidden or destroyed, so the receiver
    // learns that the contact is over; if it was destroyed, the collision's fields stay empty.
    if (kind != ContactKind::Exit && !otherLive) return;
    Collision2D collision;
    if (o) collision = {o->gameObject(), o, o->GetComponent<Rigidbody2D>()};
    ExecuteEvents::Execute<ICollision2DHandler>(receiver->gameObject(), [&](ICollision2DHandler& handler) {
        switch (kind) {
            case ContactKind::Enter:
                handler.OnCollisionEnter2D(collision);
                break;
            case ContactKind::Stay:
                handler.OnCollisionStay2D(collision);
                break;
            case ContactKind::Exit:
                handler.OnCollisionExit2D(collision);
                break;
        }
    });
}

}  // namespace

b2World& Box2DWorld::Get() {
    return TheWorld().world;
}

Vector2 Physics2D::Gravity() {
    const b2Vec2 g = TheWorld().world.GetGravity();
    return {g.x, g.y};
}

void Physics2D::SetGravity(Vector2 gravity) {
    TheWorld().world.SetGravity({gravity.x, gravity.y});
}

void Physics2D::Simulate(float seconds) {
    World& w = TheWorld();
    w.accumulator += seconds;
    int steps = 0;
    // A call with 0.04 s runs two steps and leaves about 0.0067 s for the next. With 0.01666 s the
    // tolerance still grants one step, and the clamp to zero keeps that from leaving a negative
    // balance.
    while (w.accumulator + kStepTolerance >= kTimeStep && steps < kMaxStepsPerFrame) {
        Step();
        w.accumulator = std::max(0.0f, w.accumulator - kTimeStep);
        ++steps;
    }
    // After 0.1 s four steps run and the remaining 0.033 s is discarded; a remainder shorter than
    // a step is kept.
    if (w.accumulator >= kTimeStep) w.accumulator = 0;  // dropped, not caught up later
}

void Physics2D::Step() {
    World& w = TheWorld();
    for (Rigidbody2D* body : w.bodies) body->PushToWorld();
    // Recording starts only after the push. Rebuilding a resized collider's fixtures there ends
    // its contacts without an Exit being noted, and if it still touches, the new contact reports
    // an Enter.
    w.recorder.stepping = true;
    w.world.Step(kTimeStep, kVelocityIterations, kPositionIterations);
    w.recorder.stepping = false;
    for (Rigidbody2D* body : w.bodies) body->PullFromWorld();
    CollectEvents(w);
    // Handlers may enable bodies (which records nothing until the next step) but not step again.
    std::vector<ContactEvent> events = std::move(w.events);
    // Both sides hear of each contact, and Deliver checks the two colliders afresh every time.
    for (const ContactEvent& e : events) {
        Deliver(e.kind, e.a, e.b);
        Deliver(e.kind, e.b, e.a);
    }
    events.clear();
    w.events = std::move(events);  // keeps its capacity for the next step
}

int Physics2D::BodyCount() {
    return static_cast<int>(TheWorld().bodies.size());
}

void Physics2D::AddBody(Rigidbody2D* body) {
    World& w = TheWorld();
    w.bodies.push_back(body);
    Scene* scene = body->scene();
    // This one hook steps all bodies, whatever scene they belong to. A body without a scene
    // installs nothing, and a later one can still do so.
    if (w.hookScene == nullptr && scene != nullptr) {
        w.hookScene = scene;
        w.hookId = scene->AddPhaseHook(FramePhase::Physics, [] { Simulate(Time::deltaTime); });
    } else if (scene != w.hookScene) {
        Log::Warning("Physics2D: a body of a second scene is stepped with the first scene's frames");
    }
}

// Handlers run after Step has finished its walks over the bodies, so a removal from a handler
// disturbs no loop.
void Physics2D::RemoveBody(Rigidbody2D* body) {
    World& w = TheWorld();
    std::erase(w.bodies, body);
    if (!w.bodies.empty() || w.hookScene == nullptr) return;
    // The last body left: the next one may live in another scene.
    w.hookScene->RemovePhaseHook(w.hookId);
    // A null hookScene lets AddBody install a new hook, and a zero accumulator keeps old leftover
    // time from stepping the next body early.
    w.hookScene = nullptr;
    w.hookId = 0;
    w.accumulator = 0;
}

// Restores gravity and leftover time only; remaining bodies are reported, not removed, since each
// leaves through its own OnDisable.
void Physics2D::ResetForTests() {
    World& w = TheWorld();
    if (!w.bodies.empty()) Log::Error("Physics2D: ", w.bodies.size(), " bodies are still in the world");
    SetGravity(kDefaultGravity);
    w.accumulator = 0;
}

namespace {
const TestReset testReset{"Engine::Physics2D", &Physics2D::ResetForTests};
}  // namespace

}  // namespace Engine
