/*
 * Shows a boss's reward on a large panel for a fixed time. OnStart does all the work from fields
 * that have to be filled in before it runs: it moves the panel under the upper root if there is
 * one, writes the gain and the count, picks the picture by grade, and last commits the credits by
 * their event ids.
 */
#include "battle/effects/effect_support.h"
#include "battle/effects/numbers/rolling_numbers.h"
#include "battle/effects/numbers/show_effect_number.h"
#include "engine/scene/world.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace reef {

/// The panel for the gold and the lasers that a boss has dropped for the own seat. It commits both credits at once.
class GameEffectLaserDrop final : public Component {
public:
    static void Describe(Members<GameEffectLaserDrop>& m) {
        m.Base<Component>();
        REEF_FIELDS(GameEffectLaserDrop, bigWinGo, gainText, itemCountText, bigWinIcon, showEffectNumber, seatId,
                    itemId, itemCount, gain, goldEvtId, laserEvtId);
    }

private:
    static constexpr float kLifeSeconds = 6.75f;

    void OnStart() override {
        // Another seat's panel goes before it shows or commits anything.
        if (!Effects::IsOwnSeat(seatId)) return Destroy(Object());
        Destroy(Object(), kLifeSeconds);
        if (const ObjectRef upper = World::FindWithTag("EffectUpperRoot")) Object().SetParent(upper, Keep::World);
        bigWinGo->SetActive(true);
        showEffectNumber = Object().GetComponentInChildren<ShowEffectNumber>();
        ShowGain(gainText, showEffectNumber, gain, gain);
        itemCountText->SetText("x" + std::to_string(itemCount));
        bigWinIcon->SetSprite(Asset::LoadSprite("atlas_dragon", "dragon_laser_" + std::to_string(itemId)));
        // A grade without a sprite leaves the image's size as it was.
        if (bigWinIcon->GetSprite()) bigWinIcon->SetNativeSize();
        Effects::CommitCredit(goldEvtId);
        Effects::CommitCredit(laserEvtId);
    }

    ObjectRef bigWinGo;
    Ref<Text> gainText, itemCountText;
    Ref<Image> bigWinIcon;
    Ref<ShowEffectNumber> showEffectNumber;
    int seatId = 0;
    int itemId = 1;  ///< the laser's grade, 1 to 4
    int64_t itemCount = 0, gain = 0;
    // Handed to CommitCredit unchanged, so both credits have to be booked before OnStart.
    int goldEvtId = 0, laserEvtId = 0;
};

REEF_COMPONENT(GameEffectLaserDrop);

}  // namespace reef
