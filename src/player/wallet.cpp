#include "player/wallet.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "player/bag.h"

namespace reef {

HandlerPlayerProperty& HandlerPlayerProperty::Inst() {
    static Ref<HandlerPlayerProperty> wallet;
    if (!wallet) {
        const ObjectRef object = SceneObject::Create("HandlerPlayerProperty");
        World::KeepAcrossScenes(*object);
        wallet = object->AddComponent<HandlerPlayerProperty>();
    }
    return *wallet;
}

int HandlerPlayerProperty::RegisterPropertyEvent(float seconds, int64_t count, int itemId) {
    evtLists.push_back({.evtId = ++eventId, .itemId = itemId, .count = count, .duration = seconds});
    return eventId;
}

int HandlerPlayerProperty::GetItemCount(int itemId) const {
    const auto tracked = ItemDict.find(itemId);
    return tracked == ItemDict.end() ? Bag::GetItemCount(itemId) : tracked->second;
}

}  // namespace reef
