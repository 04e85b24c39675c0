#include "engine/base/ref.h"

#include <vector>

#include "engine/base/error.h"

namespace reef {
namespace {

// Slot 0 belongs to nobody, and its generation differs from that of the default Life.
constexpr uint32_t kOnlyTheEmptySlot[] = {1};

struct Slots {
    std::vector<uint32_t> generations{kOnlyTheEmptySlot[0]};
    std::vector<uint32_t> free;
};

// Never destroyed: statics are Tracked too, and hold handles.
Slots& TheSlots() {
    static Slots& slots = *new Slots;
    return slots;
}

}  // namespace

constinit const uint32_t* Life::generations = kOnlyTheEmptySlot;

Tracked::Tracked() {
    Slots& slots = TheSlots();
    if (slots.free.empty()) {
        life.slot = static_cast<uint32_t>(slots.generations.size());
        slots.generations.push_back(1);
        Life::generations = slots.generations.data();
    } else {
        life.slot = slots.free.back();
        slots.free.pop_back();
    }
    life.generation = slots.generations[life.slot];
}

void Tracked::Expire() {
    if (!life.Alive()) return;
    ++TheSlots().generations[life.slot];
    TheSlots().free.push_back(life.slot);
}

void ThrowDeadRef() { throw Error("use of a missing or destroyed object"); }

}  // namespace reef
