#pragma once
// The time of a web server: the date header of a HEAD request, as any HTTPS server sends it.
#include <string>

#include "engine/core/Clock.h"

namespace Engine {

struct NetworkTimeResult {
    bool ok = false;
    TimePoint utc{};
    std::string error;  // "offline", the transfer error, "no date header", "malformed date header: ..."
};

// Blocks for up to timeoutSeconds: run it through HttpClient::RunAsync. Any answer that carries a
// date will do, whatever its status.
NetworkTimeResult QueryNetworkTime(const std::string& url, double timeoutSeconds);

}  // namespace Engine
