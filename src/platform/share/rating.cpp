/*
 * Runs the rating prompt, from the delayed popup to the messages that tell the server of a praise
 * or a suggestion. Rating replaces itself with a prompt window after a pause. In RatingMain both
 * buttons close the window at once; in RatingMainAndroid the rate button leaves it open while the
 * player is at the store, and Update settles the reward when the focus returns. RatingSuggest
 * sends the ticked topics with the typed text. The windows leave word for other code in the static
 * fields of Rating.
 */
#include "platform/share/rating.h"

#include "core/analytics/bi.h"
#include "core/analytics/bi_events.h"
#include "engine/base/clock.h"
#include "engine/base/settings.h"
#include "engine/io/browser.h"
#include "engine/render/input.h"
#include "engine/text/utf.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/text.h"
#include "engine/widgets/toggle.h"
#include "net/net_sender.h"
#include "platform/bridge/framework.h"
#include "player/me.h"
#include "ui/notices/message_box.h"
#include "ui/windows/ui_popup.h"
#include "ui/windows/window_base.h"

namespace reef {
namespace {

const Setting kReviewPage{"store.review_page", "", "Address of the app's user-review page in its store"};

constexpr float kPromptDelay = 3;

// Sent as "type" in "five_star_praise", the message that praise and suggestion share; the numbers
// are therefore part of the protocol.
enum class Feedback { Praise = 1, Suggestion = 2 };

/// True when the player went to the store's page to rate.
bool Praise() {
    // The message and the report below go out whether or not the store opened; the result only
    // tells the caller if there is a return to wait for.
    const bool atTheStore = Sdk().RatePraise();
    NetSender::SendFishMsg("game", "five_star_praise", {{"type", Feedback::Praise}});
    BI::Inst().ReportBi(BIEvents::RATING_PRAISE);
    return atTheStore;
}

void ReplaceWith(SceneObject& window, std::string_view prompt) {
    UIPopup::Load("ui_rating", prompt, false);
    Destroy(window);
}

}  // namespace

REEF_COMPONENT(Rating);

void Rating::Describe(Members<Rating>& m) {
    m.Base<Component>();
    m.Method("PopupMain", &Rating::PopupMain);
    m.Method("PopupMainAndroid", &Rating::PopupMainAndroid);
}

// The timer takes the Android prompt without testing the platform; PopupMain is there for callers
// that choose the other one.
void Rating::OnStart() { CallAfter(kPromptDelay, &Rating::PopupMainAndroid); }
void Rating::PopupMain() { ReplaceWith(Object(), "rating_main"); }
void Rating::PopupMainAndroid() { ReplaceWith(Object(), "rating_main_android"); }

class RatingMain final : public WindowBase {
public:
    static void Describe(Members<RatingMain>& m) {
        m.Base<WindowBase>();
        m.Method("OnBtnRating", &RatingMain::OnBtnRating);
        m.Method("OnBtnSuggest", &RatingMain::OnBtnSuggest);
    }

private:
    void OnStart() override {
        // Reading and clearing in one step keeps a later prompt from being reported under this
        // one's source.
        BI::Inst().ReportBi(BIEvents::RATING_POPUP,
                            {"proj_source", std::exchange(Rating::source, Rating::Source::None)});
    }

    void OnBtnRating() {
        // The result is dropped: this prompt has no reward to hold back, so it closes either way.
        Praise();
        CloseWindow();
    }

    void OnBtnSuggest() {
        Browser::Open(kReviewPage.Text());
        CloseWindow();
    }
};
REEF_COMPONENT(RatingMain);

/// The prompt that rewards a rating, once the player has been away at the store for long enough.
class RatingMainAndroid final : public WindowBase {
public:
    static void Describe(Members<RatingMainAndroid>& m) {
        m.Base<WindowBase>();
        m.Method("OnBtnRating", &RatingMainAndroid::OnBtnRating);
        m.Method("OnBtnSuggest", &RatingMainAndroid::OnBtnSuggest);
        m.Method("BtnClose", &RatingMainAndroid::BtnClose);
    }

private:
    static constexpr int kLeastSecondsAway = 6;
    /// From this level on, a VIP of unknown standing gets a live conversation.
    static constexpr int kConversationVipLevel = 3;

