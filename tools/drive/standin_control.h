#pragma once

#include "standin/backend.h"
#include "tools/drive/session.h"

/// For the files that fill the script's `standin` table.
namespace reef::drive {

/// Gives what `use` makes of the stand-in's state.
template <class F>
auto WithBackend(F use) {
    using Result = decltype(use(std::declval<standin::Backend&>()));
    if constexpr (std::is_void_v<Result>) {
        Session::Current().StandIn().With(use);
    } else {
        Result result{};
        Session::Current().StandIn().With([&](standin::Backend& backend) { result = use(backend); });
        return result;
    }
}

}  // namespace reef::drive
