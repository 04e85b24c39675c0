// The own seat's panel in a match: the score with the day's two goals, and the bullets left on a coloured bar. It
// stands on the left for seats 1 and 3 and on the right for 2 and 4; the two differ in two small ways only.

#include <algorithm>

#include "activities/battle_events/arena.h"
#include "activities/battle_events/arena/arena_hud.h"
#include "battle/effects/drops/item_flights.h"
#include "battle/effects/effect_support.h"
#include "battle/effects/game_effect.h"
#include "battle/engine/position.h"
#include "battle/protocol/game.h"
#include "battle/protocol/players.h"
#include "config/arena.h"
#include "config/item_id.h"
#include "core/assets/asset.h"
#include "core/audio/audio.h"
#include "core/events/battle_events.h"
#include "core/events/contest_events.h"
#include "core/utils/number_format.h"
#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "player/me.h"

namespace reef {
namespace {

constexpr int kCompetition = 9101;
/// Goal 2 shows once the score reaches this.
constexpr int kSecondGoalFrom = 1000;
/// How far down a marker slides as its goal comes near.
constexpr float kScaleLength = -330;
constexpr float kSecondGoalAbove = 100;
constexpr float kGreenFrom = 0.6f, kYellowFrom = 0.4f;
constexpr float kBounceSeconds = 0.05f, kBounceScale = 1.1f;
constexpr float kDiamondCreditSeconds = 2;

}  // namespace

// Both sides run this same code. Its handlers write the shared Arena::arenaScore and
// Arena::leftBullet and then redraw from them, so the values outlast the panel and can be read
// elsewhere, as IsOutOfBullets does.
class ArenaScore : public ListeningComponent {
public:
    static void Describe(Members<ArenaScore>& m) {
        REEF_FIELDS(ArenaScore, ani, textScore, textBullet, bulletBg, reward1, reward2, rewardScore1, rewardScore2,
                    rewardNum1, rewardNum2, score1, score2, rewards1, rewards2, stage1, stage2, clubImg, clubHeight,
                    trophy, scoreTips, totalBullet);
    }

    Ref<Animator> ani;
    Ref<Text> textScore, textBullet;
    Ref<Image> bulletBg;
    ObjectRef reward1, reward2;
    Ref<Text> rewardScore1, rewardScore2, rewardNum1, rewardNum2;
    int score1 = 0, score2 = 0, rewards1 = 0, rewards2 = 0;
    // True once a goal needs no marker any more: it was reached, or it was not open when the panel
    // started.
    bool stage1 = false, stage2 = false;
    Ref<Image> clubImg;
    int clubHeight = 0;
    Ref<ArenaTrophy> trophy;
    Ref<Text> scoreTips;
    // The count that makes a full bar. It is a bound field, so the template may set another value
    // than this default.
    float totalBullet = 2000;

protected:
    struct Side {
        bool groupsDigits;  ///< the prizes' counts with "," every three digits
        bool emptiesAtEnd;  ///< the bullets drop to 0 with the match's end
    };
    explicit ArenaScore(Side side) : side(side) {}

private:
    void OnEnable() override {
        Hear(Events::ARENA_SYNC_SCORE, &ArenaScore::OnSyncScore);
        Hear(Events::ARENA_SYNC_BULLET, &ArenaScore::OnSyncBullet);
        Hear(Events::PLAYER_FIRE, &ArenaScore::OnFire);
        Hear(Events::EVT_ARENA_SHOW_TITLE, &ArenaScore::OnTaskPrize);
        if (side.emptiesAtEnd) Hear(Events::EVT_ARENA_END, [this] { SetBullets(0); });
    }

    void OnStart() override {
        const Shared<PlayerInfo> me = Game::players ? Game::players->me() : nullptr;
        // Without an own player the shared values stay as they were, and the panel shows those.
        if (me) {
            Arena::leftBullet = me->leftBullet;
            Arena::arenaScore = me->score;
        }
        textScore->SetText(std::to_string(Arena::arenaScore));
        SetBullets(Arena::leftBullet);
        if (const auto row = Config::GetCompetition(kCompetition)) {
            score1 = row->dailygoal_1, score2 = row->dailygoal_2;
            rewards1 = row->reward_1_number, rewards2 = row->reward_2_number;
            rewardScore1->SetText(std::to_string(score1));
            rewardScore2->SetText(std::to_string(score2));
            rewardNum1->SetText("x" + Count(rewards1));
            rewardNum2->SetText("x" + Count(rewards2));
        }
        const auto& open = me ? me->dailyTask : std::nullopt;
        const bool hasGoals = open && !open->empty();
        // The player's list holds the goals still open, so a goal missing from it counts as done:
        // a list with just score2 gives stage1 true and stage2 false. The goals must have been
        // read from the config before this search.
        stage1 = !hasGoals || std::ranges::find(*open, score1) == open->end();
        stage2 = !hasGoals || std::ranges::find(*open, score2) == open->end();
        // Last, as it needs the score, the goals and both stages. A goal still open but already
        // passed pays out its flight right here.
        PlaceGoals();
    }

    std::string Count(int number) const {
        return side.groupsDigits ? Utils::GetGainNumberString(number) : std::to_string(number);
    }

    static bool IsOwnSeat(const Args& args) { return args.Int(0) == Game::seatId; }

    void OnSyncScore(const Args& args) {
        if (!IsOwnSeat(args)) return;
        // A task's prize is counted by the server at once, but shown only when its cup has flown.
        const int shown = Arena::isArenaTaskRewardEnd ? args.Int(1) - Arena::arenaTaskScore : args.Int(1);
        // With a prize of 500 in flight, a synced 2300 shows as 1800, and OnTaskPrize adds the 500
        // when the cup arrives.
        Bounce();
        Arena::arenaScore = shown;
        textScore->SetText(std::to_string(shown));
        PlaceGoals();
    }

