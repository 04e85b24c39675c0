/*
 * Fills the VIP strip from the player's current level and points in one call; from level 9 upwards
 * it swaps the strip for the top level's line and leaves the other texts as they were.
 */
#include "store/shop/vip_bar.h"

#include <string>

#include <fmt/core.h>

#include "config/texts.h"
#include "player/me.h"

namespace reef {
namespace {

constexpr int kTopVipLevel = 9;
constexpr int kVipExpPerYuan = 10;
const Vec2 kMissingPlace{-266.7f, -205.8f}, kNextPlace{-96.1f, -206.9f};

}  // namespace

void VipBar::Show() const {
    const bool atTop = Me::vipLevel >= kTopVipLevel;
    top->SetActive(atTop);
    info->SetActive(!atTop);
    if (atTop) return;
    current->SetText(Config::StrFormat("string_vipX", Me::vipLevel));
    next->SetText(Config::StrFormat("string_vipX", Me::vipLevel + 1));
    nextAgain->SetText(Config::StrFormat("string_vipX", Me::vipLevel + 1));
    // Points become whole yuan, rounded down: 255 of 1000 points reads 25/100, and the 745 still
    // missing read 74 below.
    progress->SetText(fmt::format("{}/{}", Me::vipExp / kVipExpPerYuan, Me::vipExpNext / kVipExpPerYuan));
    // A level without a next threshold would divide by nothing: its bar is full.
    slider->SetFillAmount(Me::vipExpNext > 0 ? static_cast<float>(Me::vipExp) / Me::vipExpNext : 1.f);
    missing->SetText(std::to_string((Me::vipExpNext - Me::vipExp) / kVipExpPerYuan));
    missing->Object().SetLocalPosition(kMissingPlace);
    nextAgain->Object().SetLocalPosition(kNextPlace);
}

}  // namespace reef
