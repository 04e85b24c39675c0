/*
 * Draws the pinball's gauges and plays the animations of its launch slots and centre. A gauge is a
 * shared base class configured by a constant table, which maps a hit count to an offset of the
 * liquid's mask and says what happens at the maximum. Callers pass the count to `ShowPro`, which
 * takes the image's material anew, slides the mask from its present offset to the new one, then
 * sets the ticks. The base keeps only a reference to its table, so the tables must outlive the
 * gauges. The icon lookup for prizes is shared by the board and the panels.
 */
#include "activities/board/ballinko_parts.h"

#include "activities/board/ballinko.h"
#include "battle/effects/sorting/sorting_node.h"
#include "config/items.h"
#include "core/assets/asset.h"
#include "core/audio/audio.h"
#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace reef {
namespace {

constexpr std::string_view kAtlas = "atlas_ballinko_heat";
constexpr float kMaskRow = 0.25f;  // the mask's row never moves: only its offset along the tube
// Stands for a count that has no offset of its own, and is the starting value when the lowest
// offset is sought.
constexpr float kNoEnd = 1.0f;

using Kind = BallinkoGauge::Kind;
using enum Kind::LastStep;

// The index is the hit count: 0 hits put the mask at 2.0, 2 hits at -2.2, and the places after the
// fifth stay without an end. The maximum is a pointer because the model's value can change after
// these constants are built.
const Kind kBoardA{{2.0f, -0.57f, -2.2f, -3.6f, -5.8f}, EffectUntilFull, &Ballinko::ballAMaxHit, false};
const Kind kBoardB{{2.0f, -0.57f, -2.2f, -3.6f, -5.8f}, EffectUntilFull, &Ballinko::ballBMaxHit, true};
// Gauge C has an offset for 1 to 8 hits and none for 0, which is drawn at 1. It has no last step,
// so it needs no maximum.
const Kind kBoardC{{std::nullopt, 0.19f, -0.59f, -1.32f, -1.98f, -2.76f, -3.59f, -4.34f, -10.0f}, None, nullptr, false};
const Kind kPanelA{{std::nullopt, -0.45f, -2.0f, -3.6f, -5.8f}, HideTicksWhenFull, &Ballinko::ballAMaxHit, false};
const Kind kPanelB{{std::nullopt, -0.5f, -2.0f, -3.63f, -5.0f}, HideTicksWhenFull, &Ballinko::ballBMaxHit, true};
const Kind kPanelC{{std::nullopt, 0.19f, -0.59f, -1.32f, -1.98f, -2.76f, -3.59f, -4.34f, -4.94f}, None, nullptr, false};

/// The offsets at which the tube is empty and full: the shader draws the liquid's level between them.
Vec4 MaskRange(const Kind& kind) {
    // Offsets fall as hits rise, so the smallest one is the full tube. `kBoardA` yields 2 and
    // -5.8; `kPanelA`, whose first end is missing, yields 1 and -5.8.
    float full = kNoEnd;
    for (const auto& end : kind.ends) full = end ? std::min(full, *end) : full;
    return {kind.ends[0].value_or(kNoEnd), full, 0, 0};
}

}  // namespace

void BallinkoGauge::Describe(Members<BallinkoGauge>& m) {
    REEF_FIELDS(BallinkoGauge, mesh, proTips, eff);
    m.Method("ShowPro", &BallinkoGauge::ShowPro);
    m.Method("GetEndValue", &BallinkoGauge::GetEndValue);
}

void BallinkoGauge::OnStart() {
    // The check keeps a tick that already has a sorting node from getting a second one.
    for (const Ref<Image>& tick : proTips) {
        if (tick && !tick->GetComponent<SortingNode>()) tick->Object().AddComponent<SortingNode>();
    }
    // Only the B kinds ask for this; the others get their material at the first `ShowPro`.
    if (kind.materialAtStart) TakeMaterial();
}

// Runs again at every `ShowPro`, so the range and the sprite's rectangle follow an image whose
// sprite has changed. Without an image the material is null and the gauge draws no liquid, though
// its ticks still work.
void BallinkoGauge::TakeMaterial() {
    material = mesh ? &mesh->OwnMaterial() : nullptr;
    if (!material) return;
    material->SetVector("_MaskRange", MaskRange(kind));
    const SpritePtr& sprite = mesh->GetSprite();
    // The sprite's place in its atlas as corner and size; without a sprite the whole texture
    // counts.
    material->SetVector("_SpriteRect", sprite ? Vec4(sprite->uv.min, sprite->uv.Size()) : Vec4(0, 0, 1, 1));
}

// A negative count, one past the table and one without an end all give 1, so no count reads
// outside the array.
float BallinkoGauge::GetEndValue(int count) const {
    if (count < 0 || count >= std::ssize(kind.ends)) return kNoEnd;
    return kind.ends[count].value_or(kNoEnd);
}

