#pragma once
// The game's sound player. Other code never touches audio: it raises PlaySound or StopSound, and
// the music follows the game state, the music switch and the full-screen ads.
#include "engine/audio/AudioSource.h"
#include "src/core/Node.h"
#include "src/settings/SoundTypes.h"

namespace Tavorin::Entities {

class Sounds : public Entity {
public:
    // Set with the scene; the player assumes they are all there.
    Engine::AudioSource* buttonClicked = nullptr;
    Engine::AudioSource* liquid = nullptr;
    Engine::AudioSource* boiledWater = nullptr;
    Engine::AudioSource* cellCreated = nullptr;
    Engine::AudioSource* cellMerged = nullptr;
    Engine::AudioSource* finalMerged = nullptr;
    Engine::AudioSource* win = nullptr;
    Engine::AudioSource* startMergeBook = nullptr;
    Engine::AudioSource* completeMergeBook = nullptr;
    Engine::AudioSource* buyCostume = nullptr;
    Engine::AudioSource* feedRight = nullptr;
    Engine::AudioSource* feedWrong = nullptr;
    Engine::AudioSource* musicMerge = nullptr;
    // Its object also carries the node that runs the room music's fades.
    Engine::AudioSource* musicRoom = nullptr;

    static constexpr const char* kFadeUpMusicRoom = "fade_up_music_room";
    static constexpr const char* kFadeDownMusicRoom = "fade_down_music_room";
    static constexpr float kFadeSeconds = 1.0f;

    // Once, at start-up.
    void Subscribe();
    void OnDestroy() override;

    // Null for a value that names no sound.
    Engine::AudioSource* SourceOf(SoundType type) const;
    Node* RoomMusicNode() const;
    // Plays the current state's music (when music is on); for tracks whose clip arrived late.
    void PlayStateMusic() { OnMusicChangeState(); }

private:
    void OnPlaySound(SoundType type);
    void OnStopSound(SoundType type);
    void OnMergeState();
    void OnRoomState();
    void OnMusicChangeState();
    void OnStateChanged();
    void Mute();
    void Unmute();
};

}  // namespace Tavorin::Entities
