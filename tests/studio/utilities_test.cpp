/*
 * Tests the small helpers of the studio library, each on its own: a rotating array, random draws,
 * colour conversion, text for containers, name scopes, delayed calls, child removal and exception
 * unwrapping. Most checks compare plain return values. The delayed calls and child removal also
 * need the scene to tick, since their effects come in later frames.
 */
#include <cmath>
#include <map>
#include <set>

#include "engine/core/Random.h"
#include "src/studio/CircularArray.h"
#include "src/studio/Extensions.h"
#include "src/studio/HSVColor.h"
#include "src/studio/Helpers.h"
#include "src/studio/OmbrelBehaviour.h"
#include "src/studio/Scope.h"
#include "src/studio/ToStringExts.h"
#include "studio/StudioFixture.h"

namespace StudioTest {
namespace {

using namespace OmbrelStudio::Common;
using Engine::Color;

struct StudioUtilitiesTest : StudioFixture {};

TEST_F(StudioUtilitiesTest, CircularArrayRotationsAndIndicesWrap) {
    CircularArray<int> a(4);
    // Nothing has been rotated yet, so index and storage position are the same here.
    for (int i = 0; i < 4; ++i) a[i] = i * 10;  // storage 0, 10, 20, 30
    struct Case {
        const char* step;
        int rotate;
        int index;
        int expected;
    };
    // The cases share one array and their rotations add up, so their order matters. The start
    // moves 0, 1, 3, 3, 3, 0: left 2 from 1 gives -1, which wraps to 3, and left 7 from 3 gives
    // -4, which wraps to 0. With the start at 3, index -9 gives -6, which wraps to 2.
    const Case cases[] = {
        {"right 1: index 0 reads storage 1", 1, 0, 10},
        {"left 2: index 0 reads storage 3", -2, 0, 30},
        {"index -1 reads storage 2", 0, -1, 20},
        {"index -9 wraps twice to storage 2", 0, -9, 20},
        {"left 7 is left 3: storage 0", -7, 0, 0},
    };
    for (const Case& c : cases) {
        if (c.rotate > 0) a.RotateRight(c.rotate);
        if (c.rotate < 0) a.RotateLeft(-c.rotate);
        EXPECT_EQ(a[c.index], c.expected) << c.step;
    }
    std::vector<int> order;
    a.ForEach([&](int v) { order.push_back(v); });
    EXPECT_EQ(order, (std::vector<int>{0, 10, 20, 30}));  // storage order, not rotated
    // With no elements there is nothing for an index to wrap around.
    EXPECT_THROW(CircularArray<int>(0), std::invalid_argument);
}

TEST_F(StudioUtilitiesTest, UniqueRandomRefusesCrowdedRangesAndDrawsDistinctValues) {
    try {
        Helpers::UniqueRandom(5, 0, 10);
        // Reached when no exception was thrown. FAIL also leaves the test.
        FAIL() << "5 of 10 must be refused";
    } catch (const IllegalStateException& e) {
        EXPECT_STREQ(e.what(), "UniqueRandom inefficient for c: 5, max: 10");
    }
    Engine::Random::Seed(7);
    const std::vector<int> first = Helpers::UniqueRandom(3, 0, 10);
    ASSERT_EQ(first.size(), 3u);
    // A set drops duplicates, so a size of 3 proves that the values differ.
    EXPECT_EQ(std::set<int>(first.begin(), first.end()).size(), 3u);
    for (int v : first) EXPECT_TRUE(v >= 0 && v < 10) << v;
    Engine::Random::Seed(7);
    EXPECT_EQ(Helpers::UniqueRandom(3, 0, 10), first);  // the game's seed repeats it

    EXPECT_EQ(Helpers::Random(std::vector<int>{}), std::nullopt);
    EXPECT_EQ(Helpers::Random(std::vector<int>{4}), 4);
    EXPECT_FALSE(Helpers::IsTablet(2048, 1536, 0));  // unknown density
    // The diagonal is 2560 pixels, and over a density of 264 that is about 9.7. The phone-sized
    // screen below has about 1530 over 326, or 4.7.
    EXPECT_TRUE(Helpers::IsTablet(2048, 1536, 264));
    EXPECT_FALSE(Helpers::IsTablet(750, 1334, 326));
}

TEST_F(StudioUtilitiesTest, HsvColourConversions) {
    struct Case {
        const char* what;
        Color rgb;
        HSVColor hsv;
    };
    // Hue is a fraction of the full circle and not degrees, so magenta at 300 degrees is 5/6. Grey
    // and black have no hue of their own, and 0 is expected for them.
    const Case cases[] = {
        {"red", {1, 0, 0}, {0, 1, 1}},
        {"green", {0, 1, 0}, {1 / 3.0f, 1, 1}},
        {"blue", {0, 0, 1}, {2 / 3.0f, 1, 1}},
        {"magenta", {1, 0, 1}, {5 / 6.0f, 1, 1}},
        {"grey has hue 0", {0.5f, 0.5f, 0.5f}, {0, 0, 0.5f}},
        {"black", {0, 0, 0}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        const HSVColor hsv = HSVColor::rgb2hsv(c.rgb);
        EXPECT_NEAR(hsv.h, c.hsv.h, 1e-5) << c.what;
        EXPECT_NEAR(hsv.s, c.hsv.s, 1e-5) << c.what;
        EXPECT_NEAR(hsv.v, c.hsv.v, 1e-5) << c.what;
        // Starts from the table's value and not from the result above, so an error in one
        // direction can't cancel one in the other.
        const Color back = HSVColor::hsv2rgb(c.hsv);
        EXPECT_NEAR(back.r, c.rgb.r, 1e-5) << c.what;
        EXPECT_NEAR(back.g, c.rgb.g, 1e-5) << c.what;
        EXPECT_NEAR(back.b, c.rgb.b, 1e-5) << c.what;
    }
    // Negative hues wrap round the circle: -2/3 is the hue of green.
    const Color wrapped = HSVColor::hue2rgb(-2 / 3.0f);
    EXPECT_NEAR(wrapped.g, 1, 1e-5);
    EXPECT_NEAR(wrapped.r, 0, 1e-5);
    EXPECT_NEAR(wrapped.b, 0, 1e-5);
}

TEST_F(StudioUtilitiesTest, ListsMapsAndScopes) {
    EXPECT_EQ(ToStringExts::ToStringExt(std::map<int, std::string>{{1, "a"}, {2, "b"}}), "[1] => a, [2] => b");
    EXPECT_EQ(ToStringExts::ToStringExt(std::vector<int>{1, 2, 3}), "1, 2, 3");
    // Nested lists are flattened, so this gives the same text as the flat list above.
    EXPECT_EQ(ToStringExts::ToStringExt(std::vector<std::vector<int>>{{1, 2}, {3}}), "1, 2, 3");
    EXPECT_EQ(ToStringExts::ToStringExt(std::map<std::string, std::vector<int>>{{"x", {1, 2}}}), "[x] => 1, 2");

    // The separator is part of the prefix, which is why "uibutton" doesn't match although it
    // starts with "ui".
    const Scope ui = Scope::Create("ui", ".");
    EXPECT_TRUE(ui.Match("ui.button"));
    EXPECT_FALSE(ui.Match("uibutton"));
    EXPECT_EQ(ui.Apply("button"), "ui.button");
    EXPECT_EQ(ui.Unapply("ui.button"), "button");
    try {
        ui.Unapply("room.button");
        FAIL() << "a name outside the scope must be refused";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Cannot unapply ui. to room.button");
    }
    // The global scope has no prefix: it matches names as they are and adds nothing to them.
    EXPECT_TRUE(Scope::Global.Match("anything"));
    EXPECT_EQ(Scope::Global.Apply("x"), "x");
}

TEST_F(StudioUtilitiesTest, DelayedCallsClearChildrenAndRootCauses) {
    auto* owner = scene.CreateObject("owner")->AddComponent<OmbrelBehaviour>();
    int gameCalls = 0, realCalls = 0;
    owner->RunDelayed(0.5f, [&] { ++gameCalls; });
    owner->RunDelayedRealtime(0.5f, [&] { ++realCalls; });
    Engine::Time::timeScale = 0;  // paused: only real time runs
    Tick(40);
    EXPECT_EQ(gameCalls, 0);
    EXPECT_EQ(realCalls, 1);
    Engine::Time::timeScale = 1;
    // The paused frames didn't count towards the half second of game time, so the call comes
    // during these frames.
    Tick(40);
    EXPECT_EQ(gameCalls, 1);
    // A delayed call dies with its component.
    owner->RunDelayed(0.1f, [&] { ++gameCalls; });
    // Destroyed before 0.1 seconds have passed, so the call is still pending, and the count must
    // stay at 1.
    scene.Destroy(owner->gameObject());
    Tick(20);
    EXPECT_EQ(gameCalls, 1);

    Engine::GameObject* parent = scene.CreateObject("parent");
    for (const char* name : {"a", "b", "c"}) scene.CreateObject(name, parent);
    TransformExt::ClearChildren(*parent->transform());
    EXPECT_EQ(parent->ChildCount(), 3u);  // at the end of the frame
    Tick();
    EXPECT_EQ(parent->ChildCount(), 0u);

    std::exception_ptr nested;
    try {
        try {
            throw std::runtime_error("disk");
        } catch (...) {
            // Wraps the exception being handled, so it has to be called inside the catch block.
            // The result is "save" with "disk" nested in it.
            std::throw_with_nested(std::logic_error("save"));
        }
    } catch (...) {
        nested = std::current_exception();
    }
    try {
        // Had the outer logic_error come back, the handler below would not catch it and the test
        // would fail.
        std::rethrow_exception(ExceptionExts::RootCause(nested));
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "disk");
    }
}

}  // namespace
}  // namespace StudioTest
