/*
 * Builds the sound player with one child object per audio source, then fills in the clips when the
 * library has finished making them. One table drives both steps for the effects: it names the
 * field that holds each source, the child's name and the sound whose clip it needs. The two music
 * sources are handled by hand beside it. The player is returned without waiting for its clips.
 */
#include "src/settings/SoundsObject.h"

#include <memory>
#include <string>

#include "engine/core/Scene.h"
#include "src/settings/SoundLibrary.h"
#include "src/settings/Sounds.h"

namespace Tavorin::Entities {
namespace {

Engine::AudioSource* AddSource(Engine::Scene& scene, Engine::GameObject* parent, std::string name, bool loop,
                               float volume) {
    Engine::GameObject* object = scene.CreateObject(std::move(name), parent);
    auto* source = object->AddComponent<Engine::AudioSource>();
    source->loop = loop;
    source->SetVolume(volume);
    return source;
}

// The pointer to member lets one loop reach a different field of Sounds for each row.
struct Effect {
    Engine::AudioSource* Sounds::*field;
    const char* name;
    SoundType type;
};
// A new effect needs a row here: without one its field stays null and it gets no clip.
constexpr Effect kEffects[] = {
    {&Sounds::buttonClicked, "button.clicked", SoundType::ButtonClicked},
    {&Sounds::liquid, "liquid", SoundType::Liquid},
    {&Sounds::boiledWater, "boiled.water", SoundType::BoiledWater},
    {&Sounds::cellCreated, "cell.created", SoundType::CellCreated},
    {&Sounds::cellMerged, "cell.merged", SoundType::CellMerged},
    {&Sounds::finalMerged, "final.merged", SoundType::FinalMerge},
    {&Sounds::win, "win", SoundType::Win},
    {&Sounds::startMergeBook, "start.merge.book", SoundType::StartMergeBook},
    {&Sounds::completeMergeBook, "complete.merge.book", SoundType::MergeBookComplete},
    {&Sounds::buyCostume, "buy.costume", SoundType::BuyCostume},
    {&Sounds::feedRight, "feed.right", SoundType::FeedRight},
    {&Sounds::feedWrong, "feed.wrong", SoundType::FeedWrong},
};

// Every source gets its clip; music asked for before the clips existed starts now.
void AssignClips(Sounds& sounds) {
    for (const Effect& e : kEffects) (sounds.*e.field)->clip = SoundLibrary::Clip(e.type);
    sounds.musicMerge->clip = SoundLibrary::MergeMusic();
    sounds.musicRoom->clip = SoundLibrary::RoomMusic();
    // Comes last because it may start either music track, and both need their clip by then.
    sounds.PlayStateMusic();
}

}  // namespace

Sounds* BuildSoundsObject(Engine::Scene& scene, Engine::GameObject* parent) {
    Engine::GameObject* object = scene.CreateObject("sounds", parent);
    auto* sounds = object->AddComponent<Sounds>();
    for (const Effect& e : kEffects) sounds->*e.field = AddSource(scene, object, e.name, false, 1);
    sounds->musicMerge = AddSource(scene, object, "music.merge", true, 1);
    // Silent until the first visit to the room fades it in.
    sounds->musicRoom = AddSource(scene, object, "music.room", true, 0);
    // This plain Entity is the node that runs the room music's fades, so it must sit on the
    // source's own object and not on the parent that holds Sounds.
    sounds->musicRoom->gameObject()->AddComponent<Entity>();
    // Synthesising takes longer than a start-up should: the clips arrive a little later, while the
    // loading screen still shows.
    Engine::Ref<Sounds> ref(sounds);
    SoundLibrary::BuildAllInBackground([ref] {
        // The player may be destroyed while the clips are being made; the reference then yields
        // null and nothing is assigned.
        if (Sounds* live = ref.Get()) AssignClips(*live);
    });
    return sounds;
}

}  // namespace Tavorin::Entities