    void OnSyncBullet(const Args& args) {
        if (IsOwnSeat(args)) SetBullets(args.Int(1));
    }

    void OnFire(const Args& args) {
        // Counts the own shot down at once without waiting for the server; the next sync
        // overwrites the guess. The test for more than 0 keeps the count from going negative.
        if (args.Long(0) == Me::userId && Arena::leftBullet > 0) SetBullets(Arena::leftBullet - 1);
    }

    void OnTaskPrize(const Args& args) {
        // The event also comes without a prize; then the score and the pending flag stay
        // untouched.
        if (args.Count() == 0) return;
        // Cleared as the prize is added, so that the next sync shows the server's full score and
        // does not subtract it again.
        Arena::isArenaTaskRewardEnd = false;
        Bounce();
        Arena::arenaScore += args.Int(0);
        textScore->SetText(std::to_string(Arena::arenaScore));
        PlaceGoals();
    }

    void Bounce() {
        if (trophy) trophy->ShowTrophyAnimation(1);
        const ObjectRef label = textScore->Object();
        // A bounce may start while another is running, so the scale is put back to 1 first.
        label->SetLocalScale(1);
        Tweens::Sequence(label)
            .Append(Tweens::Scale(label, kBounceScale, kBounceSeconds).Ease(EaseType::ExpoInOut))
            .Append(Tweens::Scale(label, 1, kBounceSeconds));
    }

    void SetBullets(int bullets) {
        Arena::leftBullet = bullets;
        textBullet->SetText(std::to_string(bullets));
        const float fill = static_cast<float>(bullets) / totalBullet;
        bulletBg->SetFillAmount(fill);
        // The limits themselves fall to the lower colour. Of 2000 bullets, 1201 are green, 1200
        // yellow and 800 red.
        const char* sprite = fill > kGreenFrom    ? "arena_img_green"
                             : fill > kYellowFrom ? "arena_img_yellow"
                                                  : "arena_img_red";
        bulletBg->SetSprite(Asset::LoadSprite("atlas_arena", sprite));
    }

    static void MoveY(const ObjectRef& marker, float y) {
        marker->SetActive(true);
        const Vec3 at = marker->LocalPosition();
        marker->SetLocalPosition(Vec3(at.x, y, at.z));
    }

    // Runs after every change of the score. The first goal is settled before the second, because
    // the second's place depends on stage1, which may turn true in this very pass.
    void PlaceGoals() {
        const int score = Arena::arenaScore;
        if (stage1) {
            reward1->SetActive(false);
        } else if (score == 0) {
            // Shown where it stands, without a move; the first points start the slide.
            reward1->SetActive(true);
        } else if (score >= score1) {
            // Set before the flight starts, so later passes take the first branch and the prize
            // flies once.
            stage1 = true;
            reward1->SetActive(false);
            FlyDiamonds(rewards1);
        } else {
            // The casts keep the fraction, which integer division would cut to 0. A score of 1000
            // towards a goal of 2000 gives -165, half the slide.
            MoveY(reward1, static_cast<float>(score) / static_cast<float>(score1) * kScaleLength);
        }

        if (stage2 || score < kSecondGoalFrom) {
            reward2->SetActive(false);
        } else if (stage1) {
            if (score >= score2) {
                stage2 = true;
                reward1->SetActive(false);
                reward2->SetActive(false);
                FlyGold(rewards2);
            } else {
                // With the first goal done, the second marker slides on its own share of the way,
                // measured from 0 and not from the first goal.
                MoveY(reward2, static_cast<float>(score) / static_cast<float>(score2) * kScaleLength);
            }
        } else {
            // While the first goal is open the second marker keeps 100 above it, so reward1 must
            // have been moved already: at -165 it puts this one at -65.
            MoveY(reward2, reward1->LocalPosition().y + kSecondGoalAbove);
        }
    }

    void FlyDiamonds(int count) {
        const auto flight = Effects::Load<GameEffectDiamondFly>(Object(), "diamond_fly");
        if (!flight) return;
        flight->ptFrom = Vec2(0);
        flight->ptTo = Position::GetFirePositionUI(Position::GetRelativeSeat(Game::seatId));
        flight->seatId = Game::seatId;
        flight->count = count;
        // Ties the flight to a credit booked for the same seat and count. It comes after the load
        // check, so no credit is booked for a flight that could not be loaded.
        flight->evtId = Effects::BookCredit(Game::seatId, kDiamondCreditSeconds, count, ItemId::kDiamond);
        Audio::PlayEffect("drop_diamond");
    }

    static void FlyGold(int count) {
        if (GameEffect::inst) GameEffect::inst->GoldPie(Game::seatId, Vec2(0), count, true, true, 0);
    }

    // Fixed by the derived class's constructor, so OnEnable can already rely on it.
    const Side side;
};

class ArenaScoreLeft final : public ArenaScore {
public:
    ArenaScoreLeft() : ArenaScore({.groupsDigits = true, .emptiesAtEnd = true}) {}
    static void Describe(Members<ArenaScoreLeft>& m) { m.Base<ArenaScore>(); }
};

/// It keeps its last count at the end: the result covers it a moment later anyway.
class ArenaScoreRight final : public ArenaScore {
public:
    ArenaScoreRight() : ArenaScore({.groupsDigits = false, .emptiesAtEnd = false}) {}
    static void Describe(Members<ArenaScoreRight>& m) { m.Base<ArenaScore>(); }
};

REEF_COMPONENT(ArenaScoreLeft);
REEF_COMPONENT(ArenaScoreRight);

}  // namespace reef
