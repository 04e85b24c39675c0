#pragma once

#include <string_view>

#include "ui/windows/window_base.h"

namespace reef {

class Slider;

/// The device preferences of the graphics choices. Each is a level from 0 to 2; "set_graphic_quality" announces a
/// change of either.
namespace GraphicsPrefs {

inline constexpr std::string_view kQuality = "quality_level", kFrameRate = "fps_level";
inline constexpr int kDefaultLevel = 1;

}  // namespace GraphicsPrefs

/// The window "ui_common"/"setting". Every choice is stored at once. Not `Setting`, which names a setting of the
/// program.
class SettingWindow final : public WindowBase {
public:
    static void Describe(Members<SettingWindow>& m);

    /// Applies the saved volumes and reports the graphics choices.
    static void Init();

    void OnSelectQuality(int level, bool on) { Select(quality, level, on); }
    void OnSelectFPS(int level, bool on) { Select(frameRate, level, on); }
    void OnMusic(float volume);
    void OnEffect(float volume);
    void OnBtnChildren();
    void OnBtnProtocol();
    void OnBtnPrivacy();
    void OnBtnDeleteAccount();

    /// The children are toggles, in the order of the levels.
    ObjectRef groupQuality, groupFPS;
    /// The children are the toggles for off and for on. The last two groups may be absent.
    ObjectRef groupAnim, advertismentGroup, recommendationGroup;
    Ref<Slider> sliderMusic, sliderEffect;

private:
    /// One of the two graphics choices.
    struct Choice {
        std::string_view preference;
        /// The text that asks before the highest level is applied.
        std::string_view question;
        ObjectRef group;
        int level = GraphicsPrefs::kDefaultLevel;
    };

    void OnWake() override;
    void OnEnable() override;
    void OnStart() override;

    /// Shows the stored levels, which the battle's watchdog or another copy of the window may have changed.
    void Follow();
    void Offer(Choice& choice, ObjectRef group, void (SettingWindow::*onSelect)(int, bool));
    void Select(Choice& choice, int level, bool on);
    void Apply(Choice& choice, int level);

    Choice quality{GraphicsPrefs::kQuality, "string_shangtiaohuazhi"};
    Choice frameRate{GraphicsPrefs::kFrameRate, "string_shangtiaozhenlv"};
};

/// A developer's panel: its button hides the battle's interface for the rest of the run.
class SettingTest final : public Component {
public:
    static void Describe(Members<SettingTest>& m);

    /// Makes the button show the two multiplier fields too.
    void InitMultiplyScore();

    static inline bool IsHideGameUI = false;
    static inline int WeaponMultiply = 1, ScoreMultiply = 1;

private:
    void OnStart() override;
};

}  // namespace reef
