#include "support/ProcessState.h"

#include "engine/assets/Assets.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Clock.h"
#include "engine/core/MainThread.h"
#include "engine/core/Prefab.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Gestures.h"
#include "engine/input/Input.h"
#include "engine/input/RawInput.h"
#include "engine/net/HttpClient.h"
#include "engine/physics/Physics2D.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Sprite.h"
#include "engine/services/AdNetwork.h"
#include "engine/services/Analytics.h"
#include "engine/services/Haptics.h"
#include "engine/services/PlatformServices.h"
#include "engine/services/RemoteConfig.h"
#include "engine/services/ServicesConfig.h"
#include "engine/storage/Storage.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "src/ads/AnalyticsController.h"
#include "src/ads/AnalyticsServices.h"
#include "src/ads/LiveOpsConfig.h"
#include "src/ads/ShowAdManager.h"
#include "src/core/ApplicationManager.h"
#include "src/core/Events.h"
#include "src/core/StatesManager.h"
#include "src/core/Strings.h"
#include "src/lab/LabTutorial.h"
#include "src/lab/LevelManager.h"
#include "src/merge/InfomationsManager.h"
#include "src/progress/DataManager.h"
#include "src/progress/EnergyManager.h"
#include "src/progress/InternetTimeManager.h"
#include "src/room/FoodExpand.h"
#include "src/room/RoomView.h"
#include "src/settings/SoundLibrary.h"
#include "src/settings/SoundsManager.h"

namespace Tavorin::Testing {
namespace {

// Threads first: one still running would post its continuation after the queue is cleared.
void StopWorkers() {
    SoundLibrary::StopBackgroundBuild();
    Engine::HttpClient::WaitForWorkers();
    Engine::MainThread::Clear();
}

void ResetEngine() {
    Engine::Time::Reset();
    Engine::Time::fixedStep = false;
    Engine::Clock::Reset();
    Engine::Random::Seed(Engine::Random::kDefaultSeed);
    Engine::Prefs::ResetForTests();
    Engine::Storage::SetDataPath({});
    Engine::Assets::SetRoot({});
    Engine::TweenManager::Reset();
    Engine::Prefabs::Clear();
    Engine::Physics2D::ResetForTests();
    Engine::Sprites::ResetForTests();
    Engine::Label::ResetForTests();
    Engine::AudioDevice::Install(nullptr);

    Engine::Input::Reset();
    Engine::Input::multiTouchEnabled = true;
    Engine::RawInput::Clear();
    Engine::RawInput::SetScreenSize(Engine::Canvas::kReferenceResolution);
    Engine::Gestures::Reset();
    Engine::Gestures::OnFingerDown.RemoveAll();
    Engine::Gestures::OnFingerUp.RemoveAll();
    Engine::Gestures::OnFingerTap.RemoveAll();
    Engine::Gestures::OnFingerSwipe.RemoveAll();

    // Outside services: a null install brings a fresh local one back at the next use. Requests
    // stay on this machine (a test environment sets that once for the whole run).
    Engine::Network::SetOffline(false);
    Engine::Analytics::Install(nullptr);
    Engine::AdNetwork::Install(nullptr);
    Engine::RemoteConfig::Install(nullptr);
    Engine::ServicesConfig::SetCurrent({});
    Engine::PlatformLanguage::SetOverride({});
    Engine::Consent::SetLocalResult({});
    Engine::Haptics::ClearRecorded();
}

void ResetGame() {
    Events::ResetForTests();
    Strings::ResetForTests();
    Managers::StatesManager::ResetForTests();
    Managers::ApplicationManager::ResetForTests();
    Managers::DataManager::ResetForTests();
    Managers::EnergyManager::ResetForTests();
    Managers::SoundsManager::ResetForTests();
    Managers::LevelManager::ResetForTests();
    Data::LabTutorial::ResetForTests();
    Managers::InfomationsManager::ResetForTests();
    Managers::ShowAdManager::ResetForTests();
    LiveOpsConfig::ResetForTests();
    AnalyticsController::ResetForTests();
    ProgressionAnalytics::ResetForTests();
    SocialActivation::ResetForTests();
    InternetTimeManager::ResetForTests();
    Entities::RoomView::ResetForTests();
    FoodExpand::ResetForTests();
}

}  // namespace

void ResetProcessState() {
    StopWorkers();
    ResetEngine();
    ResetGame();
}

}  // namespace Tavorin::Testing
