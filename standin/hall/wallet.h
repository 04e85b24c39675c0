#pragma once

#include "standin/backend.h"

namespace reef::standin {

/// "user:chip", "user:diamond", "user:coupon" or "item:13101".
std::string WireName(int item);
/// The goods as the client reads a reward: a list of {name, count}.
Json NamedGoods(const Goods& goods);

/// A message other than "chg" has just told the client its gold, so no "chg" need follow.
void NoteGoldTold(Link& link);

}  // namespace reef::standin
