#include "src/settings/Sounds.h"

#include "src/settings/SoundLibrary.h"

#include "src/core/Events.h"
#include "src/core/StatesManager.h"
#include "src/settings/SoundsManager.h"

namespace Tavorin::Entities {
namespace {
// Clips are synthesised in the background at start-up: a sound asked for before its clip exists is
// skipped (music starts once the clips arrive).
void PlayIfReady(Engine::AudioSource* source) {
    if (source && source->clip) source->Play();
}
}  // namespace

using Managers::SoundsManager;
using Managers::StatesManager;

void Sounds::Subscribe() {
    Events::PlaySound.Add(this, &Sounds::OnPlaySound);
    Events::StopSound.Add(this, &Sounds::OnStopSound);
    Events::MergeState.Add(this, &Sounds::OnMergeState);
    Events::RoomState.Add(this, &Sounds::OnRoomState);
    Events::MusicChangeState.Add(this, &Sounds::OnMusicChangeState);
    Events::StateChanged.Add(this, &Sounds::OnStateChanged);
    Events::RewardedVideoDisplayed.Add(this, &Sounds::Mute);
    Events::RewardedVideoHidden.Add(this, &Sounds::Unmute);
    Events::InterstitialShowed.Add(this, &Sounds::Mute);
    Events::InterstitialClosed.Add(this, &Sounds::Unmute);
}

void Sounds::OnDestroy() {
    SoundLibrary::StopBackgroundBuild();
    Events::PlaySound.Remove(this, &Sounds::OnPlaySound);
    Events::StopSound.Remove(this, &Sounds::OnStopSound);
    Events::MergeState.Remove(this, &Sounds::OnMergeState);
    Events::RoomState.Remove(this, &Sounds::OnRoomState);
    Events::MusicChangeState.Remove(this, &Sounds::OnMusicChangeState);
    Events::StateChanged.Remove(this, &Sounds::OnStateChanged);
    Events::RewardedVideoDisplayed.Remove(this, &Sounds::Mute);
    Events::RewardedVideoHidden.Remove(this, &Sounds::Unmute);
    Events::InterstitialShowed.Remove(this, &Sounds::Mute);
    Events::InterstitialClosed.Remove(this, &Sounds::Unmute);
}

Engine::AudioSource* Sounds::SourceOf(SoundType type) const {
    switch (type) {
        case SoundType::ButtonClicked:
            return buttonClicked;
        case SoundType::Liquid:
            return liquid;
        case SoundType::BoiledWater:
            return boiledWater;
        case SoundType::CellCreated:
            return cellCreated;
        case SoundType::CellMerged:
            return cellMerged;
        case SoundType::FinalMerge:
            return finalMerged;
        case SoundType::Win:
            return win;
        case SoundType::StartMergeBook:
            return startMergeBook;
        case SoundType::MergeBookComplete:
            return completeMergeBook;
        case SoundType::BuyCostume:
            return buyCostume;
        case SoundType::FeedRight:
            return feedRight;
        case SoundType::FeedWrong:
            return feedWrong;
    }
    return nullptr;
}

Node* Sounds::RoomMusicNode() const {
    return musicRoom->GetComponent<Node>();
}

void Sounds::OnPlaySound(SoundType type) {
    if (!SoundsManager::IsSoundEnable()) return;
    PlayIfReady(SourceOf(type));
}

// Only the two long sounds can be cut short.
void Sounds::OnStopSound(SoundType type) {
    if (!SoundsManager::IsSoundEnable()) return;
    if (type == SoundType::BoiledWater) boiledWater->Stop();
    if (type == SoundType::Liquid) liquid->Stop();
}

// The state change has started the track already; playing it again restarts it in the same frame.
void Sounds::OnMergeState() {
    if (SoundsManager::IsMusicEnable()) PlayIfReady(musicMerge);
}

void Sounds::OnRoomState() {
    if (SoundsManager::IsMusicEnable()) PlayIfReady(musicRoom);
}

void Sounds::OnMusicChangeState() {
    Engine::AudioSource* track = nullptr;
    if (StatesManager::currentState == State::Room) track = musicRoom;
    if (StatesManager::currentState == State::Merge) track = musicMerge;
    if (!track) return;
    if (!SoundsManager::IsMusicEnable()) {
        track->Stop();
        return;
    }
    // A room track stopped by an earlier fade-out sits at volume 0.
    track->SetVolume(1);
    PlayIfReady(track);
}

void Sounds::OnStateChanged() {
    if (!SoundsManager::IsMusicEnable()) return;
    const State state = StatesManager::currentState;
    if (state == State::Merge)
        PlayIfReady(musicMerge);
    else
        musicMerge->Stop();

    Node* node = RoomMusicNode();
    if (state == State::Room) {
        // Coming back while the fade-out runs: the track keeps playing and fades in again.
        node->StopTween(kFadeDownMusicRoom, false);
        PlayIfReady(musicRoom);
        node->Sequence({node->Volume(kFadeSeconds, 1), node->Name(kFadeUpMusicRoom)});
    } else if (musicRoom->IsPlaying()) {
        node->StopTween(kFadeUpMusicRoom, false);
        node->Sequence({node->Volume(kFadeSeconds, 0), node->Complete([this] { musicRoom->Stop(); }),
                        node->Name(kFadeDownMusicRoom)});
    }
}

// A fade would undo the silence on its next step: the fade-in is dropped (unmuting gives its
// end volume), the fade-out is finished at once (the track stops, as it was about to).
void Sounds::Mute() {
    Node* node = RoomMusicNode();
    node->StopTween(kFadeUpMusicRoom, false);
    node->StopTween(kFadeDownMusicRoom, true);
    musicMerge->SetVolume(0);
    musicRoom->SetVolume(0);
}

void Sounds::Unmute() {
    musicMerge->SetVolume(1);
    musicRoom->SetVolume(1);
}

}  // namespace Tavorin::Entities
