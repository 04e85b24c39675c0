// The table's chat. Only its template names it.

#include <array>

#include "battle/engine/position.h"
#include "battle/hud/touch_dismissal.h"
#include "battle/protocol/seat_records.h"
#include "battle/protocol/seats.h"
#include "config/texts.h"
#include "core/actions/action.h"
#include "core/events/battle_events.h"
#include "core/events/listening_component.h"
#include "core/events/social_events.h"
#include "engine/anim/animator.h"
#include "engine/scene/world.h"
#include "engine/text/strings.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/text.h"
#include "net/requests/table.h"
#include "ui/notices/message_tip.h"

namespace reef {
namespace {

// In seconds. Only emoji are held to the interval; typed lines may follow each other at once.
constexpr float kEmojiInterval = 3, kBubbleSeconds = 5;
// A bubble fits its text, but a long line wraps at the widest: forty characters on one line would run off the screen
// above a seat at the side.
constexpr float kBubbleRise = 200, kWidestLine = 300;
// The margin counts for both sides together, and the smallest size applies afterwards: a text of
// 100 by 30 gives 150 by 54, which is raised to 169 by 92.
const Vec2 kBubbleMargin{50, 24}, kSmallestBubble{169, 92};

/// Sends emoji and lines to the table. Every bubble, the own seat's too, comes back from the server.
class GameUIEmoji final : public ListeningComponent {
public:
    static void Describe(Members<GameUIEmoji>& m) {
        REEF_FIELDS(GameUIEmoji, panel, emojiPrefab, msgPrefab, chatContent);
        m.Method("OnClick", &GameUIEmoji::OnClick);
        m.Method("SelectEmoji", &GameUIEmoji::SelectEmoji);
        m.Method("OnClickSend", &GameUIEmoji::OnClickSend);
    }

private:
    void OnEnable() override {
        Hear(Events::EVT_TABLE_CHAT, &GameUIEmoji::OnEventTableChat);
        Hear(Events::PLAYER_LEAVE, &GameUIEmoji::OnEventPlayerLeave);
    }

    void OnStart() override {
        effectRoot = World::FindWithTag("EffectRoot");
        // The last step of ShowPanel's animation turns it on.
        listener.enable = false;
        DismissOnTouch(listener, {this, &GameUIEmoji::HidePanel});
    }

    void Update() override {
        // Counting stops once the interval is exceeded, which is all that SelectEmoji asks. The
        // timer starts at the interval itself, so the first emoji is free as soon as one frame has
        // added its time.
        if (timer <= kEmojiInterval) timer += Time::Delta();
    }

    void OnClick() { panel->ActiveSelf() ? HidePanel() : ShowPanel(); }

    void ShowPanel() {
        // Shrunk before it is activated, or the panel would show at its old scale before it grows.
        panel->SetLocalScale(0);
        panel->SetActive(true);
        RunAction(panel, GAction::Sequence(GAction::ScaleTo(0.1f, 1.1f), GAction::ScaleTo(0.05f, 1),
                                           GAction::CallFunc(this, [this] { listener.enable = true; })));
    }

    void HidePanel() { panel->SetActive(false); }

    void SelectEmoji(int id) {
        // A refused emoji leaves the panel open and the timer running, so trying again doesn't
        // lengthen the wait.
        if (timer <= kEmojiInterval) return MessageTip2::Inst()->Show(Config::Str("string_fayantaipinfanle"));
        NetSender::SendEmoji(std::to_string(id));
        HidePanel();
        timer = 0;
    }

    void OnClickSend() {
        if (chatContent->GetText().empty()) return;
        NetSender::SendChatMsg(chatContent->GetText());
        chatContent->SetText("");
        HidePanel();
    }

    void OnEventTableChat(const Args& args) {
        const MsgTableChat& chat = args.Get<MsgTableChat>(0);
        // The seat number indexes emojiInst through at(), which throws when out of range, so it is
        // checked before either kind of bubble is made.
        if (!effectRoot || !Seats::IsValid(chat.seatId)) return;
        if (chat.isFace <= 0) return PlayChatMsg(chat.seatId, chat.msg);
        // An emoji travels as its id in text form; one that isn't a number is dropped.
        if (const auto id = Strings::TryParseInt(chat.msg)) PlayChatEmoji(chat.seatId, *id);
    }

    void PlayChatEmoji(int seatId, int id) {
        ShowBubble(seatId, *emojiPrefab)->GetComponent<Animator>()->Play("chat_emoji_" + std::to_string(id));
    }

    void PlayChatMsg(int seatId, const std::string& line) {
        const ObjectRef bubble = ShowBubble(seatId, *msgPrefab);
        const Ref<Text> text = bubble->GetComponentInChildren<Text>();
        text->SetText(line);
        // The order matters: the text must be set before its width is asked, and the width fixed
        // before the height, which grows with each wrapped line. Rounding up and adding one keeps
        // a line from wrapping for a fraction: 120.4 becomes 122.
        const float width = std::min(text->PreferredWidth(), kWidestLine);
        text->Object().SetSize({std::ceil(width) + 1, 0});
        bubble->SetSize(glm::max(Vec2(width, text->PreferredHeight()) + kBubbleMargin, kSmallestBubble));
    }

    // A seat has one bubble at most. The reference into emojiInst lets the new clone take the old
    // one's slot.
    ObjectRef ShowBubble(int seatId, const SceneObject& prefab) {
        ObjectRef& bubble = emojiInst.at(seatId);
        Destroy(bubble);
        bubble = Clone(prefab, effectRoot);
        bubble->SetActive(true);

        const int place = Position::GetRelativeSeat(seatId);
        // Places 1 and 2 get the bubble 200 higher in y, the others 200 lower, with the tail
        // mirrored to match.
        const float inwards = place <= 2 ? 1 : -1;
        bubble->SetLocalPosition(Position::GetSeatPositionUI(place) + Vec2(0, kBubbleRise * inwards));
        if (const ObjectRef tail = bubble->Find("tail")) tail->SetLocalScale({1, inwards, 1});
        Destroy(bubble, kBubbleSeconds);
        return bubble;
    }

    void OnEventPlayerLeave(const Args& args) {
        if (Seats::IsValid(args.Int(1))) Destroy(emojiInst.at(args.Int(1)));
    }

    ObjectRef panel, emojiPrefab, msgPrefab, effectRoot;
    Ref<InputField> chatContent;
    // Seats count from 1, so slot 0 stays empty.
    std::array<ObjectRef, 5> emojiInst;  // by seat number
    TouchListener listener;
    float timer = kEmojiInterval;  // since the last emoji
};

}  // namespace

REEF_COMPONENT(GameUIEmoji);

}  // namespace reef
