#include "engine/io/browser.h"

#include <SDL.h>

#include "engine/base/log.h"
#include "engine/io/url.h"

namespace reef::Browser {
namespace {

std::function<bool(const std::string&)> redirect;

}  // namespace

bool Open(std::string_view url) {
    if (!WebUrl::Parse(url)) {
        Log::Warning("only http and https addresses are opened in the browser");
        return false;
    }
    const std::string address(url);
    if (redirect) return redirect(address);
    // SDL hands the address to xdg-open as one argument; no shell reads it.
    if (SDL_OpenURL(address.c_str()) == 0) return true;
    Log::Warning("cannot start the browser: {}", SDL_GetError());
    return false;
}

void Redirect(std::function<bool(const std::string&)> opener) { redirect = std::move(opener); }

}  // namespace reef::Browser
