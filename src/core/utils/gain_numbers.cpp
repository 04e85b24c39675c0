#include "core/utils/gain_numbers.h"

#include "battle/protocol/game.h"
#include "core/actions/action.h"
#include "core/utils/number_format.h"
#include "engine/widgets/text.h"

namespace reef::Utils {
namespace {

constexpr float kRollStepSeconds = 1.f / 30;

/// A variant's suffix is looked for at the end of the name, where it is put, so a base name that merely holds the
/// letters keeps them.
std::string Without(std::string_view name, std::string_view suffix) {
    return std::string(name.substr(0, name.size() - (name.ends_with(suffix) ? suffix.size() : 0)));
}

/// `otherSuffix` marks a variant whose base font's red one is wanted.
void ColourByGain(Text& text, int64_t gain, std::string_view redSuffix, std::string_view otherSuffix) {
    if (!text.GetFont()) return;
    const std::string& name = text.GetFont()->Name();
    const bool large = gain >= Game::chipMultipleColorLimit;
    if (large == name.ends_with(redSuffix)) return;
    const std::string wanted = large ? Without(name, otherSuffix).append(redSuffix) : Without(name, redSuffix);
    if (const FontPtr font = Font::Find(wanted)) text.SetFont(font);
}

}  // namespace

void SetCommonGainNumberFnt(Ref<Text> text, int64_t n) { ColourByGain(*text, n, "_to_red", "_to_orange"); }
void SetCommonGainNumberFnt(Ref<WorldText> textMesh, int64_t n) { ColourByGain(*textMesh, n, "_to_red_3d", ""); }

void RollNumber(float delay, Ref<Text> fnt, int64_t from, int64_t dest, uint32_t times) {
    if (times == 0) times = 1;
    const int64_t step = (dest - from) / times;
    const auto showNext = [=, shown = uint32_t{0}]() mutable {
        fnt->SetText(GetGainNumberString(++shown < times ? from + step * shown : dest));
    };
    const ActionPtr tick = GAction::Sequence(GAction::DelayTime(kRollStepSeconds), GAction::CallFunc(&*fnt, showNext));
    RunAction(fnt->Object(), GAction::Sequence(GAction::DelayTime(delay), GAction::Repeat(tick, times)));
}

}  // namespace reef::Utils
