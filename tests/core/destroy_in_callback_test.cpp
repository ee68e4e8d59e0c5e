// Objects destroyed from inside the engine's and the hub's callbacks, at once and at the end of the
// frame: nothing is called, resumed or written after its object is gone.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/FileTestSupport.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "src/core/Events.h"
#include "support/ProcessState.h"

using namespace Engine;

namespace {

std::string g_log;

enum class Destruction { Immediate, Deferred };

void DestroyObject(GameObject* object, Destruction how) {
    if (how == Destruction::Immediate)
        object->scene()->DestroyImmediate(object);
    else
        object->scene()->Destroy(object);
}

// Listens to the hub; its handler may destroy another listener's object.
struct Listener : Component {
    std::string name;
    GameObject* victim = nullptr;
    Destruction how = Destruction::Immediate;
    void Awake() override { Tavorin::Events::ApplicationUpdated.Add(this, &Listener::OnUpdated); }
    void OnDestroy() override { Tavorin::Events::ApplicationUpdated.Remove(this, &Listener::OnUpdated); }
    void OnUpdated() {
        g_log += name;
        if (victim) DestroyObject(std::exchange(victim, nullptr), how);
    }
};

// A routine that destroys its own object, either in its first run or after a frame.
struct SelfDestroyer : Component {
    Destruction how = Destruction::Immediate;
    bool waitFirst = true;
    std::string name;
    Routine Run() {
        if (waitFirst) co_await NextFrame();
        g_log += "run;";
        DestroyObject(gameObject(), how);
        g_log += "after;";  // locals only: the component may be gone
        co_await NextFrame();
        g_log += "resumed after destruction;";
    }
};

struct Counted : Component {
    void OnDestroy() override { g_log += "d"; }
};

// Adds components to its own object while that object is being destroyed.
struct Grower : Component {
    void OnDisable() override {
        for (int i = 0; i < 16; ++i) gameObject()->AddComponent<Counted>();
    }
};

struct Fader : Component {
    float alpha = 0;
};

struct DestroyInCallbackTest : ::testing::Test {
    void SetUp() override {
        g_log.clear();
        Tavorin::Testing::ResetProcessState();
    }
    void TearDown() override { Tavorin::Testing::ResetProcessState(); }
};

struct Case {
    const char* name;
    std::function<void(Scene&)> run;
    std::string log;
};

void HubHandlerDestroysLaterSubscriber(Scene& scene, Destruction how) {
    auto* a = scene.CreateObject("a")->AddComponent<Listener>();
    auto* b = scene.CreateObject("b")->AddComponent<Listener>();
    a->name = "a;";
    b->name = "b;";
    a->victim = b->gameObject();
    a->how = how;
    Tavorin::Events::OnApplicationUpdated();
    scene.Tick(Time::kFixedStep);
    Tavorin::Events::OnApplicationUpdated();
    g_log += scene.Find("b") ? "b lives" : "b gone";
}

void RoutineDestroysOwnObject(Scene& scene, Destruction how, bool waitFirst) {
    auto* c = scene.CreateObject("r")->AddComponent<SelfDestroyer>();
    c->how = how;
    c->waitFirst = waitFirst;
    c->StartRoutine(c->Run());
    for (int i = 0; i < 3; ++i) scene.Tick(Time::kFixedStep);
    g_log += scene.Find("r") ? "r lives" : "r gone";
}

void OnDisableAddsComponents(Scene& scene, Destruction how) {
    GameObject* g = scene.CreateObject("g");
    g->AddComponent<Grower>();
    g->AddComponent<Counted>();  // walked after the list has grown under the walk
    DestroyObject(g, how);
    scene.Tick(Time::kFixedStep);
    g_log += scene.Find("g") ? ";g lives" : ";g gone";
}

void MemberTweenOutlivesComponent(Scene& scene, Destruction how, bool withOwner) {
    auto* f = scene.CreateObject("f")->AddComponent<Fader>();
    if (withOwner)
        Tween::To({f, &f->alpha}, 1.0f, 1.0f);
    else
        Tween::To(&f->alpha, 1.0f, 1.0f);
    scene.Tick(Time::kFixedStep);
    DestroyObject(f->gameObject(), how);
    for (int i = 0; i < 3; ++i) scene.Tick(Time::kFixedStep);
    g_log += std::to_string(TweenManager::ActiveCount()) + " tweens";
}

}  // namespace

TEST_F(DestroyInCallbackTest, NothingRunsOnAfterItsObjectIsGone) {
    using enum Destruction;
    const Case cases[] = {
        // The destroyed listener is skipped in this raise; deferred, it still hears it (it lives
        // to the end of the frame) and is gone for the next one.
        {"hub, immediate", [](Scene& s) { HubHandlerDestroysLaterSubscriber(s, Immediate); }, "a;a;b gone"},
        {"hub, deferred", [](Scene& s) { HubHandlerDestroysLaterSubscriber(s, Deferred); }, "a;b;a;b gone"},
        {"routine after a wait, immediate", [](Scene& s) { RoutineDestroysOwnObject(s, Immediate, true); },
         "run;after;r gone"},
        {"routine in its first run, immediate",
         [](Scene& s) { RoutineDestroysOwnObject(s, Immediate, false); }, "run;after;r gone"},
        {"routine after a wait, deferred", [](Scene& s) { RoutineDestroysOwnObject(s, Deferred, true); },
         "run;after;r gone"},
        {"OnDisable adds components, immediate", [](Scene& s) { OnDisableAddsComponents(s, Immediate); },
         "ddddddddddddddddd;g gone"},
        {"OnDisable adds components, deferred", [](Scene& s) { OnDisableAddsComponents(s, Deferred); },
         "ddddddddddddddddd;g gone"},
        {"member tween given its owner, immediate",
         [](Scene& s) { MemberTweenOutlivesComponent(s, Immediate, true); }, "0 tweens"},
        {"member tween given its owner, deferred",
         [](Scene& s) { MemberTweenOutlivesComponent(s, Deferred, true); }, "0 tweens"},
#ifdef TAVORIN_DEBUG  // a bare member is found and reported only there
        {"member tween given bare, immediate",
         [](Scene& s) { MemberTweenOutlivesComponent(s, Immediate, false); }, "0 tweens"},
#endif
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_log.clear();
        Tavorin::Testing::ResetProcessState();
        Testing::LogCapture log;
        {
            Scene scene;
            c.run(scene);
        }
        EXPECT_EQ(g_log, c.log);
        // Only the bare member tween is a mistake worth a line.
        const bool bare = std::string(c.name).find("bare") != std::string::npos;
        EXPECT_EQ(log.Has(LogLevel::Error, {"member of a component without a target"}), bare) << log.All();
    }
}
