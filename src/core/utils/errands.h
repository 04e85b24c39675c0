#pragma once

#include <string>
#include <string_view>

/// Small pieces of game flow that the screens of several features share.
namespace reef::Utils {

/// Sends one draw at most every two seconds.
void LuckyStrikeDraw(int type);
void ResetLuckyStrikeDraw();
void LuckyStrikeBox(int index);

void ThemeSetRemind(int rewardId, bool isOn);
void ThemeGet(int taskId);
void ThemeExchange(int rewardId);

/// Opens the conversation with customer service.
void GotoVIP();
/// Says so in a toast.
void CopyToClipboard(std::string_view text);

/// From now on, closing the activity centre, the shop or the achievements calls ToPrevUI.
void InitUIJump();
/// Remembers the bus event that reopens the screen that is being left.
void Register(std::string_view e);
/// Raises that event, once.
void ToPrevUI();

/// True the first time that a name is asked about on each local day.
bool GetWarcraftTipSign(std::string_view name);

/// Whether the newcomers' investment offer is running.
bool IsInvestNewUser();
/// Whether the scene before this one was the battle.
bool IsFromFishGame();
int GetFireGunLevel();

void SetPrefInt(std::string_view key, int value);
int GetPrefInt(std::string_view key, int defalutValue = 0);

}  // namespace reef::Utils
