#pragma once

#include <string>

/// The conch chain: the player is short of conches, so a pack is bought first, and its delivery buys what was wanted.
/// At most one chain is pending, and any new order ends it.
namespace reef::StoreEx {

inline std::string currCouponProdId;  ///< the pack; empty when no chain is pending
inline std::string currTargetProdId;  ///< the product to order afterwards,
inline std::string cmd, action;       ///< or the request to send,
inline std::string paramName;         ///< with this one parameter, if any
inline int paramValue = 0;

void Reset();

// These ask the player first. They do nothing when no pack covers `conches`, the whole price.
void Buy(const std::string& productId, const std::string& countText, const std::string& name, int conches);
void Buy(const std::string& productId, const std::string& name, int conches);
void Buy(const std::string& name, int conches, const std::string& requestCmd, const std::string& requestAction,
         const std::string& parameter, int value);

/// Goes on with the chain when this is its pack.
void OnDelivery(const std::string& productId);

}  // namespace reef::StoreEx
