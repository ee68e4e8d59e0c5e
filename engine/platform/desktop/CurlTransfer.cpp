// Requests through libcurl on the calling (worker) thread.
#include <arpa/inet.h>
#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <mutex>

#include "engine/net/HttpTransfer.h"

namespace Engine {
namespace {

bool IsLoopbackHost(std::string host) {
    // An IPv6 host comes out of a URL in brackets: "[::1]" has to become "::1" before the
    // comparison below can match.
    if (host.size() > 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
    std::transform(host.begin(), host.end(), host.begin(), [](unsigned char c) { return std::tolower(c); });
    if (host == "localhost" || host == "::1") return true;
    in_addr v4{};
    return inet_pton(AF_INET, host.c_str(), &v4) == 1 && (ntohl(v4.s_addr) >> 24) == 127;
}

}  // namespace

// Goes by the host that libcurl's own parser finds, so user info or a port in the URL cannot be
// mistaken for it. A URL that does not parse, such as one without a scheme, gives false.
bool HttpTransfer::IsLoopbackUrl(const std::string& url) {
    CURLU* parsed = curl_url();
    bool loopback = false;
    if (curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK) {
        char* host = nullptr;
        if (curl_url_get(parsed, CURLUPART_HOST, &host, 0) == CURLUE_OK) {
            loopback = IsLoopbackHost(host);
            curl_free(host);
        }
    }
    curl_url_cleanup(parsed);
    return loopback;
}

namespace {

std::string Trim(std::string_view s) {
    size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
    return std::string(s.substr(b, e - b));
}

// libcurl hands over one header line at a time, not null-terminated, with its line ending still
// on; Trim removes that. Names are stored in lower case, so lookups must use lower case, and a
// repeated name keeps its last value. Returning any count other than the one received would make
// libcurl abort the transfer.
size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto& headers = *static_cast<std::map<std::string, std::string>*>(user);
    std::string_view line(data, size * count);
    // A new status line starts another header block (an interim 1xx answer): keep the last block.
    if (line.starts_with("HTTP/")) {
        headers.clear();
        return size * count;
    }
    // Only the first colon separates, so colons inside a value survive. The blank line that ends a
    // block has none and is skipped.
    size_t colon = line.find(':');
    if (colon == std::string_view::npos) return size * count;
    std::string name = Trim(line.substr(0, colon));
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    headers[name] = Trim(line.substr(colon + 1));
    return size * count;
}

// Called once per piece as the body arrives, so it must append and not assign.
size_t OnBody(char* data, size_t size, size_t count, void* user) {
    static_cast<std::string*>(user)->append(data, size * count);
    return size * count;
}

}  // namespace

// Blocks until the answer, an error or the timeout. `body` is read for Post alone and must not be
// null there. A non-2xx answer keeps its headers and body next to the error text.
HttpResponse HttpTransfer::Perform(HttpMethod method, const std::string& url, const std::string* body,
                                   const std::string& contentType, double timeoutSeconds) {
    HttpResponse response;
    static std::once_flag curlReady;
    // Workers may arrive here together: one runs the global setup while the others wait for it to
    // finish.
    std::call_once(curlReady, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });

    CURL* curl = curl_easy_init();
    if (!curl) {
        response.error = "cannot create a transfer";
        return response;
    }
    // libcurl reads 0 as "no time limit", so a tiny timeout is raised to 1 ms: 0.0004 s would
    // otherwise truncate to 0.
    long timeoutMs = std::max(1L, static_cast<long>(timeoutSeconds * 1000));
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);  // worker threads: no alarm signals for timeouts
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    // A redirect is returned as it stands: a 302 ends with ok false and the error "HTTP 302".
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &response.headers);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &response.body);

    curl_slist* requestHeaders = nullptr;
    if (method == HttpMethod::Head) curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
    if (method == HttpMethod::Post) {
        curl_easy_setopt(curl, CURLOPT_POST, 1L);
        // libcurl keeps this pointer without copying, so the body must outlive curl_easy_perform.
        // The explicit size lets it hold zero bytes.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body->data());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body->size()));
        requestHeaders = curl_slist_append(requestHeaders, ("Content-Type: " + contentType).c_str());
        // Send the body straight away instead of asking the server first.
        requestHeaders = curl_slist_append(requestHeaders, "Expect:");
        curl_easy_setopt(curl, CURLOPT_HTTPHEADER, requestHeaders);
    }

    char errorText[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    CURLcode result = curl_easy_perform(curl);
    if (result == CURLE_OK) {
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.status);
        response.ok = response.status >= 200 && response.status < 300;
        if (!response.ok) response.error = "HTTP " + std::to_string(response.status);
    } else {
        // A transfer cut off midway may have left partial data here; it must not pass for an
        // answer.
        response.headers.clear();
        response.body.clear();
        response.error = errorText[0] ? errorText : curl_easy_strerror(result);
    }
    // The handle only points at the list, so it can be freed no earlier than after the transfer.
    curl_slist_free_all(requestHeaders);
    curl_easy_cleanup(curl);
    return response;
}

}  // namespace Engine
