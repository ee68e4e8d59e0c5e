/*
 * Drives the sound, music and haptics code through events and state changes, with a counting
 * device in place of real output. The fixture sets up the process-wide state, builds and
 * subscribes the sounds object and waits for its clips, so a test can raise events at once.
 * Effects answer to the play and stop events; music follows the game state, the music event and
 * the ad events. Fades are tested by ticking the scene in fixed steps and reading the volume
 * partway and after the end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/FileTestSupport.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"
#include "engine/services/Haptics.h"
#include "engine/storage/Storage.h"
#include "engine/tween/TweenManager.h"
#include "src/core/Events.h"
#include "src/core/StatesManager.h"
#include "src/progress/PrefKeys.h"
#include "src/settings/HapticsManager.h"
#include "src/settings/SoundLibrary.h"
#include "src/settings/Sounds.h"
#include "src/settings/SoundsManager.h"
#include "src/settings/SoundsObject.h"
#include "support/ProcessState.h"

namespace Tavorin {
namespace {

using Engine::AudioSource;
using Entities::Sounds;
using Managers::HapticsManager;
using Managers::SoundsManager;
using Managers::StatesManager;

// Counts what reaches the output, by clip name.
struct CountingDevice : Engine::AudioDevice {
    // Belongs to the fixture, so the counts stay readable after the device itself has been handed
    // to Install().
    std::map<std::string, int>* plays;
    std::vector<bool> playing;
    explicit CountingDevice(std::map<std::string, int>* p) : plays(p) {}
    // A voice number is an index into playing. CloseVoice removes nothing, so numbers already
    // given out stay valid.
    int OpenVoice() override {
        playing.push_back(false);
        return int(playing.size()) - 1;
    }
    void CloseVoice(int) override {}
    // Counts starts and ignores looping and volume. The flag is cleared by Stop() alone: this
    // device does not end a clip by itself, so a clip's natural end has to come from the source.
    void Play(int v, const Engine::AudioClip& clip, bool, float) override {
        ++(*plays)[clip.name()];
        playing[v] = true;
    }
    void Stop(int v) override { playing[v] = false; }
    void SetPaused(int, bool) override {}
    void SetVolume(int, float) override {}
    bool IsPlaying(int v) const override { return playing[v]; }
};

class SoundsTest : public ::testing::Test {
protected:
    // The order matters: the process is reset before anything is installed, and the data folder,
    // the fixed step and the device are in place before the switches are read and the sources are
    // built.
    void SetUp() override {
        Testing::ResetProcessState();
        Engine::Storage::SetDataPath(folder.path);
        Engine::Time::fixedStep = true;
        Engine::AudioDevice::Install(std::make_unique<CountingDevice>(&devicePlays));
        SoundsManager::Initialize();
        sounds = Entities::BuildSoundsObject(scene);
        sounds->Subscribe();
        SoundLibrary::WaitForBackgroundBuild();
        Run(1);  // the clips are in and every source has started
    }
    void TearDown() override {
        // The scene goes first, so the sounds object is destroyed before the process-wide state it
        // uses is reset.
        scene.Clear();
        Testing::ResetProcessState();
    }

    void Run(int frames) {
        for (int i = 0; i < frames; ++i) scene.Tick(Engine::Time::kFixedStep);
    }
    // Sixty frames make a second: 0.5 gives 30 frames and 1.1 gives 66. Rounding keeps a product
    // just under a whole number from losing a frame.
    void RunSeconds(float seconds) { Run(int(std::lround(seconds * 60))); }

    // The position in the result equals the number of the SoundType, which lets the tests index it
    // with the same i they cast.
    std::vector<AudioSource*> Effects() const {
        std::vector<AudioSource*> all;
        for (int i = 0; i <= 11; ++i) all.push_back(sounds->SourceOf(static_cast<SoundType>(i)));
        return all;
    }
    AudioSource* room() const { return sounds->musicRoom; }
    AudioSource* merge() const { return sounds->musicMerge; }

    Engine::Testing::TempFolder folder;
    std::map<std::string, int> devicePlays;
    Engine::Scene scene;
    Sounds* sounds = nullptr;
};

// --- switches and haptics ---------------------------------------------------------------------

struct SwitchCase {
    // Key, getter and setter of one switch, so that a single test body can run over all three.
    std::string_view key;
    bool (*get)();
    void (*set)(bool);
};
const SwitchCase kSwitches[] = {
    {PrefKeys::SoundEnable, &SoundsManager::IsSoundEnable, &SoundsManager::SetSoundEnable},
    {PrefKeys::MusicEnable, &SoundsManager::IsMusicEnable, &SoundsManager::SetMusicEnable},
    {PrefKeys::VibrateEnable, &SoundsManager::IsVibrateEnable, &SoundsManager::SetVibrateEnable},
};

TEST_F(SoundsTest, SwitchesAreOnWithoutPreferencesAndPersistEachChangeWithoutAnEvent) {
    int musicEvents = 0;
    auto token = Events::MusicChangeState.Add([&] { ++musicEvents; });
    for (const SwitchCase& c : kSwitches) {
        SCOPED_TRACE(std::string(c.key));
        EXPECT_TRUE(c.get());
        // Reading the default must not write it: the key appears with the first change.
        EXPECT_FALSE(Engine::Prefs::HasKey(c.key));
        c.set(false);
        EXPECT_FALSE(c.get());
        // The fallback -1 tells a stored 0 from a missing key.
        EXPECT_EQ(Engine::Prefs::GetInt(c.key, -1), 0);
        c.set(true);
        EXPECT_EQ(Engine::Prefs::GetInt(c.key, -1), 1);
        // The next run reads what was stored; only 1 means on.
        for (int stored : {0, 2, 1}) {
            Engine::Prefs::SetInt(c.key, stored);
            SoundsManager::Initialize();
            EXPECT_EQ(c.get(), stored == 1) << stored;
        }
    }
    // The setter for music was called too, yet raised nothing. Telling the music to react is left
    // to the caller, which is why the music tests below raise OnMusicChangeState() after each
    // change.
    EXPECT_EQ(musicEvents, 0);
    // The handler refers to a local variable, so it has to be removed before the test returns.
    Events::MusicChangeState.Remove(token);
}

TEST_F(SoundsTest, HapticsPassTheSameKindOnlyWhileVibrationIsOn) {
    using Engine::HapticKind;
    // Eleven values go in and nine kinds are recorded, in the order of the calls, so two of the
    // values give no pulse.
    for (int i = 0; i <= 10; ++i) HapticsManager::Haptic(static_cast<HapticTypes>(i));
    EXPECT_EQ(
        Engine::Haptics::Recorded(),
        (std::vector<HapticKind>{HapticKind::Selection, HapticKind::Success, HapticKind::Warning,
                                 HapticKind::Failure, HapticKind::LightImpact, HapticKind::MediumImpact,
                                 HapticKind::HeavyImpact, HapticKind::RigidImpact, HapticKind::SoftImpact}));

    Engine::Haptics::ClearRecorded();
    SoundsManager::SetVibrateEnable(false);
    HapticsManager::Haptic(HapticTypes::SoftImpact);
    HapticsManager::Haptic(HapticTypes::RigidImpact);
    EXPECT_TRUE(Engine::Haptics::Recorded().empty());
}

// --- effects ----------------------------------------------------------------------------------

TEST_F(SoundsTest, EachSoundTypePlaysItsOwnSourceAndNothingReachesTheOutputWithSoundOff) {
    const auto effects = Effects();
    for (int i = 0; i <= 11; ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(effects[i], nullptr);
        Events::OnPlaySound(static_cast<SoundType>(i));
        // No frame runs inside this loop, so sounds started earlier are still playing. After i =
        // 3, sources 0 to 3 play and 4 to 11 do not, which shows that each event started exactly
        // its own source.
        for (int j = 0; j <= 11; ++j) EXPECT_EQ(effects[j]->IsPlaying(), j <= i) << j;
    }
    int played = 0;
    for (const auto& [clip, n] : devicePlays) played += n;
    EXPECT_EQ(played, 12);
    // Twelve starts spread over twelve names mean that each clip was played once.
    EXPECT_EQ(devicePlays.size(), 12u) << "every type has a clip of its own";

    // Playing again restarts from the beginning.
    RunSeconds(0.5f);
    Events::OnPlaySound(SoundType::Liquid);
    EXPECT_FLOAT_EQ(sounds->liquid->time(), 0);

    for (AudioSource* s : effects) s->Stop();
    devicePlays.clear();
    // Sound is still on for these two, so their silence is due to the types, which lie just
    // outside 0 to 11. The loop after the switch then covers the valid types with sound off.
    Events::OnPlaySound(static_cast<SoundType>(12));
    Events::OnPlaySound(static_cast<SoundType>(-1));
    SoundsManager::SetSoundEnable(false);
    for (int i = 0; i <= 11; ++i) Events::OnPlaySound(static_cast<SoundType>(i));
    for (AudioSource* s : effects) EXPECT_FALSE(s->IsPlaying());
    EXPECT_TRUE(devicePlays.empty());
}

TEST_F(SoundsTest, StopSoundCutsOnlyTheTwoLongSoundsAndNotWithSoundOff) {
    for (int i = 0; i <= 11; ++i) Events::OnPlaySound(static_cast<SoundType>(i));
    // Stop events for the ten short sounds must change nothing, so after this loop all twelve
    // sources are still expected to play.
    for (int i = 0; i <= 11; ++i)
        if (i != int(SoundType::Liquid) && i != int(SoundType::BoiledWater))
            Events::OnStopSound(static_cast<SoundType>(i));
    for (AudioSource* s : Effects()) EXPECT_TRUE(s->IsPlaying());

    // Switching sound off does not cut a pour already running: it plays out to its end.
    SoundsManager::SetSoundEnable(false);
    Events::OnStopSound(SoundType::Liquid);
    Events::OnStopSound(SoundType::BoiledWater);
    EXPECT_TRUE(sounds->liquid->IsPlaying());
    EXPECT_TRUE(sounds->boiledWater->IsPlaying());
    // The extra tenth of a second carries the run past the clip's own end; the ignored stop event
    // has no part in it.
    RunSeconds(sounds->liquid->clip->length() + 0.1f);
    EXPECT_FALSE(sounds->liquid->IsPlaying());

    SoundsManager::SetSoundEnable(true);
    Events::OnStopSound(SoundType::BoiledWater);
    EXPECT_FALSE(sounds->boiledWater->IsPlaying());
}

// --- music ------------------------------------------------------------------------------------

TEST_F(SoundsTest, MergeMusicPlaysDuringTheMergeStageOnly) {
    StatesManager::ChangeState(State::Creator);
    EXPECT_FALSE(merge()->IsPlaying());
    StatesManager::ChangeState(State::Merge);
    EXPECT_TRUE(merge()->IsPlaying());
    // Entering the merge stage must start its own track without the room's. No frame runs before
    // these checks, so the start takes effect within ChangeState() itself, and so does the stop on
    // Finish.
    EXPECT_FALSE(room()->IsPlaying());
    RunSeconds(2);
    StatesManager::ChangeState(State::Finish);
    EXPECT_FALSE(merge()->IsPlaying());
}

TEST_F(SoundsTest, TheRoomMusicFadesInOverOneSecond) {
    StatesManager::ChangeState(State::Room);
    EXPECT_TRUE(room()->IsPlaying());
    EXPECT_TRUE(sounds->RoomMusicNode()->GetTween(Sounds::kFadeUpMusicRoom).IsPlaying());
    RunSeconds(0.5f);
    // The limits are wide on purpose around the middle of the fade, so they do not pin down its
    // exact curve. The second wait brings the total to 1.1 seconds, just past the end.
    EXPECT_GT(room()->volume(), 0.3f);
    EXPECT_LT(room()->volume(), 0.9f);
    RunSeconds(0.6f);
    EXPECT_FLOAT_EQ(room()->volume(), 1);
}

TEST_F(SoundsTest, LeavingTheRoomFadesItsMusicOutAndStopsIt) {
    StatesManager::ChangeState(State::Room);
    // Lets the fade-in finish, so that the fade-out starts from full volume.
    RunSeconds(1.1f);
    StatesManager::ChangeState(State::Creator);
    EXPECT_TRUE(sounds->RoomMusicNode()->GetTween(Sounds::kFadeDownMusicRoom).IsPlaying());
    RunSeconds(0.5f);
    // The track has to keep running while it gets quieter; it stops when the fade ends, and the
    // volume then stays at 0.
    EXPECT_TRUE(room()->IsPlaying());
    EXPECT_GT(room()->volume(), 0.1f);
    EXPECT_LT(room()->volume(), 0.7f);
    RunSeconds(0.6f);
    EXPECT_FALSE(room()->IsPlaying());
    EXPECT_FLOAT_EQ(room()->volume(), 0);
}

TEST_F(SoundsTest, ComingBackWithinTheFadeOutCancelsItAndFadesInAgain) {
    StatesManager::ChangeState(State::Room);
    RunSeconds(1.1f);
    StatesManager::ChangeState(State::MiniGame);
    // Halfway through the one-second fade-out, so its tween is still running when the room is
    // entered again.
    RunSeconds(0.5f);
    StatesManager::ChangeState(State::Room);
    Node* node = sounds->RoomMusicNode();
    EXPECT_FALSE(node->GetTween(Sounds::kFadeDownMusicRoom).IsPlaying());
    EXPECT_TRUE(node->GetTween(Sounds::kFadeUpMusicRoom).IsPlaying());
    // Long past the moment the cancelled fade-out would have stopped the track.
    RunSeconds(1.5f);
    EXPECT_TRUE(room()->IsPlaying());
    EXPECT_FLOAT_EQ(room()->volume(), 1);
}

TEST_F(SoundsTest, VideosAndInterstitialsSilenceBothTracksEvenDuringAFade) {
    // References to the two events of one kind of ad, so that the same steps run for videos and
    // for interstitials.
    struct AdEvents {
        Event<>& shown;
        Event<>& closed;
    };
    for (AdEvents ad : {AdEvents{Events::RewardedVideoDisplayed, Events::RewardedVideoHidden},
                        AdEvents{Events::InterstitialShowed, Events::InterstitialClosed}}) {
        SCOPED_TRACE(ad.shown.Name());
        StatesManager::ChangeState(State::Room);
        RunSeconds(0.3f);  // fading in
        // Raised 0.3 seconds into the fade-in. If the fade went on, it would lift the volume again
        // during the next second, so the 0 afterwards shows that the ad ended it. The track itself
        // keeps running, silently.
        ad.shown.Raise();
        RunSeconds(1);
        EXPECT_FLOAT_EQ(room()->volume(), 0);
        EXPECT_FLOAT_EQ(merge()->volume(), 0);
        EXPECT_TRUE(room()->IsPlaying());
        ad.closed.Raise();
        RunSeconds(0.5f);
        EXPECT_FLOAT_EQ(room()->volume(), 1);
        EXPECT_FLOAT_EQ(merge()->volume(), 1);

        // An ad over the fade-out: silent at once, and the track ends as the fade would have.
        StatesManager::ChangeState(State::Creator);
        RunSeconds(0.3f);
        ad.shown.Raise();
        // Checked without running a frame: the ad completes the fade-out at once, volume and stop
        // included.
        EXPECT_FLOAT_EQ(room()->volume(), 0);
        EXPECT_FALSE(room()->IsPlaying());
        ad.closed.Raise();
        RunSeconds(1);
        // The volume returns to 1 although the track is stopped. Closing the ad must restore the
        // level without restarting music that the state change had ended.
        EXPECT_FLOAT_EQ(room()->volume(), 1);
        EXPECT_FALSE(room()->IsPlaying());
    }
}

TEST_F(SoundsTest, WithMusicOffStateChangesNeitherStartNorStopMusic) {
    StatesManager::ChangeState(State::Creator);
    // The setter just stores the switch; the event after it is what makes the sounds object act on
    // it.
    SoundsManager::SetMusicEnable(false);
    Events::OnMusicChangeState();  // the laboratory has no music to stop
    StatesManager::ChangeState(State::Room);
    RunSeconds(1);
    EXPECT_FALSE(room()->IsPlaying());
    EXPECT_FALSE(merge()->IsPlaying());

    // Switched back on in the room: its track starts at once, audible.
    SoundsManager::SetMusicEnable(true);
    Events::OnMusicChangeState();
    EXPECT_TRUE(room()->IsPlaying());
    // Read before any frame runs: switching music on in the room goes straight to full volume,
    // unlike entering the room, which fades in from a lower level.
    EXPECT_FLOAT_EQ(room()->volume(), 1);
    // Off again while in the room stops it; leaving then leaves it alone.
    SoundsManager::SetMusicEnable(false);
    Events::OnMusicChangeState();
    EXPECT_FALSE(room()->IsPlaying());
}

TEST_F(SoundsTest, MusicSwitchedOnInTheMergeStageStartsItsTrack) {
    SoundsManager::SetMusicEnable(false);
    // Entering the stage with music off starts nothing, so the later event has to pick the track
    // from the current state.
    StatesManager::ChangeState(State::Merge);
    EXPECT_FALSE(merge()->IsPlaying());
    SoundsManager::SetMusicEnable(true);
    Events::OnMusicChangeState();
    EXPECT_TRUE(merge()->IsPlaying());
    SoundsManager::SetMusicEnable(false);
    Events::OnMusicChangeState();
    EXPECT_FALSE(merge()->IsPlaying());
}

TEST_F(SoundsTest, SubscribeAddsOneHandlerToEachOfItsTenEventsAndDestroyRemovesThem) {
    EventBase* events[] = {&Events::PlaySound,
                           &Events::StopSound,
                           &Events::MergeState,
                           &Events::RoomState,
                           &Events::MusicChangeState,
                           &Events::StateChanged,
                           &Events::RewardedVideoDisplayed,
                           &Events::RewardedVideoHidden,
                           &Events::InterstitialShowed,
                           &Events::InterstitialClosed};
    // Exactly one handler per event: a missing one would leave the sounds deaf to it, and a second
    // would handle each raise twice.
    for (EventBase* e : events) EXPECT_EQ(e->CountOwnedBy(sounds), 1u) << e->Name();
    // The object is gone after this line, so the loop below counts the handlers of every owner and
    // no longer uses the pointer.
    scene.DestroyImmediate(sounds->gameObject());
    for (EventBase* e : events) EXPECT_EQ(e->Count(), 0u) << e->Name();
}

}  // namespace
}  // namespace Tavorin
