#pragma once
// Installs the local implementation of every outside service, as the app does at start-up and
// test fixtures do for each test. The pointers stay valid until another service is installed.
#include "engine/services/AnalyticsRecorder.h"
#include "engine/services/LocalAdNetwork.h"
#include "engine/services/LocalRemoteConfig.h"
#include "engine/services/ServicesConfig.h"

namespace Engine {

struct LocalServices {
    LocalAdNetwork* ads = nullptr;
    AnalyticsRecorder* analytics = nullptr;
    LocalRemoteConfig* remoteConfig = nullptr;

    // Makes `config` the current configuration. Analytics go to analytics.jsonl in the data folder
    // (created if needed) and are uploaded when the config names an endpoint; remote values come
    // from the configured source.
    static LocalServices Install(const ServicesConfig& config, LocalAdNetwork::Options adOptions = {});
};

}  // namespace Engine
