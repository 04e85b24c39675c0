/*
 * Writes chip counts in short form, in units of 10,000 or 100,000,000, and rolls a label from one
 * count to another. A Roll holds the number format and the way the roll ends. RollCounter works
 * out every text and its time in advance, then hands them to a GActionRoll, which only picks the
 * text that is due.
 */
#include "activities/board/ballinko_numbers.h"

#include <cmath>

#include "config/texts.h"
#include "core/actions/action.h"
#include "core/audio/audio.h"
#include "core/utils/number_format.h"
#include "engine/text/strings.h"
#include "engine/widgets/text.h"

namespace reef::BallinkoNumbers {
namespace {

constexpr int64_t kWan = 10'000, kMillion = 1'000'000, kYi = 100'000'000;
constexpr float kRollInterval = 0.06666667f;

/// The quotient, in single precision as the labels have always been written.
float Quotient(int64_t n, int64_t unit) { return static_cast<float>(n) / static_cast<float>(unit); }

std::string DropZeros(std::string number) {
    // Without a point the zeros belong to the number: "100" stays, while "12.50" becomes "12.5"
    // and "300.00" becomes "300".
    if (number.find('.') == std::string::npos) return number;
    while (number.back() == '0') number.pop_back();
    if (number.back() == '.') number.pop_back();
    return number;
}

std::string Unit(int64_t n) { return Config::Str(n < kYi ? "万" : "亿"); }
// Must switch at the same count as Unit, or the number and its unit would disagree.
int64_t UnitOf(int64_t n) { return n < kYi ? kWan : kYi; }

// Gives the steps as many decimals as the final text has, so the label keeps its form while it
// counts. If `to` is 1,234,500, which ends as 123.45, then 1,200,000 is written as 120.00.
std::string ProValue(int64_t value, int64_t to) {
    const std::string last = AbbrWan(to);
    const size_t point = last.find('.');
    if (point == std::string::npos) return AbbrWanInt(value);
    size_t decimals = 0;
    while (point + 1 + decimals < last.size() && std::isdigit(static_cast<unsigned char>(last[point + 1 + decimals])))
        ++decimals;
    return AbbrWanStatic(value, static_cast<int>(decimals));
}

std::string PlainValue(int64_t value, int64_t) { return Utils::AbbrWan(value); }

}  // namespace

const Roll kProRoll{true, true, &ProValue};
const Roll kPlainRoll{false, false, &PlainValue};

std::string AbbrWan(int64_t n) {
    // Counts below a million are written in full: 999,999 stays as it is, and 1,234,500 becomes
    // 123.45 with its unit.
    if (n < kMillion) return std::to_string(n);
    return DropZeros(fmt::format("{:.2f}", Quotient(n, UnitOf(n)))) + Unit(n);
}

std::string AbbrWanInt(int64_t n) {
    if (n < kMillion) return std::to_string(n);
    if (n >= kYi) return AbbrWan(n);
    // Cuts instead of rounding: 1,239,999 gives 123.
    return fmt::format("{:.0f}", std::trunc(Quotient(n, kWan))) + Unit(n);
}

std::string AbbrWanStatic(int64_t n, int decimals) {
    if (n < kMillion) return std::to_string(n);
    // Any number of decimals other than 2 is treated as 1. Zeros are kept here, unlike in AbbrWan.
    return fmt::format("{:.{}f}", Quotient(n, UnitOf(n)), decimals == 2 ? 2 : 1) + Unit(n);
}

std::string AbbrWanADDN(int64_t n) {
    if (n < kWan) return std::to_string(n);
    // Rounds down to two decimals, so 12,399 gives 1.23 and the label does not promise more than
    // there is.
    const float cut = std::floor(Quotient(n, kWan) * 100) / 100;
    // A "|" in the localized text marks a line break.
    return Strings::Replace(Config::StrFormat("string_XXXwan", DropZeros(fmt::format("{:.2f}", cut))), "|", "\n");
}

std::string PlainAbbrWan(int64_t n) {
    if (n < kWan) return std::to_string(n);
    // Prints as many digits as the value needs: 12,345 gives 1.2345.
    return Strings::Replace(Config::StrFormat("string_XXXwan", fmt::format("{}", Quotient(n, kWan))), "|", "\n");
}

namespace {

/// Shows the values of a roll at their times, but never more than one a frame before the last, so that a slow frame
/// does not skip the first steps of the count; the last value shows on time.
class GActionRoll final : public GActionInterval {
public:
    struct Value {
        float at;
        std::string text;
    };

    // The time of the last value is the duration. It is read before `values` is moved into the
    // member, because a base is initialized before the members.
    GActionRoll(Ref<Text> text, std::vector<Value> values)
        : GActionInterval(values.empty() ? 0 : values.back().at), text(std::move(text)), values(std::move(values)) {}

    void StartWithTarget(ObjectRef object) override {
        GActionInterval::StartWithTarget(object);
        // Lets the same action run again from its first value.
        next = 0;
    }

    void Update(float t) override {
        if (values.empty()) return;
        // `t` is the progress from 0 to 1. At the end the roll jumps to the last value, whatever
        // is still waiting. Before that the last value is held back, and another shows only when
        // its time has come, one for each call.
        if (t >= 1)
            next = values.size() - 1;
        else if (next >= values.size() - 1 || values[next].at > t * duration)
            return;
        if (text) text->SetText(values[next].text);
        ++next;
    }

private:
    Ref<Text> text;
    std::vector<Value> values;
    size_t next = 0;
};

}  // namespace

void RollCounter(const Roll& style, float delay, const Ref<Text>& text, int64_t from, int64_t to, int times) {
    // Also keeps the division below from dividing by zero.
    if (!text || times < 1) return;
    // Whole division loses the remainder: 0 to 100 in three steps gives 33 and 66. The last value
    // is therefore `to` itself and not a multiple of the step.
    const int64_t step = (to - from) / times;
    std::vector<GActionRoll::Value> values;
    float at = 0;
    for (int i = 1; i <= times; ++i) {
        const bool last = i == times;
        // With finalAtOnce the last value falls due together with the one before it: 20 values
        // then take 19 intervals, about 1.27 seconds.
        if (!(last && style.finalAtOnce)) at += kRollInterval;
        values.push_back({at, last && style.finalAtOnce ? AbbrWan(to) : style.format(last ? to : from + i * step, to)});
    }
    // Ends a roll still running on this label, so that two rolls do not write to it in turn.
    if (style.stopRunning) StopAllActions(text->Object());
    // The sound waits for the delay as well, so it starts with the count.
    RunAction(text->Object(), GAction::Sequence(GAction::DelayTime(delay), GAction::CallFunc(GAction::CallBack([] {
                                                    Audio::PlayEffect("activity_ballinkoheat_coin_countdown");
                                                })),
                                                std::make_shared<GActionRoll>(text, std::move(values))));
}

}  // namespace reef::BallinkoNumbers
