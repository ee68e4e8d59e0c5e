// The page makes no blocking requests, and the outside services it would ask (the network clock's
// date header, a configuration) are other sites that a page may not read: every request fails as
// offline does, and the game takes its offline paths (device time, default values).
#include "engine/core/Log.h"
#include "engine/net/HttpTransfer.h"

namespace Engine {

HttpResponse HttpTransfer::Perform(HttpMethod, const std::string& url, const std::string*, const std::string&,
                                   double) {
    Log::Info("HTTP: ", url, " is not asked from the page; as offline");
    HttpResponse response;
    response.error = "offline";
    return response;
}

bool HttpTransfer::IsLoopbackUrl(const std::string&) {
    return false;
}

}  // namespace Engine
