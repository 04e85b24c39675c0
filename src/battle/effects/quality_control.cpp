// The graphics quality level: the watchdog that lowers it, and the components that follow it.

#include "config/texts.h"
#include "core/events/listening_component.h"
#include "core/events/ui_events.h"
#include "core/fps.h"
#include "engine/io/prefs.h"
#include "engine/render/renderer.h"
#include "lobby/settings/setting_window.h"
#include "ui/notices/message_box.h"
#include "ui/windows/ui_popup.h"

namespace reef {
namespace {

enum Level { kLow, kMiddle, kHigh };

int QualityLevel() { return Prefs::GetInt(GraphicsPrefs::kQuality, GraphicsPrefs::kDefaultLevel); }

/// Lowers the level by a step whenever it finds the frame rate too low.
class GameQuality final : public Component {
public:
    static void Describe(Members<GameQuality>& m) {
        m.Method(
            "ShowSetting", +[](GameQuality&) { ShowSetting(); });
    }

private:
    static constexpr float kCheckSeconds = 18, kLeastFrameRate = 25;

    static void ShowSetting() { UIPopup::Load("ui_common", "setting", false); }

    void OnStart() override { CallEvery(kCheckSeconds, kCheckSeconds, &GameQuality::CheckFPS); }

    void CheckFPS() {
        const bool isSlow = FPS::fps2 > 0 && FPS::fps2 < kLeastFrameRate;  // 0 is a meter without a reading
        const int level = QualityLevel();
        if (!isSlow || level <= kLow) return;
        Prefs::SetInt(GraphicsPrefs::kQuality, level - 1);
        EventCenter::Trigger(Events::SET_GRAPHIC_QUALITY, {level - 1});
        MessageBox::Inst()->Show({this, [] { ShowSetting(); }}, Config::Str("string_zidongjiangdiyouxihuazhi"));
    }
};

/// Applies the level at its start and at every change.
class LevelController : public ListeningComponent {
private:
    virtual void Apply(int level) = 0;

    void OnEnable() override { Hear(Events::SET_GRAPHIC_QUALITY, &LevelController::Refresh); }
    void OnStart() override { Refresh(); }

    void Refresh() {
        const int level = QualityLevel();
        if (level >= kLow && level <= kHigh) Apply(level);
    }
};

/// A renderer has one material, so only the first of each list counts.
class MaterialLevelController final : public LevelController {
public:
    static void Describe(Members<MaterialLevelController>& m) {
        REEF_FIELDS(MaterialLevelController, SkinnedMeshRenderer, materials_low, materials_middle, materials_high);
    }

private:
    void Apply(int level) override {
        const auto& materials = level == kLow ? materials_low : level == kMiddle ? materials_middle : materials_high;
        if (SkinnedMeshRenderer && !materials.empty()) SkinnedMeshRenderer->SetMaterial(materials.front());
    }

    Ref<Renderer> SkinnedMeshRenderer;
    std::vector<MaterialPtr> materials_low, materials_middle, materials_high;
};

/// Its three parts are shown always, from the middle level on, and only at the highest.
class EffectLevelController final : public LevelController {
public:
    static void Describe(Members<EffectLevelController>& m) {
        REEF_FIELDS(EffectLevelController, effectLevel_1, effectLevel_2, effectLevel_3);
    }

private:
    void Apply(int level) override {
        if (effectLevel_2) effectLevel_2->SetActive(level >= kMiddle);
        if (effectLevel_3) effectLevel_3->SetActive(level >= kHigh);
    }

    ObjectRef effectLevel_1, effectLevel_2, effectLevel_3;
};

}  // namespace

REEF_COMPONENT(GameQuality);
REEF_COMPONENT(MaterialLevelController);
REEF_COMPONENT(EffectLevelController);

}  // namespace reef
