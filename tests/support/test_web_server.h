#pragma once

#include <memory>
#include <string>
#include <vector>

namespace reef {

/// An HTTP server on a free loopback port that remembers what it is asked.
///
///     /status/N    answers with that status
///     /bytes/N     answers with that many "x"
///     /goto?URL    redirects
///     /hang        never answers
///     other paths  answer with `SetBody`'s text, or else "ok"
class TestWebServer {
public:
    struct Request {
        std::string method, target, contentType, body;
    };

    TestWebServer();
    ~TestWebServer();

    std::string Url(const std::string& target) const;
    void SetBody(std::string body);
    std::vector<Request> Requests() const;

private:
    struct State;
    std::unique_ptr<State> state;
};

/// Pumps until every HTTP request has been delivered.
void FinishHttp();

}  // namespace reef