void BallinkoGauge::ShowPro(int count, float duration) {
    TakeMaterial();
    if (material) {
        // Starting from the offset now in the material lets a new hit continue from where the
        // liquid stands, even in the middle of a move. A material without the property starts from
        // the offset of 0 hits.
        const Vec4 from =
            material->Has("_Mask_ST") ? material->GetVector("_Mask_ST") : Vec4(1, 1, GetEndValue(0), kMaskRow);
        const Vec4 to(from.x, from.y, GetEndValue(count), kMaskRow);
        // The earlier move must end first, or two tweens would write the same property in turn.
        Tweens::Kill(Object());
        // The tween runs a fraction from 0 to 1 and the vector is mixed from it: on the way from
        // 2.0 to -0.57 the offset at one half is 0.715.
        Tweens::Number(Object(), 0, 1, duration, {this, [this, from, to](float t) {
                                                      if (material)
                                                          material->SetVector("_Mask_ST", glm::mix(from, to, t));
                                                  }});
    }
    // Ticks below the count turn white: 2 hits light ticks 0 and 1.
    for (int i = 0; i < std::ssize(proTips); ++i) {
        if (!proTips[i]) continue;
        proTips[i]->SetSprite(
            Asset::LoadSprite(kAtlas, i < count ? "ballinko_heat_column_white" : "ballinko_heat_column"));
    }
    // Kinds without a maximum get 0 and so count as full, which has no effect because their last
    // step is `None`.
    const int most = kind.maxHits ? *kind.maxHits : 0;
    const bool full = count >= most;
    if (kind.lastStep == EffectUntilFull && !full && eff) eff->SetActive(true);
    if ((kind.lastStep == EffectUntilFull || kind.lastStep == HideTicksWhenFull) && full) {
        for (const Ref<Image>& tick : proTips) {
            if (tick) tick->Object().SetActive(false);
        }
    }
}

/// The gauges by their place.
#define REEF_GAUGE(Name, kindData)                                          \
    class Name final : public BallinkoGauge {                               \
    public:                                                                 \
        static void Describe(Members<Name>& m) { m.Base<BallinkoGauge>(); } \
        Name() : BallinkoGauge(kindData) {}                                 \
    };                                                                      \
    REEF_COMPONENT(Name)

REEF_GAUGE(BallinkoBall1, kBoardA);
REEF_GAUGE(BallinkoBall2, kBoardB);
REEF_GAUGE(BallinkoBall3, kBoardC);
REEF_GAUGE(BallinkoBall1Unclock, kPanelA);
REEF_GAUGE(BallinkoBall2Unclock, kPanelB);
REEF_GAUGE(BallinkoBall3Unclock, kPanelC);

std::shared_ptr<const Sprite> BallinkoRewardIcon(int itemId) {
    constexpr int kGold = 101, kDiamond = 102;
    const std::string name = itemId == kDiamond ? "icon_diamond4"
                             : itemId == kGold  ? "icon_gold4"
                                                : Config::GetItemIcon(itemId);
    // An empty name becomes null here, without asking the atlas for a sprite.
    return name.empty() ? nullptr : Asset::LoadSprite("atlas_icon", name, false);
}

void BallinkoButton::Describe(Members<BallinkoButton>& m) { REEF_FIELDS(BallinkoButton, ani, textIdx, idx); }

void BallinkoButton::PlayEffectShowNum() { ani->Play("a_ballinko_heat_fire_change02"); }

void BallinkoButton::PlayEffectSelect() { ani->CrossFade("a_ballinko_heat_fire", 0, 0); }

void BallinkoButton::SetDefault() { ani->Play("a_ballinko_heat_fire_change01"); }

void BallinkoProCenter::Describe(Members<BallinkoProCenter>& m) {
    REEF_FIELDS(BallinkoProCenter, animator);
    m.Method("PlayBallEffect", &BallinkoProCenter::PlayBallEffect);
}

// `isNeedEffect` governs the sound alone; the animation plays either way. Layers 0 and 1 share a
// sound and layer 2 has its own.
void BallinkoProCenter::PlayBallEffect(std::string_view effectName, int layer, bool isNeedEffect) {
    constexpr int kLayerA = 0, kLayerB = 1, kLayerC = 2;
    if (isNeedEffect && (layer == kLayerA || layer == kLayerB))
        Audio::PlayEffect("activity_ballinkoheat_item_synthesis");
    if (isNeedEffect && layer == kLayerC) Audio::PlayEffect("activity_ballinkoheat_bounce_middle_pop");
    animator->Play(effectName, layer, 0);
}

REEF_COMPONENT(BallinkoButton);
REEF_COMPONENT(BallinkoProCenter);

}  // namespace reef
