#pragma once

#include <optional>
#include <string>
#include <string_view>

/// What the request builders take from the features above this layer. An empty result means that the source is missing,
/// and the builder then sends nothing: a request with a made-up room, skill or version would only be refused or, worse,
/// acted on.
namespace reef::NetSender::Sources {

/// Whether a room was unlocked since the last call.
bool TakeNewRoomFlag();
/// Whether the red-dot store holds the module with its report flag set.
bool WantsReport(std::string_view module);
/// The source of the share under way.
std::string& ShareFrom();
void ResetCouponChain();

std::optional<bool> IsSkillFury();
std::optional<int> LaserSkillId();
int MiniGameCardId();
std::string BigNianVersion();

std::optional<int> ArenaRoomId();
std::optional<std::string> ArenaType();

}  // namespace reef::NetSender::Sources
