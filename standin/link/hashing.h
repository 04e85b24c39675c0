#pragma once

namespace reef::standin {

class Link;

/// Whether the link's player may have one more password hashed now, for a request that checks or sets one, right or
/// wrong; counts it when so. Each player has a few a minute, and so has each address but this machine's, whatever
/// the request: a hash costs a worker tens of milliseconds.
bool MayHash(Link& link);

}  // namespace reef::standin
