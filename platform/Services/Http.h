#pragma once

#include "Core/Object.h"

#include <memory>
#include <string>
#include <vector>

/// What came back for one request. A failed one has an `error`; an answer outside 200-299 counts as failed too.
struct HttpResponse {
    bool ok() const { return error.empty(); }

    int status = 0;
    std::string body;
    std::string error;
};

/// One request on its way. It finishes in a later frame, never inside the call that made it.
class HttpRequest {
public:
    bool isDone() const { return _done; }
    const HttpResponse& response() const { return _response; }

private:
    friend class Http;

    HttpResponse _response;
    bool _done = false;
};

/// Plain GET requests over http and https, which never hold up a frame: the transfers move on in the loading step of
/// every frame. Any other kind of address fails. The app owns it.
///
///     _probe = Http::Get().Fetch(address, {.timeoutSeconds = 5});
///     co_await Until([this] { return _probe->isDone(); });
///     if (_probe->response().ok()) { Use(_probe->response().body); }
class Http final : public Object {
public:
    struct Options {
        float timeoutSeconds = 10;
        /// A longer answer is cut off and fails.
        std::size_t maxBytes = 1 << 20;
    };

    static Http& Get();
    Http();
    ~Http() override;

    std::shared_ptr<const HttpRequest> Fetch(const std::string& url, Options options);
    std::shared_ptr<const HttpRequest> Fetch(const std::string& url) { return Fetch(url, {}); }

private:
    struct Transfer;

    static std::size_t Receive(char* data, std::size_t size, std::size_t count, void* user);
    void Poll();
    void Finish(Transfer& transfer, std::string error);

    void* _multi = nullptr;
    std::vector<std::unique_ptr<Transfer>> _transfers;
};
