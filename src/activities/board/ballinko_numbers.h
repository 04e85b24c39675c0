#pragma once

#include <cstdint>
#include <string>

#include "engine/base/ref.h"

namespace reef {

class Text;

/// The pinball's ways of writing chips: in ten-thousands ("万") from a million, in hundred-millions ("亿") beyond.
namespace BallinkoNumbers {

/// At most two decimals, trailing zeros dropped.
std::string AbbrWan(int64_t n);
/// No decimals in ten-thousands.
std::string AbbrWanInt(int64_t n);
/// Exactly two decimals when `decimals` is 2, else exactly one.
std::string AbbrWanStatic(int64_t n, int decimals);
/// For a bucket's label, from ten thousand: the text "string_XXXwan" filled with the ten-thousands cut to two
/// decimals, its "|" turned into line breaks.
std::string AbbrWanADDN(int64_t n);
/// The plain board's only format: from ten thousand, "string_XXXwan" filled with the exact ten-thousands.
std::string PlainAbbrWan(int64_t n);

/// How a counter rolls up, which the two boards do differently.
struct Roll {
    bool stopRunning = false;  ///< stop what the counter's object is doing first
    bool finalAtOnce = false;  ///< the last value follows the one before without a pause
    std::string (*format)(int64_t value, int64_t to) = nullptr;
};

/// The Pro board's: values in the format of the final one's decimals, and the final text as `AbbrWan` writes it.
extern const Roll kProRoll;
/// The plain board's: every value in the shared count format.
extern const Roll kPlainRoll;

/// Counts `text` up from `from` to `to` in `times` values, 1/15 s apart after `delay`, with the counting sound. The
/// step is rounded toward zero and the last value is `to` itself.
void RollCounter(const Roll& style, float delay, const Ref<Text>& text, int64_t from, int64_t to, int times);

}  // namespace BallinkoNumbers
}  // namespace reef
