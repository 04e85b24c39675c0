// Pearls and competition items on their way from a caught fish to their event's button. Points are UI units.

#include <cmath>

#include "battle/engine/position.h"
#include "config/items.h"
#include "core/actions/action.h"
#include "core/assets/asset.h"
#include "core/events/contest_events.h"
#include "core/events/event_center.h"
#include "engine/base/random.h"
#include "engine/base/signal.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace reef {
namespace {

using A = GAction;

/// A far flight takes only a little longer than a near one.
float FlightSeconds(Vec2 from, Vec2 to, float pace) { return std::log10(glm::distance(from, to) + 1) / pace; }

// Offers two ways to the target: OnStart flies the object from `ptFrom` to `ptTo` and then emits
// `actionFinish`, while DropCrystal, reached by its registered name, takes its points as
// arguments.
class PearlFlyEffect final : public Component {
public:
    static void Describe(Members<PearlFlyEffect>& m) {
        REEF_FIELDS(PearlFlyEffect, ptFrom, ptTo, seatId, showNum, showAddNumText, actionFinish);
        m.Method("DropCrystal", &PearlFlyEffect::DropCrystal);
    }

private:
    void OnStart() override {
        constexpr float kRest = 2, kPace = 3.5f;
        // With the pace 3.5, a distance of 99 units takes log10(100) / 3.5, about 0.57 seconds,
        // and 999 units about 0.86. The added 1 gives 0 seconds when both points coincide.
        const float seconds = FlightSeconds(ptFrom, ptTo, kPace);
        Object().SetLocalPosition(ptFrom);
        RunAction(Object(),
                  A::Sequence(A::DelayTime(kRest),
                              A::Spawn(A::MoveTo(seconds, ptTo)->Ease(EaseType::QuadIn), A::ScaleTo(seconds, 0.5f)),
                              A::CallFunc(this, [this] { actionFinish.Emit(); }), A::RemoveSelf()));
    }

    /// Scatters, lies for a while and is collected. These points count from the screen's bottom left.
    void DropCrystal(Vec2 fromPos, Vec2 desPos) {
        constexpr float kMargin = 150, kTopMargin = 100, kThrow = 100, kRest = 2.5f;
        constexpr Vec2 kBounce{40, 20};
        // Keeps a point 150 units from the left, right and bottom edges and 100 from the top, so
        // that a crystal thrown near the border still comes to rest inside.
        const auto bounded = [](Vec2 point) {
            return glm::min(glm::max(point, kMargin),
                            Vec2(Position::uiWidth - kMargin, Position::uiHeight - kTopMargin));
        };
        // The throw goes to either side but not downwards, since y is drawn from 0 to 1. The same
        // `way` serves the bounce, so the crystal skids on in its direction by up to 40 by 20
        // units.
        const Vec2 way{Random::Range(-1.f, 1.f), Random::Value()};
        const Vec2 landing = fromPos + kThrow * way;
        const ActionPtr pop = A::Sequence(A::ScaleTo(0.1f, 0.6f), A::ScaleTo(0.12f, 1.2f), A::ScaleTo(0.1f, 1));
        const ActionPtr collect =
            A::Spawn(A::ScaleTo(0.3f, 0.5f), A::Sequence(A::MoveTo(0.3f, desPos), A::RemoveSelf()));
        const ActionPtr travel =
            A::Sequence(A::MoveTo(0.25f, bounded(landing)), A::MoveTo(0.1f, bounded(landing + kBounce * way)),
                        A::DelayTime(kRest), collect);
        RunAction(Object(), A::Sequence(A::DelayTime(0.5f), A::Show(), A::Spawn(pop, travel)));
    }

    Vec2 ptFrom{0}, ptTo{0};
    int seatId = 0, showNum = 0;
    Ref<Text> showAddNumText;
    // Emitted on arrival, before the object removes itself; DropCrystal doesn't emit it.
    Signal<> actionFinish;
};

/// What the two flights of a competition's items share.
class CompetitionFlight : public Component {
public:
    static void Describe(Members<CompetitionFlight>& m) {
        REEF_FIELDS(CompetitionFlight, dropCnt, ptFrom, ptTo, itemId, root);
    }

protected:
    void ShowItemOn(Ref<Image> image) const {
        constexpr int kItemOfTheTemplate = 3301;
        // A negative id, the template's own item or an id without a configuration leaves the
        // sprite that the template came with.
        const auto item = itemId < 0 || itemId == kItemOfTheTemplate ? nullptr : Config::GetItem(itemId);
        if (item && image) image->SetSprite(Asset::LoadSprite("atlas_icon", item->bigIcon));
    }

    void Arrive() {
        Destroy(Object());
        // Listeners get the full `dropCnt`, however few icons were shown for it.
        EventCenter::Trigger(Events::COMPETITION_DROP_FLY_ON_POS, {dropCnt});
    }

