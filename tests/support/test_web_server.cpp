/*
 * Runs a small HTTP server on bare loopback sockets with one background thread. The constructor
 * binds, learns its port and then starts the thread, which takes connections one after another,
 * reads one request from each, records it and answers by its path. The test's thread shares the
 * body and the recorded requests with it under one lock.
 */
#include "tests/support/test_web_server.h"

#include <mutex>
#include <thread>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/base/error.h"
#include "engine/io/http.h"
#include "engine/text/regex.h"
#include "engine/text/strings.h"

namespace reef {
namespace {

// Read from a bare socket, because a server library would parse a form before the test could see its bytes.
std::optional<TestWebServer::Request> ReadRequest(int connection) {
    // Dots cross line breaks here and the lazy part stops at the first blank line, so the match is
    // the whole head and its length is where the body starts.
    const Regex kHead(R"((?s)^(\w+) (\S+) .*?\r\n\r\n)");
    std::string bytes;
    char chunk[4096];
    for (ssize_t got; (got = recv(connection, chunk, sizeof chunk, 0)) > 0;) {
        bytes.append(chunk, got);
        const auto head = kHead.Match(bytes);
        if (!head) continue;
        const auto header = [&](const std::string& name) {
            const auto found = Regex(name + ": ([^\r]*)").Match(head->at(0));
            return found ? found->at(1) : "";
        };
        const std::string body = bytes.substr(head->at(0).size());
        // A body may arrive in pieces, so go back to recv until Content-Length bytes are there. A
        // length that does not parse counts as 0.
        if (std::ssize(body) < Strings::TryParseInt(header("Content-Length")).value_or(0)) continue;
        return TestWebServer::Request{head->at(1), head->at(2), header("Content-Type"), body};
    }
    return std::nullopt;
}

std::string Answer(const std::string& target, std::string body) {
    const std::string last = target.substr(target.rfind('/') + 1);
    std::string status = "200", location;
    if (target.starts_with("/status/")) status = last;
    if (target.starts_with("/bytes/")) body.assign(Strings::ParseInt(last), 'x');
    if (target.starts_with("/goto?")) {
        status = "302";
        location = "Location: " + target.substr(target.find('?') + 1) + "\r\n";
    }
    // The length tells the client where the body ends, since the socket stays open until the
    // server's destructor.
    return fmt::format("HTTP/1.1 {} Test\r\n{}Connection: close\r\nContent-Length: {}\r\n\r\n{}", status, location,
                       body.size(), body);
}

}  // namespace

struct TestWebServer::State {
    int listener = socket(AF_INET, SOCK_STREAM, 0);
    int port = 0;
    std::vector<int> connections;
    std::thread thread;

    std::mutex lock;
    std::string body = "ok";
    std::vector<Request> requests;

    void Serve() {
        for (int connection; (connection = accept(listener, nullptr, nullptr)) >= 0;) {
            connections.push_back(connection);
            const auto request = ReadRequest(connection);
            // A hanging request is not recorded either; its socket stays open in connections.
            if (!request || request->target.starts_with("/hang")) continue;
            const std::lock_guard held(lock);
            // Recorded before the answer goes out, so a client that has its answer finds the
            // request in Requests().
            requests.push_back(*request);
            const std::string answer = Answer(request->target, body);
            send(connection, answer.data(), answer.size(), MSG_NOSIGNAL);
        }
    }
};

TestWebServer::TestWebServer() : state(std::make_unique<State>()) {
    // The port is left at 0, so the system picks a free one, and getsockname below writes it into
    // this address.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (bind(state->listener, generic, size) != 0 || listen(state->listener, SOMAXCONN) != 0 ||
        getsockname(state->listener, generic, &size) != 0) {
        Fail("the test web server cannot listen");
    }
    state->port = ntohs(address.sin_port);
    state->thread = std::thread(&State::Serve, state.get());
}

// Shutting the listener down makes accept fail, which ends the thread's loop. The sockets are
// closed after the join, when the thread can no longer use them or add to connections.
TestWebServer::~TestWebServer() {
    Http::Shutdown();
    shutdown(state->listener, SHUT_RDWR);
    state->thread.join();
    close(state->listener);
    for (const int connection : state->connections) close(connection);
}

std::string TestWebServer::Url(const std::string& target) const {
    return fmt::format("http://127.0.0.1:{}{}", state->port, target);
}

void TestWebServer::SetBody(std::string body) {
    const std::lock_guard held(state->lock);
    state->body = std::move(body);
}

std::vector<TestWebServer::Request> TestWebServer::Requests() const {
    const std::lock_guard held(state->lock);
    return state->requests;
}

void FinishHttp() {
    while (Http::IsBusy()) {
        Http::WaitForResponse(1);
        Http::Pump();
    }
}

}  // namespace reef
