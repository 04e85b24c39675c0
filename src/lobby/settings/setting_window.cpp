/*
 * Lets the player choose the graphics levels, three on/off preferences and the two volumes, and
 * writes each accepted change to Prefs. OnStart fills the widgets from Prefs and hooks them up;
 * from then on a graphics toggle runs through Select, perhaps a question, and Apply, which stores
 * the level and triggers SET_GRAPHIC_QUALITY. Follow hears that event and rereads Prefs, so
 * Choice::level is a copy that tells a new choice from an echo. The second component hides the
 * battle's interface and edits two static multipliers.
 */
#include "lobby/settings/setting_window.h"

#include "config/texts.h"
#include "core/analytics/bi.h"
#include "core/audio/audio.h"
#include "core/events/event_center.h"
#include "core/events/ui_events.h"
#include "engine/io/prefs.h"
#include "engine/text/strings.h"
#include "engine/widgets/button.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/toggle.h"
#include "platform/bridge/framework.h"
#include "ui/notices/message_box.h"
#include "ui/screen/ui.h"
#include "ui/windows/ui_popup.h"

namespace reef {
namespace {

using namespace GraphicsPrefs;

constexpr std::string_view kMusicVolume = "music_volume", kEffectVolume = "effect_volume";
constexpr int kHighestLevel = 2;

void ApplySavedVolumes() {
    Audio::SetMusicVolume(Prefs::GetFloat(kMusicVolume, 1));
    Audio::SetEffectVolume(Prefs::GetFloat(kEffectVolume, 1));
}

void ReportGraphics() {
    BI::Inst().ReportBi(BIEvents::GRAPHIC_FPS, {"quality", Prefs::GetInt(kQuality, kDefaultLevel), "fps",
                                                Prefs::GetInt(kFrameRate, kDefaultLevel)});
}

Ref<Toggle> ToggleAt(const SceneObject& group, int index) { return group.Child(index)->GetComponent<Toggle>(); }

// A level outside the group is ignored, so a stored 5 among three toggles leaves them as they are.
void SwitchOn(const SceneObject& group, int index) {
    if (index >= 0 && index < group.ChildCount()) ToggleAt(group, index)->SetOn(true);
}

void OfferSwitch(ObjectRef group, std::string_view preference) {
    if (!group) return;
    // Set before the listener is added, so showing the stored value writes nothing back. An unset
    // preference counts as on.
    SwitchOn(*group, Prefs::GetInt(preference, 1) > 0 ? 1 : 0);
    // Listening to the second toggle alone is enough: it reports both going on, stored as 1, and
    // going off, stored as 0.
    ToggleAt(*group, 1)->onValueChanged.Add([preference](bool on) { Prefs::SetInt(preference, on ? 1 : 0); });
}

// The listener keeps a reference to `number`, which must therefore outlive the field; the callers
// pass static members.
void OfferNumber(ObjectRef field, int& number) {
    const Ref<InputField> input = field->GetComponent<InputField>();
    input->SetText(ToText(number));
    // Text that does not parse leaves the last number standing.
    input->onValueChanged.Add(
        [&number](const std::string& text) { number = Strings::TryParseInt(text).value_or(number); });
}

void HideBattleInterface() {
    SettingTest::IsHideGameUI = true;
    for (const char* path : {"RootUI/player", "RootUI/dock_game", "RootUI/effect_upper_root", "View"}) {
        if (const ObjectRef part = UI::canvas->Find(path)) part->SetActive(false);
    }
}

}  // namespace

void SettingWindow::Describe(Members<SettingWindow>& m) {
    m.Base<WindowBase>();
    REEF_FIELDS(SettingWindow, groupQuality, groupFPS, groupAnim, advertismentGroup, recommendationGroup, sliderMusic,
                sliderEffect);
    m.Method("OnBtnChildren", &SettingWindow::OnBtnChildren);
    m.Method("OnBtnProtocol", &SettingWindow::OnBtnProtocol);
    m.Method("OnBtnPrivacy", &SettingWindow::OnBtnPrivacy);
    m.Method("OnBtnDeleteAccount", &SettingWindow::OnBtnDeleteAccount);
}

void SettingWindow::Init() {
    ApplySavedVolumes();
    ReportGraphics();
}

void SettingWindow::OnWake() {
    WakeStill();
    if (const ObjectRef panel = Object().FindDeep("TEST")) panel->SetActive(false);
}

void SettingWindow::OnEnable() { Hear(Events::SET_GRAPHIC_QUALITY, &SettingWindow::Follow); }

void SettingWindow::Follow() {
    for (Choice* choice : {&quality, &frameRate}) {
        // The event can arrive between OnEnable and OnStart, when the groups are not yet set.
        if (!choice->group) continue;
        // The event's level does not say which choice it belongs to, so both are reread. The level
        // goes in before the toggle is switched, so that Select takes the resulting notice for an
        // echo.
        choice->level = Prefs::GetInt(choice->preference, kDefaultLevel);
        SwitchOn(*choice->group, choice->level);
    }
}

void SettingWindow::OnStart() {
    Offer(quality, groupQuality, &SettingWindow::OnSelectQuality);
    Offer(frameRate, groupFPS, &SettingWindow::OnSelectFPS);
    OfferSwitch(groupAnim, "prefs_login_anim_open");
    OfferSwitch(advertismentGroup, "prefs_advertisment_open");
    OfferSwitch(recommendationGroup, "prefs_recomendation_open");

    ApplySavedVolumes();
    // The sliders are set before they are listened to, so opening the window stores no volume.
    sliderMusic->SetValue(Prefs::GetFloat(kMusicVolume, 1));
    sliderEffect->SetValue(Prefs::GetFloat(kEffectVolume, 1));
    sliderMusic->onValueChanged.Add(this, &SettingWindow::OnMusic);
    sliderEffect->onValueChanged.Add(this, &SettingWindow::OnEffect);
}

void SettingWindow::Offer(Choice& choice, ObjectRef group, void (SettingWindow::*onSelect)(int, bool)) {
    choice.group = group;
    // Must precede SwitchOn, whose notice already reaches the listeners added below: with a stored
    // 2, Select is called with 2, finds it equal and returns instead of asking its question.
    choice.level = Prefs::GetInt(choice.preference, kDefaultLevel);
    for (int level = 0; level < group->ChildCount(); ++level) {
        ToggleAt(*group, level)->onValueChanged.Add(this, [=, this](bool on) { (this->*onSelect)(level, on); });
    }
    SwitchOn(*group, choice.level);
}

void SettingWindow::Select(Choice& choice, int level, bool on) {
    // A toggle going off is no choice; the one going on carries the new level.
    if (!on || level == choice.level) return;
    // Until the question is answered, choice.level keeps the old level. After a refusal at level
    // 1, switching toggle 1 back on is thus an echo and applies nothing.
    if (level != kHighestLevel) return Apply(choice, level);
    // However the box goes, the back key included, the toggles end up showing the level that holds.
    MessageBox::Inst()->ShowWithDestroy({this, [this, &choice, level] { Apply(choice, level); }}, nullptr,
                                        Config::Str(choice.question),
                                        {this, [&choice] { SwitchOn(*choice.group, choice.level); }});
}

void SettingWindow::Apply(Choice& choice, int level) {
    choice.level = level;
    Prefs::SetInt(choice.preference, level);
    // Follow hears this and rereads Prefs, so the new level must already be stored; otherwise the
    // toggles would go back to the old one.
    EventCenter::Trigger(Events::SET_GRAPHIC_QUALITY, {level});
    ReportGraphics();
}

void SettingWindow::OnMusic(float volume) {
    Audio::SetMusicVolume(volume);
    Prefs::SetFloat(kMusicVolume, volume);
}

void SettingWindow::OnEffect(float volume) {
    Audio::SetEffectVolume(volume);
    Prefs::SetFloat(kEffectVolume, volume);
}

void SettingWindow::OnBtnChildren() { UIPopup::Load("ui_login", "child_privacy", false); }
void SettingWindow::OnBtnProtocol() { UIPopup::Load("ui_login", "user_protocol", false); }
void SettingWindow::OnBtnPrivacy() { UIPopup::Load("ui_login", "privacy", false); }
void SettingWindow::OnBtnDeleteAccount() { Sdk().DeleteAccount(); }

REEF_COMPONENT(SettingWindow);

void SettingTest::Describe(Members<SettingTest>& m) { m.Method("InitMultiplyScore", &SettingTest::InitMultiplyScore); }

void SettingTest::OnStart() { GetComponent<Button>()->onClick.Add(&HideBattleInterface); }

void SettingTest::InitMultiplyScore() {
    GetComponent<Button>()->onClick.Add(this, [this] { Object().FindDeep("Multiply")->SetActive(true); });
    OfferNumber(Object().FindDeep("WeaponMultiple"), WeaponMultiply);
    OfferNumber(Object().FindDeep("InputField"), ScoreMultiply);
}

REEF_COMPONENT(SettingTest);

REEF_EXPOSE(SettingTest, s) { s.Variable("IsHideGameUI", &SettingTest::IsHideGameUI); }

}  // namespace reef
