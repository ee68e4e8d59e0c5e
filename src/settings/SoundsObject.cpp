#include "src/settings/SoundsObject.h"

#include <memory>
#include <string>

#include "engine/core/Scene.h"
#include "src/settings/SoundLibrary.h"
#include "src/settings/Sounds.h"

namespace Tavorin::Entities {
namespace {

Engine::AudioSource* AddSource(Engine::Scene& scene, Engine::GameObject* parent, std::string name,
                               std::shared_ptr<const Engine::AudioClip> clip, bool loop, float volume) {
    Engine::GameObject* object = scene.CreateObject(std::move(name), parent);
    auto* source = object->AddComponent<Engine::AudioSource>();
    source->clip = std::move(clip);
    source->loop = loop;
    source->SetVolume(volume);
    return source;
}

}  // namespace

Sounds* BuildSoundsObject(Engine::Scene& scene, Engine::GameObject* parent) {
    Engine::GameObject* object = scene.CreateObject("sounds", parent);
    auto* sounds = object->AddComponent<Sounds>();
    auto effect = [&](const char* name, SoundType type) {
        return AddSource(scene, object, name, SoundLibrary::Clip(type), false, 1);
    };
    sounds->buttonClicked = effect("button.clicked", SoundType::ButtonClicked);
    sounds->liquid = effect("liquid", SoundType::Liquid);
    sounds->boiledWater = effect("boiled.water", SoundType::BoiledWater);
    sounds->cellCreated = effect("cell.created", SoundType::CellCreated);
    sounds->cellMerged = effect("cell.merged", SoundType::CellMerged);
    sounds->finalMerged = effect("final.merged", SoundType::FinalMerge);
    sounds->win = effect("win", SoundType::Win);
    sounds->startMergeBook = effect("start.merge.book", SoundType::StartMergeBook);
    sounds->completeMergeBook = effect("complete.merge.book", SoundType::MergeBookComplete);
    sounds->buyCostume = effect("buy.costume", SoundType::BuyCostume);
    sounds->feedRight = effect("feed.right", SoundType::FeedRight);
    sounds->feedWrong = effect("feed.wrong", SoundType::FeedWrong);
    sounds->musicMerge = AddSource(scene, object, "music.merge", SoundLibrary::MergeMusic(), true, 1);
    // Silent until the first visit to the room fades it in.
    sounds->musicRoom = AddSource(scene, object, "music.room", SoundLibrary::RoomMusic(), true, 0);
    sounds->musicRoom->gameObject()->AddComponent<Entity>();
    return sounds;
}

}  // namespace Tavorin::Entities
