/*
 * Asks once, at start, whether the season's first unlock is due; if so it hides the button, starts
 * the unlock effect at its place and brings it back after a fixed delay, and otherwise leaves it
 * alone.
 */
#include "battle/effects/drops/item_collect.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "guide/free_guide.h"

namespace reef {

/// On the season's button: keeps it out of sight while its first unlock is being shown.
class SeasonEntry final : public Component {
public:
    static void Describe(Members<SeasonEntry>& m) {
        m.Base<Component>();
        m.Field("RedPointImg", &SeasonEntry::RedPointImg);
    }

private:
    static constexpr float kUnlockSeconds = 5;

    void OnStart() override {
        if (!FreeGuideMgr::RemoveAndCheckFirstUnlock("DockFreeSeason")) return;
        SetShown(false);
        GameEffectItemCollect::Unlock(Object(), "season", Object().Position());
        // The return is timed, not signalled by the effect, so the two lengths must be kept in
        // step.
        CallAfter(kUnlockSeconds, &SeasonEntry::ShowIcon);
    }

    void ShowIcon() { SetShown(true); }

    // Switches the parts one by one and leaves the object itself active.
    void SetShown(bool shown) {
        RedPointImg->SetEnabled(shown);
        GetComponent<Image>()->SetEnabled(shown);
        GetComponent<Button>()->SetEnabled(shown);
        Object().FindDeep("saijibuji_eff")->SetActive(shown);
    }

    Ref<Image> RedPointImg;
};

REEF_COMPONENT(SeasonEntry);

}  // namespace reef
