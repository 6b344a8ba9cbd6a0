#pragma once

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

/// A tiny HTTP server on 127.0.0.1, on a port of its own, that answers every request with `reply`. Its thread checks
/// for the end every few milliseconds, so it stops by itself when the server is destroyed.
class LoopbackServer {
public:
    struct Reply {
        int status = 200;
        std::string body = "{}";
        /// Before the answer is sent.
        std::chrono::milliseconds delay{0};
    };

    LoopbackServer();
    ~LoopbackServer();

    /// "http://127.0.0.1:<port>" followed by the path.
    std::string Address(std::string_view path = "/") const;
    void SetReply(Reply reply);
    int requestCount() const { return _requests; }

private:
    void Serve();
    void Answer(int connection);

    int _socket = -1;
    int _port = 0;
    std::atomic<bool> _stopping = false;
    std::atomic<int> _requests = 0;
    mutable std::mutex _mutex;
    Reply _reply;
    std::thread _thread;
};
