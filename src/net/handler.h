#pragma once

#include <string_view>

#include "net/net_center.h"

/// The program's own reply handlers: functions of this namespace, in files by topic.
namespace reef::Handler {

/// Runs every REEF_HANDLERS block, in the order of their names. A second call adds no listener.
void Init();

bool AddFamily(std::string_view name, void (*listen)());

}  // namespace reef::Handler

/// A block of registrations that Handler::Init runs. Several files may use one name.
///
///     REEF_HANDLERS(InitBag) { NetCenter::Listen("item_list", &OnMsgItemList); }
#define REEF_HANDLERS(Family)                                      \
    static void REEF_UNIQUE(Family)();                             \
    [[maybe_unused]] static const bool REEF_UNIQUE(kFamily) =      \
        ::reef::Handler::AddFamily(#Family, &REEF_UNIQUE(Family)); \
    static void REEF_UNIQUE(Family)()
