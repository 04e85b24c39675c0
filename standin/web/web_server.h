#pragma once

#include <memory>
#include <string>

namespace reef::standin {

class Backend;

/// Serves every Route, on threads of its own.
class WebServer {
public:
    WebServer(Backend& backend, const std::string& address, int port);
    ~WebServer();

    const std::string& Url() const { return url; }

private:
    struct Listener;
    std::unique_ptr<Listener> listener;
    std::string url;
};

}  // namespace reef::standin
