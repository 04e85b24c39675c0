/*
 * Requests to act on items and mails, each sent without a result to the caller.
 */
#pragma once

#include <cstdint>
#include <string_view>

/// Requests of the bag and the mailbox.
namespace reef::NetSender {

void BagInfo();
// The count comes before the item id here, in BagItemRecycle and in BagItemGive; all are ints, so
// swapped arguments still compile.
void BagBuyItem(int count, int itemId);
void BagItemRecycle(int count, int itemId);
void BagItemUseCard(int64_t itemId, std::string_view phoneNumber);
void BagVerifyUserId(int userId);
void BagItemGive(int count, int itemId, int userId);
void WeaponUseFromBag(int itemId);
void BagUseLaserBox(std::string_view boxName, int itemId);
void ComboNbomb();
void ComboArtifact(int itemId);
void RequestResolve(int itemId);
void SendUseWingBox(int itemId);
void BatteryUpgrade(int itemId, int cannonId);

void RequestMailInfo();
void RequestPrivateMailInfo();
void ReadMailInfo(int mailId);
void ReceiveAttach(int mailId);
// The mail's id comes first, then its type.
void DeleteMail(int mailId, int mailType);
void DeleteAllMail();

}  // namespace reef::NetSender
