#include "engine/base/signal.h"

namespace reef {

void BoundCalls::CallBound(std::span<const Value> arguments) const {
    const Value held = bindings;  // a method may destroy the signal's owner
    for (const Value& binding : held.Items()) {
        const Value::List& parts = binding.Items();
        if (parts.at(0).IsNull()) continue;
        Described::Of(parts[0]).Call(parts.at(1).String(), parts.size() > 2 ? std::span(parts).subspan(2) : arguments);
    }
}

}  // namespace reef
