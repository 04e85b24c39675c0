// The stacking game: played and scored on the client alone, for no prize. The stand-in only lists it as open.

#include "standin/hall/profile.h"

namespace reef::standin {
namespace {

void ListStackUp(Link&, Json& info) {
    info.Push(Json::Object({{"Id", "stack_up"}, {"name", "章鱼叠箱子"}, {"isOpen", 1}}));
}

const OnActivityList kEntry{&ListStackUp};

}  // namespace
}  // namespace reef::standin
