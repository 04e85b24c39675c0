/*
 * Queues banners over the own seat and lets them out one by one. Show loads and places a banner
 * and leaves it hidden at the back; Update takes the front one when no pause is running, plays it
 * and schedules its removal. The queue is static, so banners in it outlast the component.
 */
#include "battle/hud/wings/wing_tip.h"

#include <array>

#include "battle/engine/position.h"
#include "battle/protocol/game.h"
#include "core/assets/asset.h"
#include "engine/anim/animator.h"
#include "engine/scene/time.h"
#include "engine/widgets/image.h"
#include "ui/windows/ui_popup.h"

namespace reef {
namespace {

constexpr float kAboveSeat = 150;
// Indexed by the value of Types, so both orders must agree: speedUp is 0 and takes
// "fish_txt_bullet".
constexpr std::array<const char*, 4> kSprites{"fish_txt_bullet", "fish_txt_skill", "fish_txt_locking", "fish_txt_rage"};

}  // namespace

REEF_COMPONENT(WingTip);

void WingTip::Describe(Members<WingTip>& m) {
    m.Base<Component>();
    m.Method(
        "Show", +[](WingTip& tip, Types kind) { tip.Show(kind); });
    m.Method(
        "ShowSprite", +[](WingTip& tip, const std::string& sprite) { tip.Show(sprite); });
}

std::string WingTip::SpriteOf(int kind) {
    return kind >= 0 && kind < static_cast<int>(kSprites.size()) ? kSprites[static_cast<size_t>(kind)] : "";
}

void WingTip::Show(const std::string& spriteName) {
    const ObjectRef banner = UIPopup::Load("ui_base", "wing_tip", false);
    if (!banner) return;
    if (const auto image = banner->GetComponentInChildren<Image>(true)) {
        image->SetSprite(Asset::LoadSprite("atlas_fish", spriteName));
        image->SetNativeSize();
    }
    banner->SetLocalPosition(Position::GetSeatPositionUI(Position::GetRelativeSeat(Game::seatId)) +
                             Vec2(0, kAboveSeat));
    banner->SetActive(false);
    queue.push_back(banner);
}

void WingTip::Update() {
    // This also halts the pause. After a lone banner the timer stands still, and one queued a
    // minute later still waits out the rest of the 1.25 s.
    if (queue.empty()) return;
    if (!coolingDown) {
        const ObjectRef banner = queue.front();
        queue.pop_front();
        // A scene change may have taken it already; its turn passes all the same.
        if (banner) {
            banner->SetActive(true);
            if (const auto animator = banner->GetComponent<Animator>()) animator->Play("show");
            Destroy(*banner, kShownSeconds);
        }
        coolingDown = true;
    }
    timer += Time::Delta();
    if (timer > kCoolSeconds) {
        coolingDown = false;
        timer = 0;
    }
}

REEF_EXPOSE(WingTip, s) {
    s.Property("Inst", &WingTip::Inst);
    using Type = WingTip::Types;
    static constexpr std::array kTypes{Type::speedUp, Type::proLong, Type::autoLock, Type::furyUp};
    // The same index picks value and name, so kTypes must follow the order of REEF_ENUM. It is
    // static because pointers to its elements are handed over.
    for (size_t i = 0; i < kTypes.size(); ++i) s.Variable(EnumNames(kTypes[i])[i], &kTypes[i]);
}

}  // namespace reef
