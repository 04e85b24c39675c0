/*
 * Rolls an amount on a text: the way between two values is cut into whole steps, and one delayed
 * text change for each is scheduled on the owner.
 */
#include "activities/chance/mini_game/number_roll.h"

#include <algorithm>

#include "core/utils/number_format.h"
#include "engine/widgets/text.h"

namespace reef::MiniGameRoll {

std::vector<int64_t> Steps(int64_t from, int64_t dest, int times) {
    const int count = std::max(times, 1);
    // Whole division drops the remainder, which the last step makes up: 0 to 100 in 3 gives 33, 66
    // and 100.
    const int64_t step = (dest - from) / count;
    std::vector<int64_t> values;
    for (int i = 1; i < count; ++i) values.push_back(from + step * i);
    values.push_back(dest);
    return values;
}

void Play(Component& owner, Ref<Text> text, float delay, int64_t from, int64_t dest, int times, float every,
          int minLength) {
    const std::vector<int64_t> values = Steps(from, dest, times);
    for (size_t i = 0; i < values.size(); ++i) {
        owner.CallAfter(delay + every * static_cast<float>(i),
                        [text, shown = Utils::MoneyFormat(values[i], minLength)] {
                            if (text) text->SetText(shown);
                        });
    }
}

}  // namespace reef::MiniGameRoll
