#include "engine/io/browser.h"

#include <cstdlib>
#include <string>

#include <SDL.h>
#include <unistd.h>

#include "engine/base/log.h"
#include "engine/io/url.h"

namespace reef::Browser {
namespace {

std::function<bool(const std::string&)> redirect;

/// SDL starts the desktop's opener without waiting for its answer, so without one every address would seem shown.
bool HasOpener() {
#if defined(__unix__) && !defined(__ANDROID__)
    const char* path = std::getenv("PATH");
    std::string_view rest = path ? path : "";
    while (!rest.empty()) {
        const size_t colon = rest.find(':');
        const std::string_view dir = rest.substr(0, colon);
        const std::string opener = std::string(dir.empty() ? "." : dir) + "/xdg-open";
        if (access(opener.c_str(), X_OK) == 0) return true;
        rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
    }
    return false;
#else
    return true;
#endif
}

}  // namespace

bool Open(std::string_view url) {
    if (!WebUrl::Parse(url)) {
        Log::Warning("only http and https addresses are opened in the browser");
        return false;
    }
    const std::string address(url);
    if (redirect) return redirect(address);
    if (!HasOpener()) {
        Log::Warning("cannot start the browser: this desktop has no xdg-open");
        return false;
    }
    // SDL hands the address to xdg-open as one argument; no shell reads it.
    if (SDL_OpenURL(address.c_str()) == 0) return true;
    Log::Warning("cannot start the browser: {}", SDL_GetError());
    return false;
}

void Redirect(std::function<bool(const std::string&)> opener) { redirect = std::move(opener); }

}  // namespace reef::Browser