    int dropCnt = 0, itemId = -1;
    Vec2 ptFrom{0}, ptTo{0};
    ObjectRef root;
};

/// A string of small icons, with a large one at its end. Each flies within its own parent.
class GameEffectCompetitionDropFly final : public CompetitionFlight {
    using Self = GameEffectCompetitionDropFly;

public:
    static void Describe(Members<Self>& m) {
        m.Base<CompetitionFlight>();
        REEF_FIELDS(Self, smallProp, mainProp);
    }

private:
    void OnStart() override {
        ShowItemOn(mainProp->GetComponent<Image>());
        for (const ObjectRef& prop : smallProp) ShowItemOn(prop->GetComponent<Image>());
        // The main icon stands for one item and the small ones for the rest, as far as the
        // template has them. With four small icons, a count of 3 launches 2, a count of 10
        // launches 4, and a count of 1 or less launches none.
        totalSmallPropCnt = std::min(static_cast<int>(smallProp.size()), std::max(dropCnt, 1) - 1);
        root->SetLocalPosition(ptFrom);
        mainProp->SetLocalScale({0, 0, 1});
        RunAction(mainProp,
                  A::Sequence(A::ScaleTo(0.1f, 1.3f), A::ScaleTo(0.1f, 1), A::CallFunc(this, &Self::LaunchNext)));
    }

    // Runs once for each small icon and once more for the main one. As all flights last a second,
    // the main icon starts and lands last, so its Arrive can remove the whole object without
    // cutting a small one short.
    void LaunchNext() {
        if (curStartIndex >= totalSmallPropCnt) {
            return CallAfter(0.03f, [this] { Launch(mainProp, 30, 0.4f, A::CallFunc(this, [this] { Arrive(); })); });
        }
        Launch(smallProp.at(curStartIndex++), 50, 0.6f, A::RemoveSelf());
        CallAfter(0.01f, &Self::LaunchNext);
    }

    void Launch(ObjectRef prop, float overshoot, float endScale, const ActionPtr& then) const {
        constexpr float kSeconds = 1, kBackswing = 50, kRise = 30;
        prop->SetActive(true);
        const Vec3 from = prop->LocalPosition();
        // The first control point pulls the path 50 units back to the left, the second lies beyond
        // the target's right and 30 above it, so the icon comes in from the upper right.
        const ActionPtr arc = A::BezierTo(kSeconds, from, {from.x - kBackswing, ptTo.y + kRise, 0},
                                          {ptTo.x + overshoot, ptTo.y + kRise, 0}, {ptTo, 0});
        RunAction(prop, A::Sequence(A::Spawn(arc, A::ScaleTo(kSeconds, endScale)), then));
    }

    std::vector<ObjectRef> smallProp;
    ObjectRef mainProp;
    int curStartIndex = 0, totalSmallPropCnt = 0;
};

/// A few icons that lie where the fish was and then leave one by one.
class GameEffectCompetitionDropFlyRevision final : public CompetitionFlight {
    using Self = GameEffectCompetitionDropFlyRevision;

public:
    static void Describe(Members<Self>& m) {
        m.Base<CompetitionFlight>();
        REEF_FIELDS(Self, allDropEffects, dropItemImgs);
        m.Method("RefreshUi", &Self::RefreshUi);
    }

private:
    void OnStart() override {
        constexpr int kMostIcons = 5;
        constexpr float kRest = 1.8f, kInterval = 0.15f, kPace = 5.5f;
        root->SetLocalPosition(ptFrom);
        showCnt = std::min({dropCnt, kMostIcons, static_cast<int>(allDropEffects.size())});
        if (showCnt <= 0) return Destroy(Object());  // with nothing to arrive, nothing else would remove it
        for (int i = 0; i < showCnt; ++i) {
            const ObjectRef icon = allDropEffects[i];
            icon->SetActive(true);
            // Icon 0 leaves after 1.8 seconds, icon 4 after 2.4. Each changes its parent just
            // before it moves, because `ptTo` counts from this object and not from the icon's
            // holder; keeping the world position avoids a jump.
            RunAction(icon, A::Sequence(A::DelayTime(kRest + kInterval * i),
                                        A::CallFunc(this, [this, icon] { icon->SetParent(Object(), Keep::World); }),
                                        A::MoveTo(FlightSeconds(ptFrom, ptTo, kPace), ptTo),
                                        A::CallFunc(this, &Self::CountArrival), A::RemoveSelf()));
        }
    }

    // Each icon that lands counts itself, and the last one reports for all.
    void CountArrival() {
        if (++flyOnPosCnt == showCnt) Arrive();
    }

    // Uses `itemId` as it stands at the call, so that has to be set first; OnStart doesn't call
    // this.
    void RefreshUi() {
        for (const Ref<Image>& image : dropItemImgs) ShowItemOn(image);
    }

    std::vector<ObjectRef> allDropEffects;
    std::vector<Ref<Image>> dropItemImgs;
    int showCnt = 0, flyOnPosCnt = 0;
};

/// Holds a template's objects for whoever loaded it.
class GameEffectObject final : public Component {
public:
    static void Describe(Members<GameEffectObject>& m) { REEF_FIELDS(GameEffectObject, gameObjects); }

private:
    std::vector<ObjectRef> gameObjects;
};

}  // namespace

REEF_COMPONENT(PearlFlyEffect);
REEF_COMPONENT(GameEffectCompetitionDropFly);
REEF_COMPONENT(GameEffectCompetitionDropFlyRevision);
REEF_COMPONENT(GameEffectObject);

}  // namespace reef
