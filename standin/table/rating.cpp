// The request for a rating. A player who has not answered it yet is asked, at most once a day, after catching a boss:
// the next lottery draw or mermaid's game then ends with the rating prompt. A praise earns gold once; a suggestion is
// thanked, and its words are not kept.

#include "engine/text/date_time.h"
#include "standin/data/kept.h"
#include "standin/table/catching.h"

namespace reef::standin {
namespace {

constexpr int64_t kPraiseGold = 20000;  // once an account
constexpr int kAfterTheLottery = 4;     // the prompt's source, as the client names it
constexpr char kNotes[] = "rating";

enum Feedback { kPraise = 1, kSuggestion = 2 };
enum Code { kDone, kRefused };

struct Answers {
    std::string askedOn;  ///< yyyyMMdd
    bool answered = false, praised = false, paid = false;

    static constexpr auto Note() {
        return NoteOf{kNotes, std::tuple{Field("askedOn", &Answers::askedOn), Field("answered", &Answers::answered),
                                         Field("praised", &Answers::praised), Field("paid", &Answers::paid)}};
    }
    static Answers Of(const Player& player) { return Note().Read(player); }
    void Keep(Player& player) const { Note().Write(player, *this); }
};

std::string Today() { return DateTime::Now().Format("yyyyMMdd"); }

void AskAfterABoss(const Catch& caught, Goods&) {
    Seat& seat = caught.seat;
    if (seat.IsRobot()) return;
    Answers answers = Answers::Of(*seat.player);
    if (answers.answered || answers.askedOn == Today()) return;
    answers.askedOn = Today();
    answers.Keep(*seat.player);
    seat.link->Send("game", "pop_tu_cao", Json::Object({{"popType", kAfterTheLottery}}));
}

void Answer(Link& link, const Json& params) {
    const int feedback = params.Int("type");
    if (feedback != kPraise && feedback != kSuggestion) {
        return link.Send("game", "tu_cao", Json::Object({{"code", kRefused}, {"userId", link.player->id}}));
    }
    Answers answers = Answers::Of(*link.player);
    answers.answered = true;
    answers.praised = answers.praised || feedback == kPraise;
    answers.Keep(*link.player);
    link.Send("game", "tu_cao", Json::Object({{"code", kDone}, {"userId", link.player->id}}));
}

/// The praise's reward, for a player back from the store's page.
void Reward(Link& link, const Json&) {
    Answers answers = Answers::Of(*link.player);
    if (!answers.praised || answers.paid) {
        return link.Send("game", "reward_tu_cao", Json::Object({{"code", kRefused}, {"userId", link.player->id}}));
    }
    answers.paid = true;
    answers.Keep(*link.player);
    link.player->Give({{kGold, kPraiseGold}});
    link.Send("game", "reward_tu_cao",
              Json::Object({{"code", kDone}, {"userId", link.player->id}, {"reward_chip", kPraiseGold}}));
}

const OnBossCaught kAsk{&AskAfterABoss};
const Request kRequests[] = {{"game/five_star_praise", &Answer}, {"game/reward_tu_cao", &Reward}};

}  // namespace
}  // namespace reef::standin
