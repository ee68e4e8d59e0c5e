/*
 * Fetches a web server's headers and turns the date among them into a UTC time, or into an error
 * text.
 */
#include "engine/net/NetworkTime.h"

#include "engine/net/HttpClient.h"
#include "engine/net/HttpDate.h"

namespace Engine {

NetworkTimeResult QueryNetworkTime(const std::string& url, double timeoutSeconds) {
    NetworkTimeResult result;
    HttpResponse response = HttpClient::Head(url, timeoutSeconds);
    // Tests status rather than ok, so a 404 with a date still succeeds.
    if (response.status == 0) {
        result.error = response.error;
        return result;
    }
    auto date = response.headers.find("date");
    if (date == response.headers.end())
        result.error = "no date header";
    else if (!ParseHttpDate(date->second, result.utc))
        result.error = "malformed date header: " + date->second;
    else
        result.ok = true;
    return result;
}

}  // namespace Engine
