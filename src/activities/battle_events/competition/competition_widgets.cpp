// The pieces that the competition's screens are made of: an animation by index, reward icons with their tip, the count
// of props just won and the box-reward screen.

#include "activities/battle_events/competition/competition.h"
#include "battle/engine/position.h"
#include "battle/protocol/game.h"
#include "core/actions/action.h"
#include "core/events/event_center.h"
#include "core/global.h"
#include "engine/anim/animator.h"
#include "engine/base/expose.h"
#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/input.h"
#include "engine/widgets/image.h"
#include "engine/widgets/pointer.h"
#include "engine/widgets/text.h"

namespace reef {

bool InfoTipCovers(Vec2 tipPoint, bool small, Vec2 press) {
    const Vec2 size = small ? Vec2(120, 85) : Vec2(320, 101 - 20);
    const float lift = small ? 0 : 10;
    const Vec2 from{tipPoint.x - size.x / 2, tipPoint.y + lift};
    return press.x >= from.x && press.x <= from.x + size.x && press.y >= from.y && press.y <= from.y + size.y;
}

/// Plays one of its object's clips when the module asks for it by index.
class competitionAnimation final : public Component {
    using Self = competitionAnimation;

public:
    static void Describe(Members<Self>& m) { REEF_FIELDS(Self, ani, names, playAnimMsg); }

private:
    void OnStart() override {
        ani = GetComponent<Animator>();
        if (!ani) return;
        names = ani->ClipNames();
        event = playAnimMsg;
        EventCenter::Listen(event, this, &Self::OnPlay);
    }

    void OnDestroy() override {
        if (!event.empty()) EventCenter::Ignore(event, this, &Self::OnPlay);
    }

    void OnPlay(const Args& args) {
        int index = 0;
        try {
            index = args.Int(0);
        } catch (const std::exception& error) {
            return Log::Error("{}", error.what());
        }
        if (index < 0 || index >= std::ssize(names)) {
            return Log::Error("play animation overflow cache  id = {0}, cacheCnt = {1}", index, names.size());
        }
        if (ani) ani->Play(names[static_cast<size_t>(index)]);
    }

    Ref<Animator> ani;
    std::vector<std::string> names;
    std::string playAnimMsg = "play_com_ani_with_index";
    std::string event;  // the name listened to, which the field may no longer hold
};

/// A prize of the competition that explains itself when pressed.
class competitionCustomReward final : public Component, public PointerDownHandler {
    using Self = competitionCustomReward;

public:
    static void Describe(Members<Self>& m) {
        REEF_FIELDS(Self, id);
        m.Property("Id", &Self::GetId, &Self::SetId);
    }

private:
    int GetId() const { return id; }
    void SetId(int value) { id = value; }

    void OnPointerDown(const PointerEvent&) override {
        EventCenter::Trigger("show_custom_reward_info", {Object().Position(), id});
    }

    int id = 0;
};

/// "+N" over the competition's counter, which goes when its animation is over.
class competitionDropCntHint final : public Component {
    using Self = competitionDropCntHint;

public:
    static void Describe(Members<Self>& m) {
        REEF_FIELDS(Self, numAnimator, cntObj, propCnt, shakeAnimName);
        m.Method("updateCnt", &Self::updateCnt);
        m.Method("onAnimPlayOver", &Self::onAnimPlayOver);
    }

private:
    void updateCnt(int count) {
        if (!numAnimator && cntObj) numAnimator = cntObj->GetComponent<Animator>();
        if (cntObj) cntObj->SetText(fmt::format("{0}", count));
        if (numAnimator) numAnimator->Play("pearl_add_num");
    }

    void onAnimPlayOver() { Destroy(Object()); }

    Ref<Animator> numAnimator;
    Ref<Text> cntObj;
    int propCnt = 0;
    std::string shakeAnimName = "competition_add_prop_hint";
};

/// The prizes of an opened box, which fly to the own cannon as the screen closes at a table.
class competitionGetBoxRewards final : public Component {
    using Self = competitionGetBoxRewards;

public:
    static void Describe(Members<Self>& m) {
        REEF_FIELDS(Self, gifts, recoveryTime);
        m.Method("CloseWnd", &Self::CloseWnd);
    }

private:
    void CloseWnd() {
        constexpr float kLandedScale = 0.2f;
        if (Global::currentScene == "lobby") return Destroy(Object());
        if (Global::currentScene != "game") return;
        Destroy(Object(), recoveryTime);
        const Ref<Canvas> canvas = Canvas::Above(Object());
        if (!canvas) return;
        const SceneObject& screen = canvas->Root().Object();
        const Vec2 cannon = Position::GetCannonPositionUI(Position::GetRelativeSeat(Game::seatId));
        for (const ObjectRef& gift : gifts) {
            if (!gift) continue;
            const Vec3 goal = gift->Parent()->ToLocal(screen.ToWorld(Vec3(cannon, 0)));
            RunAction(gift, GAction::Spawn(GAction::MoveTo(recoveryTime, goal)->Ease(EaseType::QuadOut),
                                           GAction::ScaleTo(recoveryTime, kLandedScale, kLandedScale, 1)));
        }
    }

    std::vector<ObjectRef> gifts;
    float recoveryTime = 0.7f;
};

/// A prize's explanation, which goes at a press outside it until the module shows it again.
class customeRewardInfoTip final : public Component {
    using Self = customeRewardInfoTip;

public:
    static void Describe(Members<Self>& m) { REEF_FIELDS(Self, bg, autoHide, bg1, bg2); }

private:
    void Update() override {
        if (autoHide || !bg) return;
        if (!bg->Object().ActiveSelf()) return bg->Object().SetActive(true);
        if (!Input::PointerWentDown()) return;
        const Camera* camera = Camera::Main();
        if (!camera) return;
        const Vec2 point = camera->WorldToScreen(Object().Position());
        const bool small = bg2 && bg2->Object().ActiveSelf();
        if (InfoTipCovers(point, small, Input::PointerPosition())) return;
        autoHide = true;
        bg->Object().SetActive(false);
    }

    Ref<Image> bg, bg1, bg2;
    bool autoHide = false;
};

REEF_COMPONENT(competitionAnimation);
REEF_COMPONENT(competitionCustomReward);
REEF_COMPONENT(competitionDropCntHint);
REEF_COMPONENT(competitionGetBoxRewards);
REEF_COMPONENT(customeRewardInfoTip);

}  // namespace reef
