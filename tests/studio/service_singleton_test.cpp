/*
 * Covers two ways of keeping one object of a kind. A Service follows its components as they are
 * enabled and disabled, with the latest one replacing the one before, and searches the scene when
 * none is registered. A Singleton keeps the first object with its tag name and destroys later
 * copies. The tests watch the register hooks, the log messages and the active state of the
 * objects.
 */
#include "src/studio/Service.h"
#include "src/studio/Singleton.h"
#include "studio/StudioFixture.h"

namespace StudioTest {
namespace {

using namespace OmbrelStudio::Common;
using Engine::LogLevel;

struct Music : Service<Music> {
    // Null until AddMusic sets it, and the hooks then record nothing.
    std::vector<std::string>* hooks = nullptr;
    void OnServiceRegister() override {
        if (hooks) hooks->push_back("register " + gameObject()->name);
    }
    void OnServiceUnregister() override {
        if (hooks) hooks->push_back("unregister " + gameObject()->name);
    }
};
struct Radio : Service<Radio> {};

struct StudioServiceTest : StudioFixture {
    // A derived member is destroyed before the base class's scene, so the destructor has to clear
    // the scene while this list still exists.
    std::vector<std::string> hooks;
    // The components report to `hooks` while the scene goes.
    ~StudioServiceTest() override { scene.Clear(); }
    Music* AddMusic(const char* name) {
        Engine::GameObject* o = scene.CreateObject(name);
        // The object is inactive while the component is added. Registration then waits for
        // SetActive(true), when `hooks` is already set and can record it.
        o->SetActive(false);
        auto* m = o->AddComponent<Music>();
        m->hooks = &hooks;
        o->SetActive(true);
        return m;
    }
};

TEST_F(StudioServiceTest, TheLastEnabledComponentIsTheInstance) {
    Music* a = AddMusic("a");
    Music* b = AddMusic("b");
    EXPECT_EQ(Service<Music>::Instance(), b);
    EXPECT_TRUE(b->IsInstance());
    EXPECT_FALSE(a->IsInstance());
    // The old instance is told to unregister before the new one registers.
    EXPECT_EQ(hooks, (std::vector<std::string>{"register a", "unregister a", "register b"}));
    EXPECT_TRUE(log.Has(LogLevel::Info, {"[Static] replacing previous instance."}));

    a->gameObject()->SetActive(false);  // not the instance: a warning, nothing changes
    EXPECT_TRUE(log.Has(LogLevel::Warning, {"instance different than current, NOP."}));
    EXPECT_EQ(Service<Music>::Instance(), b);

    b->ReRegisterService();
    EXPECT_EQ(hooks.back(), "register b");
    b->gameObject()->SetActive(false);
    EXPECT_TRUE(log.Has(LogLevel::Info, {"[Static] global instance set to null."}));
    EXPECT_FALSE(Service<Music>::IsReady());
}

TEST_F(StudioServiceTest, WithNothingRegisteredTheSearchFindsTheFirstReadyOne) {
    Music* a = AddMusic("a");
    AddMusic("b");
    // Empties the slot while both components stay enabled, so the next Instance() call has to
    // search.
    Service<Music>::RegisterInstance(nullptr);
    // Marks where this part of the log starts, so earlier messages are not counted.
    const size_t before = log.lines.size();
    EXPECT_EQ(Service<Music>::Instance(), a);
    EXPECT_TRUE(log.Has(LogLevel::Info, {"[Static] instance found: a."}));
    // The search message is logged once per search, however often it is asked.
    Service<Radio>::Instance();
    Service<Radio>::Instance();
    size_t searches = 0;
    for (size_t i = before; i < log.lines.size(); ++i)
        searches += log.lines[i].second.find("(Radio)(<static>) [Static] instance not set, searching...") != std::string::npos;
    EXPECT_EQ(searches, 1u);

    Radio* made = Service<Radio>::CreateInstance();
    EXPECT_EQ(made->gameObject()->name, "Radio");
    EXPECT_EQ(Service<Radio>::Instance(), made);
}

// Builds the objects of the first scene: a music player kept as a singleton, its speaker child
// off until the singleton is chosen.
Engine::GameObject* BuildFirstScene(Engine::Scene& scene) {
    Engine::GameObject* player = scene.CreateObject("player");
    // Kept inactive until the tag name and the child are in place, because the singleton makes its
    // choice when the object becomes active.
    player->SetActive(false);
    player->AddComponent<Singleton>()->tagName = "Music";
    player->AddComponent<SingletonChildEnabler>();
    scene.CreateObject("speaker", player)->SetActive(false);
    player->SetActive(true);
    return player;
}

TEST_F(StudioServiceTest, ASingletonKeepsItsFirstObjectAndDestroysCopies) {
    Engine::GameObject* first = BuildFirstScene(scene);
    EXPECT_TRUE(first->GetComponent<Singleton>()->IsChosenSingleton());
    EXPECT_EQ(first->tag, "Music");
    EXPECT_TRUE(first->Child(0)->activeSelf());

    // A Ref turns false once its object is destroyed, which a raw pointer could not show. The copy
    // is switched off at once but exists until the next tick.
    Engine::Ref<Engine::GameObject> copy = BuildFirstScene(scene);  // the scene's objects built again
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_FALSE(copy->Child(0)->activeSelf());
    Tick();
    EXPECT_FALSE(copy);
    EXPECT_TRUE(first->GetComponent<Singleton>()->IsChosenSingleton());
    EXPECT_TRUE(first->Child(0)->activeSelf());

    Engine::GameObject* untagged = scene.CreateObject("untagged");
    // This object is already active, so the component starts inside AddComponent, before a tag
    // name could be set, and reports the error.
    untagged->AddComponent<Singleton>();
    EXPECT_TRUE(log.Has(LogLevel::Error, {"Singleton tagName empty for object untagged"}));
}

}  // namespace
}  // namespace StudioTest
