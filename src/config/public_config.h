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

/// The cannon that the festival check-in asks for, the days of the festival check-in, and the reward of a day counted
/// from 1 (nothing outside them).
int FestivalCheckInWeapon();
int FestivalCheckInDays();
OrderedMap<int, int> FestivalCheckInReward(int day);

}  // namespace reef::Config
