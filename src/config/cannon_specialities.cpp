#include <fmt/format.h>

#include "config/cannons.h"
#include "config/store.h"
#include "config/texts.h"
#include "engine/text/strings.h"

namespace reef::Config {
namespace {

constexpr std::string_view kHighlighted = "#fAE53B";
constexpr std::string_view kDimmed = "#849D9E";

using Tiers = std::vector<CannonSpecialityLevel>;

/// The position of the last tier that the level reaches, or -1.
int LastReached(const Tiers& tiers, int curLevel) {
    int index = static_cast<int>(tiers.size()) - 1;
    while (index >= 0 && curLevel < tiers[index].level) --index;
    return index;
}

std::string TierLine(const Tiers& tiers, int index, int curLevel) {
    const auto& [level, percent] = tiers[index];
    return fmt::format("{}{}{}% [{}{}] {}", index + 1, Str("string_ji:"), percent, level, Str("string_xingkejiesuo"),
                       curLevel >= level ? Str("string_yijiesuo") : "");
}

std::string Coloured(std::string_view colour, std::string_view text) {
    return fmt::format("<color={}>{}</color>", colour, text);
}

}  // namespace

std::string GetCannonSpecialityDesc(int specialityId, int curLevel) {
    const auto speciality = GetCannonSpeciality(specialityId);
    if (!speciality) return "";
    if (!speciality->levels) return speciality->desc;

    const Tiers& tiers = *speciality->levels;
    const int reached = LastReached(tiers, curLevel);
    std::vector<std::string> lines;
    for (int i = 0; i < std::ssize(tiers); ++i) {
        lines.push_back(Coloured(i == reached ? kHighlighted : kDimmed, TierLine(tiers, i, curLevel)));
    }
    return Strings::Join(lines, "\n");
}

int GetCannonSpecialityUnlockedDesc(int specialityId, int curLevel, std::string& text) {
    const auto speciality = GetCannonSpeciality(specialityId);
    if (!speciality || !speciality->levels) return 0;

    const Tiers& tiers = *speciality->levels;
    const int reached = LastReached(tiers, curLevel);
    if (reached < 0) return 0;
    text = Coloured(kHighlighted, speciality->desc + "\n" + TierLine(tiers, reached, curLevel));
    return tiers[reached].level;
}

std::string GetCannonUnlockedSpecialityDesc(int cannonId, int curLevel) {
    std::string best;
    int bestLevel = 0;
    for (const auto& group : inst.cannons.Field(cannonId, &Cannon::speciality)) {
        for (const int id : group) {
            std::string text;
            const int level = GetCannonSpecialityUnlockedDesc(id, curLevel, text);
            if (level <= bestLevel) continue;
            bestLevel = level;
            best = std::move(text);
        }
    }
    return best;
}

}  // namespace reef::Config
