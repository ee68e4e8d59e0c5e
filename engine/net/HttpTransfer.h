#pragma once
// The platform's side of one HTTP request (engine/platform/*/): HttpClient checks its switches,
// then hands the request here. Blocks the calling thread until the answer or the timeout.
#include <string>

#include "engine/net/HttpClient.h"

namespace Engine::HttpTransfer {

HttpResponse Perform(HttpMethod method, const std::string& url, const std::string* body,
                     const std::string& contentType, double timeoutSeconds);
// The URL names this machine (127.0.0.1, ::1, localhost).
bool IsLoopbackUrl(const std::string& url);

}  // namespace Engine::HttpTransfer
