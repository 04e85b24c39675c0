#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace reef {

struct MsgGameData;
struct MsgSiginUpdate;
struct MsgSigninCheckin;
template <class T>
class Members;

/// One day's cell.
struct SignInItemDate {
    int itemId = 0;
    std::string icon;
    int count = 0;         ///< days, for a time-limited item
    int special = 0;       ///< above 0 on a purple day
    int double_value = 0;  ///< the VIP multiple; 0 is none
    bool received = false;
    float scale = 1;  ///< of the icon

    static void Describe(Members<SignInItemDate>& m);
};

/// The monthly sign-in.
namespace Sign {

inline int days = 0;  ///< signed this month
inline bool canSign = false;
inline std::vector<SignInItemDate> data;  ///< at most 30
inline bool festivalCheckIn = false;
inline bool showStartVideo = false;
inline std::string showVideoName;  ///< the preference that is not 0 once the video has been watched

void InitGameData(const MsgGameData& game);
void SetSignData(const MsgSiginUpdate& month);
/// Takes a successful sign-in and shows its rewards.
void SetChectInData(const MsgSigninCheckin& checkIn);

// For a currency's reward name or a server kind in decimal.
int GetItemId(std::string_view name);
/// Empty for a reward that the calendar has no picture of.
std::string GetIemIcon(std::string_view name);
float GetItemScale(std::string_view name);

/// Whether the item is counted in hours, as wings are.
inline bool IsTimeLimited(int itemId) { return itemId >= 3901 && itemId <= 3999; }

}  // namespace Sign
}  // namespace reef
