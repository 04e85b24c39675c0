// The monthly sign-in's window: the month's 30 cells, today's glow, and the sign button.

#include "activities/tasks/sign.h"
#include "battle/protocol/game.h"
#include "config/texts.h"
#include "core/actions/action.h"
#include "core/assets/asset.h"
#include "core/audio/audio.h"
#include "core/audio/emitter.h"
#include "core/events/listening_component.h"
#include "core/events/task_events.h"
#include "core/utils/number_format.h"
#include "engine/io/prefs.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "lobby/header/lobby_state.h"
#include "net/requests/rewards.h"
#include "ui/windows/ui_popup.h"
#include "ui/windows/window_base.h"

namespace reef {

// Nothing is drawn until EVT_SIGNIN_INOF arrives: OnStart hides the content and asks for the
// month, and OnEvtSignInInfo then shows it. The window keeps no copy of the month; each redraw
// reads days, canSign and data from Sign, so those must be up to date before either event is
// raised.
class SignIn final : public WindowBase {
public:
    static void Describe(Members<SignIn>& m) {
        m.Base<WindowBase>();
        REEF_FIELDS(SignIn, buttons, signDay, content, btnSign);
        m.Method("OnBtnSign", &SignIn::OnBtnSign);
        m.Method("OnBtnDay", &SignIn::OnBtnDay);
        m.Method("OnBtnVip", &SignIn::OnBtnVip);
    }

private:
    // Both mirror the layout of the cells: ScrollToToday divides a cell's index by the first and
    // multiplies the row by the second.
    static constexpr int kCellsARow = 7;
    static constexpr float kRowPitch = 174;
    static constexpr Color kSignedTint{0.41f, 0.41f, 0.41f, 1}, kSignedCount{0, 0, 0, 0.16f};

    void OnStart() override {
        EventCenter::Listen(Events::EVT_SIGNIN_INOF, this, &SignIn::OnEvtSignInInfo);
        EventCenter::Listen(Events::EVT_REFRESH_SIGNIN, this, &SignIn::OnEvtRefreshSignIn);
        content->SetActive(false);
        btnSign->SetActive(false);
        NetSender::SignInInfo();
    }

    void OnDestroy() override {
        LobbyPopNotice::inst.ShowNotice();
        // The handle is null unless this window started the voice, and the voice may have ended by
        // itself since.
        if (soundHandler && soundHandler->IsSounding()) soundHandler->Stop();
        EventCenter::Ignore(Events::EVT_SIGNIN_INOF, this, &SignIn::OnEvtSignInInfo);
        EventCenter::Ignore(Events::EVT_REFRESH_SIGNIN, this, &SignIn::OnEvtRefreshSignIn);
        WindowBase::OnDestroy();
    }

    void OnEvtSignInInfo() {
        content->SetActive(true);
        InitSignData();
        btnSign->SetActive(Sign::canSign);
        // A video that is due but not yet watched holds the voice back; with no video to show, the
        // preference is not read at all.
        const bool videoWatched = !Sign::showStartVideo || Prefs::GetInt(Sign::showVideoName) != 0;
        if (videoWatched && Game::isMrxAudioOpen && Sign::canSign && !GameSound::inst.playSigninSound) {
            // The flag sits in the shared GameSound, not in the window, so opening the window
            // again does not repeat the voice while it stays set.
            GameSound::inst.playSigninSound = true;
            soundHandler = Audio::PlayEffect("maristel_sign");
        }
    }

    /// The button goes too, whichever way today was signed: a cell's tap leaves it up.
    void OnEvtRefreshSignIn() {
        // This comes before the redraw because DrawCell and ScrollToToday read it: left true, the
        // glow would land on the cell after the signed ones.
        Sign::canSign = false;
        btnSign->SetActive(false);
        InitSignData();
    }

    void OnBtnSign() {
        if (!Sign::canSign) return;
        // Hidden before the request goes out, so a second press cannot send another one.
        btnSign->SetActive(false);
        NetSender::Sign();
    }

    void OnBtnDay(int index) {
        // Cells count from 0, so the number of signed days is also today's index: with 4 days
        // signed, only a tap on index 4, the fifth cell, signs.
        if (index == Sign::days && Sign::canSign) NetSender::Sign();
    }

