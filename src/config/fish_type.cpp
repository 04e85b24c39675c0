/*
 * Sorts fish kinds into movement classes by which list of a text names them. Init loads the text
 * and hands it to Parse, which fills fishResIds; the queries read that vector through Listed. A
 * list's position in the text is its MoveType value, so the order of the lists and of the enum
 * must agree. Before the first Init or Parse the queries find no kind listed.
 */
#include "config/fish_type.h"

#include <set>
#include <vector>

#include "core/assets/asset.h"
#include "engine/base/error.h"
#include "engine/text/strings.h"

namespace reef::FishType {
namespace {

std::vector<std::set<int>> fishResIds;

// The size check covers a text with fewer than four lists: a class without a list has no kinds.
bool Listed(MoveType type, int fishResId) {
    return type < std::ssize(fishResIds) && fishResIds[type].contains(fishResId);
}

}  // namespace

void Init() {
    fishResIds.clear();
    const auto text = Asset::LoadText("fishes");
    if (!text) Fail("the text \"fishes\" cannot be loaded");
    Parse(*text);
}

void Parse(std::string_view text) {
    fishResIds.clear();
    for (const auto& group : Strings::Split(text, ']')) {
        // Skips the blank rest after the last bracket. An empty list still counts: "[1,2],[],[5]"
        // gives {1,2}, {} and {5}, so 5 stays in class 2, kNotTurnNotRotate.
        if (Strings::Trim(group).empty()) continue;
        std::set<int> kinds;
        for (const auto& part : Strings::Tokens(group, "\r\n[, ")) {
            if (!Strings::Trim(part).empty()) kinds.insert(Strings::ParseInt(part));
        }
        fishResIds.push_back(std::move(kinds));
    }
}

void Reload() { Init(); }

MoveType GetMoveType(int fishResId) {
    for (const MoveType type : {kNormal, kNotRotate, kNotTurnNotRotate}) {
        if (Listed(type, fishResId)) return type;
    }
    return kNotTurnAndRotate;
}

bool IsNormalFish(int fishResId) { return Listed(kNormal, fishResId); }

bool IsFishNotRotate(int fishResId) { return Listed(kNotRotate, fishResId); }

bool IsFishNotTurnNotRotate(int fishResId) { return Listed(kNotTurnNotRotate, fishResId); }

// True just for kinds in the fourth list, whereas GetMoveType also gives this class to kinds in no
// list.
bool IsFishNotTurnAndRotate(int fishResId) { return Listed(kNotTurnAndRotate, fishResId); }

}  // namespace reef::FishType
