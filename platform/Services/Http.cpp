/*
 * Drives all requests through one curl multi handle without blocking. A fetch creates a transfer,
 * which curl points to while it runs, and a request shared with the caller, which outlives the
 * transfer. The poll in each loading phase lets curl move data, turns finished transfers into
 * responses and then drops them. Every outcome, refusals included, goes through the same finishing
 * step, which marks the request as done last.
 */
#include "Services/Http.h"

#include "Core/App.h"
#include "Core/Log.h"

#include <curl/curl.h>

#include <algorithm>

struct Http::Transfer {
    std::shared_ptr<HttpRequest> request;
    CURL* easy = nullptr;
    std::string body;
    std::size_t maxBytes = 0;
    bool tooLarge = false;
    /// Refused before it went out; it fails in the next frame.
    std::string refusal;
};

namespace {

constexpr const char* AllowedProtocols = "http,https";

bool HasAllowedScheme(std::string_view url) {
    return url.starts_with("http://") || url.starts_with("https://");
}

}

// Curl calls this for each piece of the body as it arrives. Taking fewer bytes than offered makes
// curl abort the transfer, so the body never grows past the limit; a body of exactly `maxBytes`
// still passes.
std::size_t Http::Receive(char* data, std::size_t size, std::size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    if (transfer.body.size() + bytes > transfer.maxBytes) {
        transfer.tooLarge = true;
        return 0; // ends the transfer
    }
    transfer.body.append(data, bytes);
    return bytes;
}

Http& Http::Get() {
    return App::Get<Http>();
}

Http::Http() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    _multi = curl_multi_init();
    App::Current().On(FramePhase::Loading).Add(this, &Http::Poll);
}

Http::~Http() {
    // Curl wants the easy handles detached and freed before the multi handle they belong to.
    for (const auto& transfer : _transfers) {
        if (transfer->easy) {
            curl_multi_remove_handle(_multi, transfer->easy);
            curl_easy_cleanup(transfer->easy);
        }
    }
    curl_multi_cleanup(_multi);
    curl_global_cleanup();
}

std::shared_ptr<const HttpRequest> Http::Fetch(const std::string& url, Options options) {
    auto transfer = std::make_unique<Transfer>();
    transfer->request = std::make_shared<HttpRequest>();
    transfer->maxBytes = options.maxBytes;
    if (!HasAllowedScheme(url)) {
        transfer->refusal = "only http and https addresses are allowed";
    } else {
        CURL* easy = transfer->easy = curl_easy_init();
        curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
        // The check above sees only the first address; these two options hold redirects to the
        // same protocols.
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, AllowedProtocols);
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, AllowedProtocols);
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 3L);
        // Keeps curl from using signals for its timeouts, which would affect the whole process.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(options.timeoutSeconds * 1000));
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Receive);
        // The transfer lives on the heap behind a unique_ptr, so this address stays valid when the
        // vector grows or the pointer is moved into it.
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
        curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
        curl_multi_add_handle(_multi, easy);
    }
    // Copied before the move below, which leaves `transfer` null.
    auto request = transfer->request;
    _transfers.push_back(std::move(transfer));
    return request;
}

void Http::Poll() {
    // A refused request fails here, so that the caller hears of it in a later frame, as of any other.
    for (const auto& transfer : _transfers) {
        if (!transfer->refusal.empty()) {
            Finish(*transfer, std::exchange(transfer->refusal, {}));
        }
    }
    int running = 0;
    curl_multi_perform(_multi, &running);
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(_multi, &queued)) {
        if (message->msg != CURLMSG_DONE) {
            continue;
        }
        Transfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        long status = 0;
        curl_easy_getinfo(message->easy_handle, CURLINFO_RESPONSE_CODE, &status);
        // Set even when the request fails, so a caller can tell a 404 from a connection that gave
        // no status, which reads 0.
        transfer->request->_response.status = static_cast<int>(status);
        std::string error;
        // Comes first because curl reports the cut-off only as a general write error.
        if (transfer->tooLarge) {
            error = "the answer is too large";
        } else if (message->data.result != CURLE_OK) {
            error = curl_easy_strerror(message->data.result);
        } else if (status < 200 || status > 299) {
            error = "status " + std::to_string(status);
        }
        // Removing the easy handle invalidates `message`, so everything needed from it has been
        // read by now.
        Finish(*transfer, std::move(error));
    }
    // Erased only after both loops, since the first walks this vector and the second reaches its
    // transfers through raw pointers.
    std::erase_if(_transfers, [](const auto& transfer) { return transfer->request->_done; });
}

void Http::Finish(Transfer& transfer, std::string error) {
    if (transfer.easy) {
        curl_multi_remove_handle(_multi, transfer.easy);
        curl_easy_cleanup(transfer.easy);
        transfer.easy = nullptr;
    }
    // A failed request keeps an empty body, even if part of one arrived or the server sent an
    // error page.
    if (error.empty()) {
        transfer.request->_response.body = std::move(transfer.body);
    }
    transfer.request->_response.error = std::move(error);
    transfer.request->_done = true;
}