    /// Some days pay a VIP more: the button beside them shows what each level gives.
    void OnBtnVip() { UIPopup::Load("ui_lobby", "vip", false); }

    void InitSignData() {
        // The old glow goes first, and the reference is cleared because a redraw after signing
        // makes no new one; the next redraw would otherwise destroy it twice.
        if (particle) Destroy(particle);
        particle = nullptr;
        signDay->SetText(std::to_string(Sign::days));
        // A month with fewer entries than cells leaves the rest blank.
        const size_t shown = std::min(buttons.size(), Sign::data.size());
        for (size_t index = 0; index < buttons.size(); ++index) buttons[index]->SetActive(index < shown);
        for (size_t index = 0; index < shown; ++index) DrawCell(buttons[index], Sign::data[index], index);
        ScrollToToday();
    }

    void DrawCell(const ObjectRef& cell, const SignInItemDate& day, size_t index) {
        StopAllActions(cell);
        const auto card = cell->GetComponent<Image>();
        if (day.special > 0) card->SetSprite(Asset::LoadSprite("atlas_sign", "sign_card_purple"));
        const ObjectRef ribbon = cell->Find("ribbon");
        ribbon->SetActive(day.double_value != 0);
        if (day.double_value != 0)
            ribbon->Find<Text>("vip")->SetText(Config::StrFormat("string_vipXfanbei", day.double_value));
        const ObjectRef check = cell->Find("check");
        const bool isToday = static_cast<int>(index) == Sign::days && Sign::canSign;
        // One index at most can equal Sign::days, so a single reference is enough to find the glow
        // again.
        if (isToday) particle = Asset::LoadPrefab(cell, "ui_effect", "sign_in_qiandao_liuguang");

        const auto icon = cell->Find<Image>("icon");
        icon->SetSprite(day.icon.empty() ? nullptr : Asset::LoadSprite("atlas_icon", day.icon));
        icon->Object().SetLocalScale(Vec3(day.scale, day.scale, 1));
        // Item 3905 with a count of 7 is written as 7 days; an id outside 3901 to 3999 has its
        // count formatted as a plain number.
        const std::string amount = Sign::IsTimeLimited(day.itemId) ? Config::StrFormat("string_Xtian2", day.count)
                                                                   : Utils::FormatNumber(day.count);
        const auto count = cell->Find<Text>("count");
        count->SetText("x" + amount);

        check->SetActive(day.received);
        if (!day.received) return;
        // The count is left out of this list because it gets a colour of its own, a faint black.
        const Ref<Graphic> tinted[] = {card, icon, ribbon->GetComponent<Image>(), cell->Find<Text>("day"),
                                       ribbon->Find<Text>("vip")};
        for (const Ref<Graphic>& graphic : tinted) graphic->SetColor(kSignedTint);
        count->SetColor(kSignedCount);
    }

    /// To the row of today's cell, or of the last signed one once today is signed; never above the first row.
    void ScrollToToday() {
        // With 14 days signed and today open, the day is 14 and the row 2; if today was the 14th
        // signing, the day is 13 and the row stays 1.
        const int day = Sign::canSign ? Sign::days : Sign::days - 1;
        // The size becomes an int before 1 is taken off, so an empty month gives -1, raised to 0,
        // and not a huge unsigned number.
        const int lastRow = std::max(0, static_cast<int>(Sign::data.size()) - 1) / kCellsARow;
        // A month of 28 entries, all signed but with canSign still true, gives 28 / 7 = 4, a row
        // that does not exist; the smaller of it and lastRow, 27 / 7 = 3, is used below.
        const int row = std::clamp(day, 0, static_cast<int>(Sign::data.size())) / kCellsARow;
        content->SetAnchoredPosition(Vec2(0, std::min(row, lastRow) * kRowPitch));
    }

    // In calendar order: the cell at an index shows the entry of Sign::data at the same index.
    std::vector<ObjectRef> buttons;
    Ref<Text> signDay;
    ObjectRef content, btnSign, particle;
    Ref<Audio::Emitter> soundHandler;
};

REEF_COMPONENT(SignIn);

}  // namespace reef
