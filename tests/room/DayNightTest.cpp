// The garden by day and by night: the stored choice, the switch, the sun's light over the other
// screens, and the pieces that follow the time of day.
#include <optional>
#include <string>

#include "RoomFixture.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Toggle.h"
#include "src/core/Palette.h"
#include "src/room/Environment.h"
#include "src/room/GroundConfig.h"

namespace Tavorin::Testing {
namespace {

using Engine::Color;
using Managers::StatesManager;

constexpr const char* kSwitch = "ui.canvas/room/panel/Toggle Light";

class DayNightTest : public RoomFixture {
protected:
    Color Ground() const {
        return scene->Find("room.view/ground/strip")->GetComponent<Engine::MeshRenderer>()->material.color();
    }
    Color Sky() const {
        return scene->Find("room.view/sky")->GetComponent<Engine::MeshRenderer>()->material.GetColor("_Tint");
    }
    Color Light() const { return scene->Find("directional.light")->GetComponent<Engine::Light>()->color; }
    Color Glow() const {
        return scene->Find("room.view/lamps/lamp.0/body/glow")->GetComponent<Engine::SpriteRenderer>()->color;
    }
    bool LampLit() const { return Active("room.view/lamps/lamp.0/body/lamp.night"); }
    bool FirefliesOut() const {
        return scene->Find("room.view/fireflies/fireflies.0")->GetComponent<Engine::ParticleSystem>()->IsPlaying();
    }
    Engine::Toggle* Switch() const { return scene->Find(kSwitch)->GetComponent<Engine::Toggle>(); }
    void ExpectNight(bool night) const {
        EXPECT_EQ(Ground(), night ? Palette::kGardenGroundNight : Palette::kGardenGround);
        EXPECT_EQ(Sky(), night ? Palette::kGardenSkyNight : Palette::kGardenSky);
        EXPECT_EQ(Light(), night ? Palette::kNightLight : Color::white());
        EXPECT_EQ(Glow(), night ? Palette::kLampGlow : Color::clear());
        EXPECT_EQ(LampLit(), night);
        EXPECT_EQ(FirefliesOut(), night);
    }
};

struct StoredCase {
    std::optional<std::string> stored;
    bool night;
};
class DayNightStoredTest : public DayNightTest, public ::testing::WithParamInterface<StoredCase> {};

// From the first frame of the room the garden is as the stored value says, without a blend.
TEST_P(DayNightStoredTest, TheRoomOpensInTheStoredTimeOfDayAtOnce) {
    const StoredCase c = GetParam();
    if (c.stored) Engine::Prefs::SetString("DayNightValue", *c.stored);
    Build("Puppy");
    ASSERT_EQ(StatesManager::currentState, State::Room);
    RunFrames(1);
    EXPECT_EQ(Environment::CurrentTime(), c.night ? EnvironmentType::Night : EnvironmentType::Day);
    ExpectNight(c.night);
    EXPECT_EQ(Switch()->isOn(), !c.night);
}
INSTANTIATE_TEST_SUITE_P(Stored, DayNightStoredTest,
                         ::testing::Values(StoredCase{std::nullopt, false}, StoredCase{"Night", true},
                                           StoredCase{"night", true}, StoredCase{"Day", false}));

TEST_F(DayNightTest, TheSwitchBlendsSavesAndCannotBeUsedAgainWhileItPlays) {
    Start("Puppy");
    Click(kSwitch);
    EXPECT_EQ(Engine::Prefs::GetString("DayNightValue"), "Night");
    EXPECT_FALSE(Switch()->interactable);
    const Color midway = Ground();
    EXPECT_LT(midway.g, Palette::kGardenGround.g);
    EXPECT_GT(midway.g, Palette::kGardenGroundNight.g);
    EXPECT_FALSE(LampLit());  // lit once the blend is over

    Click(kSwitch);  // still switching: ignored
    EXPECT_EQ(Engine::Prefs::GetString("DayNightValue"), "Night");
    EXPECT_FALSE(Switch()->isOn());
    RunSeconds(1);
    EXPECT_TRUE(Switch()->interactable);
    ExpectNight(true);
    int reported = 0;
    for (const std::string& line : AnalyticsLines())
        reported += line.find("\"ui_name\":\"Toggle Light\"") != std::string::npos;
    EXPECT_EQ(reported, 1);

    Click(kSwitch);
    RunSeconds(1.5);
    EXPECT_EQ(Engine::Prefs::GetString("DayNightValue"), "Day");
    ExpectNight(false);
}

// The other screens are lit as by day; the garden takes the night back on return.
TEST_F(DayNightTest, TheLaboratoryAndTheBookMergeAreLitByDayAtNight) {
    Engine::Prefs::SetString("DayNightValue", "Night");
    Start("Puppy");
    EXPECT_EQ(Light(), Palette::kNightLight);
    StatesManager::ChangeState(State::Creator);
    EXPECT_EQ(Light(), Color::white());
    StatesManager::ChangeState(State::Room);
    EXPECT_EQ(Light(), Palette::kNightLight);
    Events::OnAnimalBookShowed();
    EXPECT_EQ(Light(), Color::white());
    Events::OnAnimalBookClosed();
    EXPECT_EQ(Light(), Palette::kNightLight);
}

// Leaving while the switch still blends: the laboratory is lit by day at once, and the garden is
// wholly night on return, with nothing left half-way.
TEST_F(DayNightTest, LeavingDuringTheSwitchLeavesNoHalfNight) {
    Start("Puppy");
    Click(kSwitch);
    StatesManager::ChangeState(State::Creator);
    EXPECT_EQ(Light(), Color::white());
    RunSeconds(2);
    EXPECT_EQ(Light(), Color::white());
    StatesManager::ChangeState(State::Room);
    RunFrames(1);
    ExpectNight(true);
}

// A piece that starts before the environment exists reads the stored value, and follows the
// environment once it is there.
TEST_F(DayNightTest, APieceStartedBeforeTheEnvironmentTakesTheStoredTime) {
    Engine::Prefs::SetString("DayNightValue", "Night");
    Engine::GameObject* ground = scene->CreateObject("ground");
    auto* mesh = ground->AddComponent<Engine::MeshRenderer>();
    auto* config = ground->AddComponent<GroundConfig>();
    config->renderer = mesh;
    config->dayColor = Palette::kGardenGround;
    config->nightColor = Palette::kGardenGroundNight;
    RunFrames(1);
    EXPECT_EQ(mesh->material.color(), Palette::kGardenGroundNight);

    scene->CreateObject("environment")->AddComponent<Environment>();
    RunFrames(1);
    Environment::SetTime(EnvironmentType::Day);
    RunSeconds(1.1);
    EXPECT_EQ(mesh->material.color(), Palette::kGardenGround);
    EXPECT_EQ(Engine::Prefs::GetString("DayNightValue"), "Day");
}

}  // namespace
}  // namespace Tavorin::Testing
