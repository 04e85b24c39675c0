// The components that bullet and net templates carry.

#include "battle/engine/bullets/bullet_node.h"
#include "battle/engine/fish/fish_node.h"
#include "battle/engine/position.h"
#include "battle/engine/wing_effects.h"
#include "battle/protocol/game.h"
#include "battle/protocol/players.h"
#include "config/cannons.h"
#include "config/weapons.h"
#include "core/assets/asset.h"
#include "engine/base/random.h"

namespace reef {
namespace {

/// A plain shot, which opens into a net.
class BulletNodeNormal final : public BulletNode {
    void Step(float alpha) override {
        if (fishNode) {
            dstPoint = fishNode->GetAnchor();
            Rotate(dstPoint - srcPoint);
        }
        Object().SetLocalPosition(Lerp(srcPoint, dstPoint, alpha));
    }

    // The net is that of the seat's present cannon, whichever fired the shot.
    void DieEffect() override {
        const Shared<PlayerInfo> player = Game::players ? Game::players->Get(seatId) : nullptr;
        if (!player) return;
        const auto cannon = Config::GetCannon(player->cannonId);
        const bool isBeam = player->isFury && cannon && cannon->isLaserFury == 1;
        const std::string name =
            isBeam ? "net_empty" : fmt::format("net_{}{}", player->cannonId, player->isFury ? "_fury" : "");
        ObjectRef net = Asset::LoadPrefab(Object().Parent(), "cannon", name, false);
        if (!net) net = Asset::LoadPrefab(Object().Parent(), "cannon", "net_fury");
        if (net) net->SetLocalPosition(Object().LocalPosition());
    }
};

/// A picture 640 units long that is stretched from the muzzle to the locked fish for the time between two shots.
class TetherBullet : public BulletNode {
protected:
    struct Look {
        const char* net;
        float extraLength;  ///< UI units
        float gap;          ///< view units between the muzzle and its start
    };

    explicit TetherBullet(Look look) : look(look) {}

    /// False without a fish.
    bool LinkFish() {
        constexpr float kPictureLength = 640;
        if (!fishNode) return false;
        dstPoint = fishNode->GetAnchor();
        const Vec2 muzzle = Position::GetFirePositionUI(seatId), reach = Position::View2UI(dstPoint) - muzzle;
        // The picture points at the fish wherever it swims; the hit tells the heading at which it was fired.
        TurnPicture(reach);
        Object().SetLocalScale({1, (glm::length(reach) + look.extraLength) / kPictureLength, 1});
        Object().SetLocalPosition(Position::UI2View(muzzle) + Normalized(reach) * look.gap);
        if (net) net->SetLocalPosition(dstPoint);
        return true;
    }

private:
    void InitTransform(int weaponId, Vec2 aim) override {
        BulletNode::InitTransform(weaponId, aim);
        const auto weapon = Config::GetWeapon(weaponId);
        time = IsWingSpeedUp() || !weapon ? kWingFireMs : static_cast<int64_t>(weapon->cooldown * 1000);
        if (fishNode) net = Asset::LoadPrefab(Object().Parent(), "ui_fire", look.net);
        LinkFish();
    }

    int64_t MillisecondsToFish() const override { return time; }

    Look look;
    ObjectRef net;
    int64_t time = 0;
};

/// Lightning, which strikes at once when its fish goes.
class BulletNodeLink final : public TetherBullet {
public:
    BulletNodeLink() : TetherBullet({"net_108_fury", -100, 1}) {}

private:
    void Step(float alpha) override {
        if (!LinkFish()) Object().SetLocalPosition(Lerp(srcPoint, dstPoint, alpha));
    }

    void MoveFreely() override {
        ReportHit();
        fishNode = nullptr;
    }
};

/// A chain, which holds on to its fish to the end.
class BulletNode109 final : public TetherBullet {
public:
    BulletNode109() : TetherBullet({"net_109_fury", 20, 0}) {}

private:
    void Step(float alpha) override {
        if (LinkFish()) return;
        // With nothing left to hold, it flies on as a short piece until it hits something.
        constexpr float kLooseLength = 0.15f;
        Object().SetLocalScale({1, kLooseLength, 1});
        Object().SetLocalPosition(Lerp(srcPoint, dstPoint, alpha));
    }

    void MoveFreely() override {}

    // It lingers so that the next chain is there before it goes.
    void Die(bool) override {
        enableCollide = false;
        SetEnabled(false);
        Destroy(Object(), 0.02f);
    }
};

class BulletNet final : public Component {
    void OnStart() override { Destroy(Object(), 2); }
};

class BulletRandomRotate final : public Component {
    void OnStart() override { Object().SetLocalAngle(static_cast<float>(Random::Range(0, 360))); }
};

}  // namespace

REEF_COMPONENT(BulletNodeNormal);
REEF_COMPONENT(BulletNodeLink);
REEF_COMPONENT(BulletNode109);
REEF_COMPONENT(BulletNet);
REEF_COMPONENT(BulletRandomRotate);

}  // namespace reef