    // Clears the source without reporting it, so it cannot leak into the next prompt's report.
    void OnStart() override { Rating::source = Rating::Source::None; }

    /// The reward waits for the player's return from the store. Where there is no store the praise is all there is to
    /// do, and it is rewarded at once.
    void OnBtnRating() {
        if (!Praise()) return ClaimReward();
        // The window must stay open from here on, because its own Update watches for the return.
        CutToBack = true;
        startTime = Clock::NowMs();
    }

    void OnBtnSuggest() {
        ShowHelp();
        BI::Inst().ReportBi(BIEvents::RATING_SUGGEST);
        CloseWindow();
    }

    static void ShowHelp() {
        // A super_vip of -1 means unknown, and only then does the level decide. At level 5, a
        // super_vip of 0 gives "0" and one of -1 gives "1".
        const bool conversation = Me::super_vip > 0 || (Me::super_vip == -1 && Me::vipLevel >= kConversationVipLevel);
        Sdk().ShowElva(conversation ? "1" : "0", Me::vipLevel);
    }

    void BtnClose() {
        BI::Inst().ReportBi(BIEvents::RATING_CLOSE);
        Destroy(Object());
    }

    void Update() override {
        // The focus is tested first, so the flag is cleared only by a real return. Clearing it
        // makes one press of the button good for one return: later focus changes do nothing.
        if (!Input::Happened(InputEvent::Kind::FocusGained) || !std::exchange(CutToBack, false)) return;
        // After too short an absence the window stays, and the player has to press the button
        // again, which restarts the time.
        if (GetSubSeconds() < kLeastSecondsAway) return MessageBox::Inst()->Show("需要完成评分才能领奖哦！");
        ClaimReward();
    }

    void ClaimReward() {
        NetSender::SendFishMsg("game", "reward_tu_cao");
        BI::Inst().ReportBi(BIEvents::RATING_PRAISE_SUGGEST);
        CloseWindow();
    }

    // Whole seconds, rounded down: 5999 ms count as 5 and are refused, 6000 ms count as 6 and
    // pass. The absolute value keeps the result from going negative when the device's clock is set
    // back meanwhile.
    int64_t GetSubSeconds() const { return std::abs(Clock::NowMs() - startTime) / 1000; }

    bool CutToBack = false;
    int64_t startTime = 0;  ///< Unix milliseconds
};
REEF_COMPONENT(RatingMainAndroid);

class RatingSuggest final : public WindowBase {
public:
    static void Describe(Members<RatingSuggest>& m) {
        m.Base<WindowBase>();
        REEF_FIELDS(RatingSuggest, suggest, count, toggles);
        m.Method("OnBtnSubmit", &RatingSuggest::OnBtnSubmit);
    }

private:
    static constexpr size_t kMostCharacters = 50;

    void OnStart() override { suggest->onValueChanged.Add({this, &RatingSuggest::OnTyped}); }

    void OnTyped() {
        // Lengths are in UTF-16 units, so an emoji outside the basic plane takes two of the 50.
        // The cut is written without notifying, or it would call this handler again. The counter
        // reads the text after the cut: 53 units typed show as 50/50.
        if (Length() > kMostCharacters)
            suggest->SetTextWithoutNotify(Utf::Substring16(suggest->GetText(), 0, kMostCharacters));
        count->SetText(fmt::format("{}/{}", Length(), kMostCharacters));
    }

    size_t Length() const { return Utf::Length16(suggest->GetText()); }

    void OnBtnSubmit() {
        Json topics = Json::Array();
        for (size_t i = 0; i < toggles.size(); ++i) {
            // Topics are sent as zero-based positions in the toggles list, so reordering the
            // toggles changes their meaning. With the first and third on, the array is [0, 2];
            // with none on, it is empty and still sent.
            if (toggles[i]->IsOn()) topics.Push(i);
        }
        // Static, so it outlives this window, which closes below.
        Rating::showMessageBox = true;
        NetSender::SendFishMsg("game", "five_star_praise",
                               {{"type", Feedback::Suggestion}, {"index", topics}, {"suggestion", suggest->GetText()}});
        CloseWindow();
    }

    Ref<InputField> suggest;
    Ref<Text> count;
    std::vector<Ref<Toggle>> toggles;
};
REEF_COMPONENT(RatingSuggest);

}  // namespace reef
