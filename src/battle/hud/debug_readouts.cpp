// What the test tools put on the battle's screen, or take off it. Only templates name these.

#include "battle/engine/input/auto_fire.h"
#include "core/events/listening_component.h"
#include "core/events/player_events.h"
#include "core/utils/number_format.h"
#include "engine/widgets/pointer.h"
#include "engine/widgets/text.h"
#include "engine/widgets/toggle.h"
#include "lobby/settings/setting_window.h"
#include "player/me.h"

namespace reef {
namespace {

/// Keeps a piece of the HUD hidden that is made while the test tools hide the rest.
class HideGameUIChecker final : public Component {
    void OnStart() override {
        if (SettingTest::IsHideGameUI) Object().SetActive(false);
    }
};

/// The true balances, to compare with the displayed ones.
class GameUITestChip final : public ListeningComponent {
public:
    static void Describe(Members<GameUITestChip>& m) { REEF_FIELDS(GameUITestChip, textChip, textDiamond); }

private:
    void OnEnable() override {
        Hear(Events::EVT_TEST_GOLD_INFO_CHG, &GameUITestChip::Refresh);
        Hear(Events::EVT_TEST_DIAMOND_INFO_CHG, &GameUITestChip::Refresh);
        Refresh();
    }

    void Refresh() {
        textChip->SetText("金币:" + Utils::GetGainNumberString(Me::gold));
        textDiamond->SetText("钻石:" + Utils::GetGainNumberString(Me::diamond));
    }

    Ref<Text> textChip, textDiamond;
};

/// A movable window that shows the auto-fire settings live and edits their flags. Its rows go by the settings' names.
class UIAFDebug final : public Component, public DragHandler {
    static constexpr std::pair<std::string_view, bool*> kFlags[] = {
        {"IsCustom", &AutoFire::IsCustom},
        {"IsNormal", &AutoFire::IsNormal},
        {"IsExcludeWuLinMiJi", &AutoFire::IsExcludeWuLinMiJi},
        {"IsFirstStarFish", &AutoFire::IsFirstStarFish},
        {"IsCarnivalFishNum", &AutoFire::IsCarnivalFishNum},
        {"Auto", &AutoFire::Auto},
        {"GoldFish", &AutoFire::GoldFish},
        {"Boss", &AutoFire::Boss},
        {"IsLock", &AutoFire::IsLock},
        {"IsFury", &AutoFire::IsFury}};

    Ref<Toggle> ToggleOf(std::string_view flag) const { return Object().FindDeep(flag)->GetComponent<Toggle>(); }

    void Show(std::string_view row, const std::string& value) const {
        Object().FindDeep(row)->Find<Text>("value")->SetText(value);
    }

    void OnStart() override {
        for (const auto& [name, flag] : kFlags)
            ToggleOf(name)->onValueChanged.Add({this, [flag = flag](bool on) { *flag = on; }});
    }

    void Update() override {
        for (const auto& [name, flag] : kFlags) ToggleOf(name)->SetOnWithoutNotify(*flag);
        Show("plan1Name", AutoFire::plan1Name);
        Show("plan2Name", AutoFire::plan2Name);
        Show("plan3Name", AutoFire::plan3Name);
        Show("CarnivalFishNum", std::to_string(AutoFire::CarnivalFishNum));
        Show("lockNum", std::to_string(AutoFire::IsLock ? AutoFire::skillNum : 0));
        Show("furyNum", std::to_string(AutoFire::IsFury ? AutoFire::skillNum : 0));
        Show("popUINum", std::to_string(AutoFire::popUINum));
    }

    void OnDrag(const PointerEvent& event) override {
        const SceneObject& parent = *Object().Parent();
        const auto from = Pointer::ScreenToLocal(parent, event.position - event.delta);
        const auto to = Pointer::ScreenToLocal(parent, event.position);
        if (from && to) Object().SetAnchoredPosition(Object().AnchoredPosition() + *to - *from);
    }
};

}  // namespace

REEF_COMPONENT(HideGameUIChecker);
REEF_COMPONENT(GameUITestChip);
REEF_COMPONENT(UIAFDebug);

}  // namespace reef
