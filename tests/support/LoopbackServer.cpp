/*
 * Accepts local connections on a background thread and answers them one after another with a
 * canned HTTP reply. The constructor opens the socket and starts `Serve`, which hands each
 * connection to `Answer` and then closes it. The reply is shared between threads under a mutex,
 * the stop flag and request count as atomics. Waits are cut into short slices, so that the
 * destructor's join returns soon.
 */
#include "TestSupport/LoopbackServer.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace {

constexpr int PollMilliseconds = 10;
constexpr std::chrono::seconds ReadLimit{5};

}

LoopbackServer::LoopbackServer() {
    _socket = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    // The port was left at 0, so bind picks a free one and getsockname reads back which.
    if (_socket < 0 || bind(_socket, reinterpret_cast<sockaddr*>(&address), length) != 0 || listen(_socket, 8) != 0 ||
        getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        throw std::runtime_error("The loopback server cannot listen");
    }
    _port = ntohs(address.sin_port);
    _thread = std::thread(&LoopbackServer::Serve, this);
}

LoopbackServer::~LoopbackServer() {
    // The socket is closed only after the join, because the thread polls it until then.
    _stopping = true;
    _thread.join();
    close(_socket);
}

std::string LoopbackServer::Address(std::string_view path) const {
    return fmt::format("http://127.0.0.1:{}{}", _port, path);
}

void LoopbackServer::SetReply(Reply reply) {
    const std::lock_guard lock(_mutex);
    _reply = std::move(reply);
}

void LoopbackServer::Serve() {
    while (!_stopping) {
        pollfd waiting{_socket, POLLIN, 0};
        if (poll(&waiting, 1, PollMilliseconds) > 0) {
            if (const int connection = accept(_socket, nullptr, nullptr); connection >= 0) {
                Answer(connection);
                close(connection);
            }
        }
    }
}

void LoopbackServer::Answer(int connection) {
    // Reads the request up to its empty line; a GET has no body.
    std::string request;
    const auto giveUp = std::chrono::steady_clock::now() + ReadLimit;
    while (request.find("\r\n\r\n") == std::string::npos && std::chrono::steady_clock::now() < giveUp && !_stopping) {
        pollfd waiting{connection, POLLIN, 0};
        if (poll(&waiting, 1, PollMilliseconds) <= 0) {
            continue;
        }
        char buffer[1024];
        const ssize_t read = recv(connection, buffer, sizeof(buffer), 0);
        if (read <= 0) {
            return;
        }
        request.append(buffer, static_cast<std::size_t>(read));
    }
    // Counted before the delay, so a test can see a request whose answer is still held back.
    ++_requests;
    Reply reply;
    {
        const std::lock_guard lock(_mutex);
        // Copied so that the lock is not held through the delay; a later `SetReply` leaves this
        // answer unchanged.
        reply = _reply;
    }
    const auto sendAt = std::chrono::steady_clock::now() + reply.delay;
    while (std::chrono::steady_clock::now() < sendAt && !_stopping) {
        std::this_thread::sleep_for(std::chrono::milliseconds(PollMilliseconds));
    }
    const std::string answer = fmt::format(
        "HTTP/1.1 {} X\r\nContent-Type: application/json\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}",
        reply.status, reply.body.size(), reply.body);
    // Without MSG_NOSIGNAL, a client that has already hung up could raise SIGPIPE, which by
    // default ends the process.
    send(connection, answer.data(), answer.size(), MSG_NOSIGNAL);
}
