/*
 * Makes the configuration current first, then builds each local service, keeps a raw pointer to it
 * and moves its ownership into the matching slot, so the returned struct owns nothing.
 */
#include "engine/services/LocalServices.h"

namespace Engine {

LocalServices LocalServices::Install(const ServicesConfig& config, LocalAdNetwork::Options adOptions) {
    ServicesConfig::SetCurrent(config);
    LocalServices s;

    // The old recorder (and its uploader) goes first, so two never write the same file.
    Analytics::Install(nullptr);
    auto analytics = AnalyticsRecorder::InDataFolder();
    if (!config.analyticsEndpoint.empty()) {
        AnalyticsUploader::Options upload;
        upload.endpoint = config.analyticsEndpoint;
        analytics->StartUpload(upload);
    }
    // Taken before the move below, which leaves `analytics` null; the ads and remote configuration
    // follow the same order.
    s.analytics = analytics.get();
    Analytics::Install(std::move(analytics));

    auto ads = std::make_unique<LocalAdNetwork>(adOptions);
    s.ads = ads.get();
    AdNetwork::Install(std::move(ads));

    auto remote = std::make_unique<LocalRemoteConfig>(config.remoteConfigSource);
    s.remoteConfig = remote.get();
    RemoteConfig::Install(std::move(remote));
    return s;
}

}  // namespace Engine
