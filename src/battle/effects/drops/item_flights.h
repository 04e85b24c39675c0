#pragma once

#include "engine/scene/component.h"

namespace reef {

class Animator;
class Image;
class Text;

/// An icon that shows where the fish was and then flies to `ptTo`.
class IconFlight : public Component {
public:
    static void Describe(Members<IconFlight>& m);

    Ref<Image> renderer;
    Vec2 ptFrom{0}, ptTo{0};
    int seatId = 0, itemId = 0;
    int64_t itemCount = 0;

protected:
    void Fly(std::string_view icon);
};

/// A bag item, with its count.
class GameEffectItemFly final : public IconFlight {
public:
    static void Describe(Members<GameEffectItemFly>& m);

    Ref<Text> text;

private:
    void OnStart() override;
};

class GameEffectCrystalFly final : public IconFlight {
    void OnStart() override;
};

/// Up to ten diamonds or pearls that burst out and then fly off one by one.
class GameEffectDiamondFly final : public Component {
public:
    static void Describe(Members<GameEffectDiamondFly>& m);

    /// The holders, which the animator moves, and the icon in each.
    std::vector<ObjectRef> diamondGo, diamondChild;
    Ref<Animator> animator;
    ObjectRef root;
    bool isPearlSource = false, forceNoRotate = false;

    Vec2 ptFrom{0}, ptTo{0};
    int seatId = 0, evtId = 0;
    int64_t count = 0;
    /// Called when all of `count` would have arrived.
    Callback<void()> finishAction;

private:
    void OnStart() override;
    bool Spins() const;
};

/// Lasers that float out of a fish and fly to the seat, where a wheel shows their kind.
class GameEffectDropLaser final : public Component {
public:
    static void Describe(Members<GameEffectDropLaser>& m);

    void Play(int seatId, int itemId, int count, Vec2 fishPos, bool isAddProperty);

    ObjectRef wheel, item;
    Ref<Animator> animator;
    Ref<Image> icon;
};

}  // namespace reef
