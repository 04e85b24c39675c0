#pragma once

#include <string>

#include "engine/base/ordered_map.h"

// The switches and values of the JSON table "cj_public". A value of the wrong kind fails when it is read.
namespace reef::Config {

bool IsUseFishMedal();
std::string RealNameAuthUrl();
int CloudId();
std::string BIReportUrl();
/// The recharge that a VIP level needs.
int vipRecharge(int vipLevel);

// Item id to count.
OrderedMap<int, int> WeekMemberReward();
OrderedMap<int, int> RealNameAuthReward();

}  // namespace reef::Config
