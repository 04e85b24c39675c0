#pragma once

#include <string>
#include <vector>

namespace reef {
template <class T>
class Members;
}

/// The anniversary lottery, whose window is the hot-update module's.
namespace reef::ActivityLuckyStrike {

/// A prize, with its texts translated.
struct Item {
    std::string name, desc, title, icon;
    int count = 0;

    static void Describe(Members<Item>& m);
};

struct RankItem {
    int rank = 0;
    std::string head, name;
    int vip = 0, score = 0;
    std::string itemIcon;
    int itemCount = 0;

    static void Describe(Members<RankItem>& m);
};

inline std::string actDate;  ///< from when to when
inline bool canFreeDraw = false;
inline int waitSecond = 0;
inline std::vector<Item> items;
inline RankItem myrank;
inline std::vector<RankItem> ranks;

}  // namespace reef::ActivityLuckyStrike
