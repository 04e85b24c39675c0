#pragma once

#include <deque>
#include <string>

#include "engine/scene/component.h"

namespace reef {

/// Announces a wing's skill at work with a banner over the own seat. Banners wait their turn: one comes up every
/// 1.25 s of frames in which banners wait, and each stays 3 s.
class WingTip final : public Component {
public:
    enum class Types { speedUp, proLong, autoLock, furyUp };

    static void Describe(Members<WingTip>& m);

    /// The one that started last: the battle's.
    static Ref<WingTip> Inst() { return inst; }

    /// Of the atlas "atlas_fish"; empty for a kind that is none of them.
    static std::string SpriteOf(int kind);

    void Show(Types kind) { Show(SpriteOf(static_cast<int>(kind))); }
    /// Any banner of the atlas "atlas_fish".
    void Show(const std::string& spriteName);

    /// Waiting, the whole run long, in every battle.
    static size_t Waiting() { return queue.size(); }

private:
    static constexpr float kCoolSeconds = 1.25f, kShownSeconds = 3;

    void OnStart() override { inst = this; }
    void Update() override;

    static inline Ref<WingTip> inst;
    static inline std::deque<ObjectRef> queue;

    bool coolingDown = false;
    float timer = 0;
};

REEF_ENUM(WingTip::Types, "speedUp", "proLong", "autoLock", "furyUp");

}  // namespace reef
