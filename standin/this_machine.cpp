/*
 * Matches the address as exact text against three spellings, the last being the IPv4 loopback as
 * an IPv6 socket reports it.
 */
#include "standin/this_machine.h"

namespace reef::standin {

bool IsThisMachine(std::string_view address) {
    return address == "127.0.0.1" || address == "::1" || address == "::ffff:127.0.0.1";
}

}  // namespace reef::standin
