#include "net/handler.h"

#include <map>

namespace reef::Handler {
namespace {

std::multimap<std::string_view, void (*)()>& Families() {
    static std::multimap<std::string_view, void (*)()> families;
    return families;
}

}  // namespace

bool AddFamily(std::string_view name, void (*listen)()) {
    Families().emplace(name, listen);
    return true;
}

// By name: only "game_data" has listeners of two blocks, and InitLed, whose listener must hear it first, sorts before
// InitMain.
void Init() {
    for (const auto& [name, listen] : Families()) listen();
}

}  // namespace reef::Handler
