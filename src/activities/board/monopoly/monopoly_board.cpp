/*
 * Turns a press and release of the roll button into one move request, then replays the server's
 * answer as a chain of timed steps. The path and rewards are read from `MonopolyData`; `moveStep`
 * marks the place reached in both lists. Hops lead to the first cell, after which rewards and
 * jumps alternate, each step starting the next from its callback or from a panel's button, until
 * `MoveOver` makes the button live again. Meanwhile `Update` scrolls the content after the piece.
 */
#include "activities/board/monopoly/monopoly_board.h"

#include <algorithm>
#include <cmath>

#include "activities/board/monopoly/monopoly_map.h"
#include "activities/board/monopoly/monopoly_rewards.h"
#include "activities/board/monopoly/monopoly_window.h"
#include "activities/protocol/monopoly.h"
#include "battle/engine/position.h"
#include "config/item_id.h"
#include "core/assets/asset.h"
#include "core/audio/audio.h"
#include "core/events/board_events.h"
#include "core/events/event_center.h"
#include "core/global.h"
#include "core/utils/ui_helpers.h"
#include "engine/anim/animator.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "net/net_sender.h"
#include "player/logic.h"
#include "player/me.h"
#include "player/wallet.h"

namespace reef {
namespace {

constexpr std::string_view kBundle = "ui_monopoly";
// Kinds of cell that `MoveStepOver` looks up in `MonopolyMap::mapMoveType` to choose between a
// rocket flight and a plain slide.
constexpr int kPointerCell = 10001, kTransferCell = 10004;

// The two halves of a bounce must add up to `kHopSeconds`, or the piece's bouncing drifts out of
// step with its travel from cell to cell.
constexpr float kHopSeconds = 0.3f, kHopHalf = 0.15f, kHopHeight = 30, kHopLow = -35;
constexpr float kTransferSeconds = 1.5f, kPause = 0.5f, kRocketTurnSeconds = 2, kRocketSpeed = 200;
/// Of the gap between the content and where it should be, closed each frame.
constexpr float kFollowShare = 0.03f, kFollowSlack = 20, kFollowOvershoot = 100, kFollowMargin = 150;

constexpr std::string_view kShake = "activity_monopoly_shake", kThrow = "activity_monopoly_throwdice",
                           kJump = "activity_monopoly_stepjump", kRocket = "activity_monopoly_rocket";

/// Adds a listener to the first button of a panel.
template <class F>
void OnFirstButton(ObjectRef panel, const Tracked* owner, F call) {
    // A null panel, or one without a button, simply gets no listener.
    if (const Ref<Button> button = panel ? panel->GetComponentInChildren<Button>(true) : nullptr)
        button->onClick.Add(Callback<void()>(owner, std::move(call)));
}

/// The angle about z that turns a thing's up towards the direction.
float UpTowards(Vec2 direction) { return glm::degrees(std::atan2(-direction.x, direction.y)); }

}  // namespace

void MonopolyBoard::Describe(Members<MonopolyBoard>& m) {
    m.Base<Component>();
    REEF_FIELDS(MonopolyBoard, chessRoot, chess, boardTran, monopoly, chessImage, button, diceImage, diceAnimator,
                diceMaskImage, content, mask);
    m.Method("OnBtnPointDown", &MonopolyBoard::OnBtnPointDown);
    m.Method("OnBtnPointUp", &MonopolyBoard::OnBtnPointUp);
    m.Method("OnBtnLevel", &MonopolyBoard::OnBtnLevel);
    m.Method("OnItemLess", &MonopolyBoard::OnItemLess);
    m.Method("OnItemLessForce", &MonopolyBoard::OnItemLessForce);
}

void MonopolyBoard::OnEnable() {
    // A `monopoly` that is already set is kept; otherwise the nearest one above is taken. The
    // panels opened later use it without a check.
    if (!monopoly) monopoly = Object().GetComponentInParent<Monopoly>();
    Hear(Events::EVT_MONOPOLY_MAP, &MonopolyBoard::OnMap);
    Hear(Events::EVT_MONOPOLY_SPIN_END, &MonopolyBoard::OnSpinEnd);
}

// The base's version has to be called by hand, since this one replaces it. The sounds are stopped
// here because the steps that would end them may not come while the board is off.
void MonopolyBoard::OnDisable() {
    ListeningComponent::OnDisable();
    StopAudioEffect();
}

bool MonopolyBoard::HasDice() const { return HandlerPlayerProperty::Inst().GetItemCount(ItemId::MONOPOLY_DICE) > 0; }

// The board scrolls, so its panels open over the window.
ObjectRef MonopolyBoard::OpenGetDice() { return Asset::LoadPrefab(monopoly->Object(), kBundle, "monopoly_get_dice"); }

void MonopolyBoard::OnBtnPointDown() {
    // `canMove` stays false from an accepted press until `RestoreButton` or `MoveOver`, so
    // pressing again during a move does nothing. A press without dice leaves it true, and the
    // player can try again after winning some.
    if (!canMove) return;
    if (!HasDice()) {
        OpenGetDice();
        return;
    }
    canMove = false;
    Tweens::Sequence(button).Append(Tweens::Scale(button, 1.1f, 0.05f)).Append(Tweens::Scale(button, 0.f, 0.2f));
    diceImage->SetActive(true);
    Tweens::Scale(diceImage->Parent(), 1.f, 0.2f);
    Audio::PlayEffect(kShake);
}

void MonopolyBoard::OnBtnPointUp() {
    // A flag of its own is needed: the press has already cleared `canMove`, so testing that one
    // here would block every roll. The dice are checked again because a press that just opened the
    // panel for more dice is also followed by a release.
    if (!canClick || !HasDice()) return;
    canClick = false;
    SendMove();
}

void MonopolyBoard::SendMove() { NetSender::SendFishMsg("game", "monopoly_move"); }

void MonopolyBoard::OnBtnLevel() { Asset::LoadPrefab(monopoly->Object(), kBundle, "monopoly_level"); }

void MonopolyBoard::OnSpinEnd(const Args& args) {
    const auto& move = args.Get<MsgMonopolyMove>(0);
    // Nothing has been thrown yet at this point, so a refusal has just the press to undo.
    if (move.code != 0) {
        // A refused roll takes no die: the button is live again, beside the ways to win more.
        RestoreButton();
        OpenGetDice();
        return;
    }
    ThrowDice(move);
}

// Shows the roll by playing the animator state named after it, so a 4 plays `shot_4`. The piece
// sets off a second later, once the dice have been hidden. `mask` stays on until `AfterHops`.
void MonopolyBoard::ThrowDice(const MsgMonopolyMove& move) {
    mask->SetActive(true);
    diceAnimator->Play(fmt::format("shot_{}", move.spinNum));
    Audio::StopEffect(kShake);
    Audio::PlayEffect(kThrow);
    CallAfter(1.f, [this] {
        diceImage->SetActive(false);
        diceMaskImage->SetActive(false);
        Tweens::Scale(diceImage->Parent(), 0.f, 0.2f);
        StartMove();
    });
}

// The three run side by side for one move, so they are stopped together before a new one is built.
void MonopolyBoard::KillSequences() {
    seq.Kill();
    moveJumpScaleseq.Kill();
    moveJumpPosseq.Kill();
}

// Hops the piece from `path[0]` to `path[1]`; any later entries are jumps, left to `MoveStepOver`.
// A path of fewer than two cells has nothing to replay and ends the move at once.
void MonopolyBoard::StartMove() {
    KillSequences();
    const auto& path = MonopolyData::move_list;
    const int cells = MonopolyData::row * MonopolyData::col;
    if (path.size() < 2) return MoveOver();
    // A start of -1 stands before cell 0, so a move from -1 to 2 makes three hops, to 0, 1 and 2.
    // From 3 to 7 there are four hops, taking 1.2 seconds.
    const int start = std::clamp(path[0], -1, cells), target = std::clamp(path[1], 0, cells);
    const int direction = target < start ? -1 : 1;
    const int hops = std::abs(target - start);

    PlayJumpAudio();
    CallAfter(std::max(0.f, static_cast<float>(target - start) * kHopSeconds), [this] { StopJumpAudio(); });

    // Each of the three sequences opens with 0.1 seconds of waiting or squashing, so that their
    // hops begin together. `chessRoot` travels between cells while `chess` stretches and bounces.
    // For four hops the travel ends at 1.3 seconds and `AfterHops` is called at 1.5.
    seq = Tweens::Sequence(chessRoot).AppendInterval(0.1f);
    moveJumpScaleseq = Tweens::Sequence(chess).Append(Tweens::Scale(chess, Vec3(1.1f, 0.9f, 1), 0.1f));
    moveJumpPosseq = Tweens::Sequence(chess).AppendInterval(0.1f);
    // The bounce changes just the height, so the piece's own x is read once and repeated in each
    // tween.
    const float x = chess->AnchoredPosition().x;
    for (int hop = 1, cell = start + direction; hop <= hops; ++hop, cell += direction) {
        seq.Append(Tweens::AnchorPos(chessRoot, GetPt(cell), kHopSeconds).Ease(EaseType::SineOut));
        moveJumpScaleseq.Append(Tweens::Scale(chess, Vec3(0.9f, 1.1f, 1), kHopHalf).Ease(EaseType::QuadOut))
            .Append(Tweens::Scale(chess, Vec3(1.1f, 0.9f, 1), kHopHalf).Ease(EaseType::QuadIn));
        moveJumpPosseq.Append(Tweens::AnchorPos(chess, {x, kHopHeight}, kHopHalf).Ease(EaseType::QuadOut))
            .Append(Tweens::AnchorPos(chess, {x, kHopLow}, kHopHalf).Ease(EaseType::QuadIn));
    }
    // The last hop leaves the piece squashed at 1.1 by 0.9; this brings it back to its normal
    // shape.
    moveJumpScaleseq.Append(Tweens::Scale(chess, 1.f, 0.3f));
    seq.AppendInterval(0.2f).AppendCallback({this, &MonopolyBoard::AfterHops});
}

void MonopolyBoard::AfterHops() {
    mask->SetActive(false);
    // Rewards are lined up with the path: entry 1 belongs to `path[1]`, where the hops ended.
    // `moveStep` is still 1 here.
    const auto& rewards = MonopolyData::move_rewards;
    if (rewards.size() > 1 && !rewards[1].empty()) return ShowStepReward(rewards[1]);
    MoveStepOver();
}

// Goes on from the cell whose reward is done. With the path 3, 7, 15 the first call finds
// `moveStep` at 1, jumps from 7 to 15 and leaves it at 2; the second finds no cell left, stores 15
// as `chessIndex` and ends the move.
void MonopolyBoard::MoveStepOver() {
    const auto& path = MonopolyData::move_list;
    if (moveStep + 1 >= std::ssize(path)) {
        if (!path.empty()) MonopolyData::chessIndex = path.back();
        return MoveOver();
    }
    // The two declarations are evaluated in order, so `to` is read with the step already raised.
    const int from = path[moveStep++], to = path[moveStep];
    // The cell being left decides how the piece jumps, not the one it goes to.
    const auto kind = MonopolyMap::mapMoveType.find(from);
    if (kind != MonopolyMap::mapMoveType.end() && kind->second == kTransferCell) return TransferMove(from, to);
    if (kind != MonopolyMap::mapMoveType.end() && kind->second == kPointerCell) return PointerMove(from, to);
    // The server jumped from a cell that this map has no jump on: follow it plainly, so the move still ends.
    seq = Tweens::Sequence(chessRoot)
              .Append(Tweens::AnchorPos(chessRoot, GetPt(to), kPause))
              .AppendCallback({this, &MonopolyBoard::StepCallback});
}

// The slide takes the same time whatever its length. The sound depends on whether the new cell
// lies higher than the old one.
void MonopolyBoard::TransferMove(int from, int to) {
    Audio::PlayEffect(GetPt(to).y > GetPt(from).y ? "activity_monopoly_stepup" : "activity_monopoly_stepdown");
    seq.Kill();
    seq = Tweens::Sequence(chessRoot)
              .Append(Tweens::AnchorPos(chessRoot, GetPt(to), kTransferSeconds).Ease(EaseType::Linear))
              .AppendInterval(kPause)
              .AppendCallback({this, &MonopolyBoard::StepCallback});
}

void MonopolyBoard::PointerMove(int from, int to) {
    Audio::PlayEffect(kRocket);
    seq.Kill();
    // The rocket that stands on the cell is found by number, such as `item/pointer_7`, and hidden
    // while a separate effect flies in its place. If the board has none, the effect starts from
    // the cell itself.
    const ObjectRef rocket = boardTran->Find(fmt::format("item/pointer_{}", from));
    if (rocket) rocket->SetActive(false);
    const ObjectRef effect = Asset::LoadPrefab(boardTran, kBundle, "pointer_effect");
    const Vec2 start = GetPt(from), end = GetPt(to);
    effect->SetAnchoredPosition(rocket ? rocket->AnchoredPosition() : start);
    // Flight time follows the distance: 500 units take 2.5 seconds, which with the turn and the
    // pause makes 5 seconds in all.
    const float flight = glm::distance(start, end) / kRocketSpeed;
    chessRoot->SetAsLastSibling();
    // The effect turns first; a target straight to the right gives -90 degrees. Its flight is
    // inserted at the end of the turn, just where the piece's begins, and shares its length and
    // easing, so the two travel as one.
    seq = Tweens::Sequence(chessRoot)
              .Append(Tweens::LocalRotate(effect, Vec3(0, 0, UpTowards(end - start)), kRocketTurnSeconds))
              .Append(Tweens::AnchorPos(chessRoot, end, flight).Ease(EaseType::SineInOut))
              .Insert(kRocketTurnSeconds, Tweens::AnchorPos(effect, end, flight).Ease(EaseType::SineInOut))
              .AppendInterval(kPause)
              .AppendCallback(Callback<void()>(this, [this, rocket, effect] {
                  // `StepCallback` has to come last. It can start another rocket at once, and
                  // stopping the sound after that would silence the new flight.
                  Audio::StopEffect(kRocket);
                  if (rocket) rocket->SetActive(true);
                  Destroy(effect);
                  StepCallback();
              }));
}

void MonopolyBoard::StepCallback() {
    const auto& rewards = MonopolyData::move_rewards;
    // The rewards may be a shorter list than the path, so the index is checked first. A cell
    // without a reward passes straight on to the next jump.
    if (moveStep < std::ssize(rewards) && !rewards[moveStep].empty()) return ShowStepReward(rewards[moveStep]);
    MoveStepOver();
}

void MonopolyBoard::ShowStepReward(const MonopolyRewards& rewards) {
    // The first entry decides the panel for the whole list, so the list must not be empty; both
    // callers see to that.
    const int type = rewards.front().type;
    if (type != MonoPolyRewardItem::kStep && type != MonoPolyRewardItem::kRatio) return ShowLevelReward(rewards);
    const Ref<MonopolyReward> panel = Asset::LoadPrefab<MonopolyReward>(monopoly->Object(), kBundle, "monopoly_reward");
    panel->InitRewardPanel(rewards);
    const ObjectRef panelObject = panel->Object();
    // The replay waits here until the button is clicked. `rewards` is captured as a copy, because
    // the list it refers to belongs to `MonopolyData` and could change while the panel is open.
    OnFirstButton(panelObject, this, [this, rewards, panelObject] {
        Monopoly::CheckRewardGangZhu(rewards);
        Destroy(panelObject);
        MoveStepOver();
        EventCenter::Trigger(Events::EVT_MONOPOLY_ADDITION_CHANGE);
    });
}

void MonopolyBoard::ShowLevelReward(const MonopolyRewards& rewards) {
    const auto panel = Asset::LoadPrefab<MonopolyFinalReward>(monopoly->Object(), kBundle, "monopoly_finish");
    panel->Init(false, rewards);
    const ObjectRef panelObject = panel->Object();
    // A finished level ends the move without going back to `MoveStepOver`, so `chessIndex` is not
    // set here; the new map is asked for instead. After the last level the grand prize comes
    // first, and its panel takes over the request and the end of the move.
    OnFirstButton(panelObject, this, [this, rewards, panelObject] {
        if (MonopolyData::IsLastMission()) {
            ShowGrandReward();
        } else {
            NetSender::SendFishMsg("game", "monopoly_map");
            OnBtnLevel();
            MoveOver();
        }
        Destroy(panelObject);
        Monopoly::CheckRewardGangZhu(rewards);
    });
}

void MonopolyBoard::ShowGrandReward() {
    const auto panel = Asset::LoadPrefab<MonopolyFinalReward>(monopoly->Object(), kBundle, "monopoly_finish");
    panel->Init(true, MonopolyData::finalRewards);
    const ObjectRef panelObject = panel->Object();
    OnFirstButton(panelObject, this, [this, panelObject] {
        NetSender::SendFishMsg("game", "monopoly_map");
        Destroy(panelObject);
        OnBtnLevel();
        MoveOver();
        Monopoly::CheckRewardGangZhu(MonopolyData::finalRewards);
    });
}

// Undoes a press. It differs from `MoveOver` in sending nothing and in leaving `diceMaskImage`
// alone, which is hidden by a throw and not by a press.
void MonopolyBoard::RestoreButton() {
    moveStep = 1;
    canMove = canClick = true;
    Audio::StopEffect(kShake);
    diceImage->SetActive(false);
    Tweens::Scale(diceImage->Parent(), 0.f, 0.2f);
    Tweens::Sequence(button).Append(Tweens::Scale(button, 1.1f, 0.3f)).Append(Tweens::Scale(button, 1.f, 0.1f));
}

void MonopolyBoard::MoveOver() {
    // The next move's first reward and jump are counted from 1 again.
    moveStep = 1;
    canMove = canClick = true;
    NetSender::SendFishMsg("game", "monopoly_task_notify");
    Tweens::Sequence(button).Append(Tweens::Scale(button, 1.1f, 0.3f)).Append(Tweens::Scale(button, 1.f, 0.1f));
    if (!HasDice()) OpenGetDice();
    diceMaskImage->SetActive(true);
}

void MonopolyBoard::OnMap(const Args& args) {
    if (args.Get<MsgMonopolyMap>(0).code != 0) return;
    // `chessIndex` must hold the new map's cell before the event arrives, as the message is read
    // for its code alone.
    const Vec2 point = GetPt(MonopolyData::chessIndex);
    Tweens::AnchorPos(chessRoot, point, 0.6f);
    chessRoot->SetAsLastSibling();
    Utils::SetHeadSprite(Me::headUrl, chessImage);
    chessRoot->SetAnchoredPosition(point);
    PlaceContent();
}

// Gives the content's offset that keeps the piece in view: the higher the piece, the smaller the
// offset. With content 3000 high, a screen of 1000 and half a board of 1200, a piece at 0 gives
// 1150, one at 1000 gives 150, and one at 1200 gives -50, held at 0. The inner `max` keeps the
// upper bound from falling below the lower, which `std::clamp` requires.
float MonopolyBoard::FollowTarget(float pieceY) const {
    const float screen = Position::uiHeight, height = content->Size().y;
    const float boardHalf = static_cast<float>(MonopolyData::row) * MonopolyData::sy * 0.5f;
    const float target = height - (pieceY + boardHalf - screen * 0.5f) - screen - kFollowMargin;
    // Kept within the content, so that a tall window never scrolls past the board's edges into empty space.
    return std::clamp(target, 0.f, std::max(0.f, height - screen));
}

// Jumps straight to the piece for a fresh map, where `Update` would glide there.
void MonopolyBoard::PlaceContent() {
    content->SetAnchoredPosition({content->AnchoredPosition().x, FollowTarget(GetPt(MonopolyData::chessIndex).y)});
}

// Glides towards the piece by a share of what is left, so it slows as it nears. At 500 with a
// target of 300 the first step is 6 units, to 494. Within `kFollowSlack` it rests, so small
// bounces do not stir the board.
void MonopolyBoard::Update() {
    const float y = content->AnchoredPosition().y;
    const float gap = y - FollowTarget(chessRoot->AnchoredPosition().y);
    if (std::abs(gap) <= kFollowSlack) return;
    if (y <= -kFollowOvershoot && gap > 0) return;
    if (gap <= 0 && y >= content->Size().y - Position::uiHeight) return;
    content->SetAnchoredPosition({content->AnchoredPosition().x, y - gap * kFollowShare});
}

void MonopolyBoard::PlayJumpAudio() { Audio::PlayEffect(kJump); }

void MonopolyBoard::StopJumpAudio() { Audio::StopEffect(kJump); }

void MonopolyBoard::StopAudioEffect() {
    for (const auto sound : {kRocket, kShake, kJump}) Audio::StopEffect(sound);
}

void MonopolyBoard::OnItemLess() { OpenItemLess(false); }

void MonopolyBoard::OnItemLessForce() { OpenItemLess(true); }

void MonopolyBoard::OpenItemLess(bool force) {
    const ObjectRef prompt = Asset::LoadPrefab(monopoly->Object(), kBundle, "monopoly_less_item");
    const std::vector<Ref<Button>> buttons = prompt->GetComponentsInChildren<Button>(true);
    // The order of the buttons in the prefab matters: the first dismisses, the second leads to
    // more dice.
    if (buttons.size() < 2) return;
    // When forced, dismissing the prompt closes the whole board window too.
    buttons[0]->onClick.Add(
        Callback<void()>(this, [this, prompt, force] { force ? monopoly->CloseWindow() : Destroy(prompt); }));
    buttons[1]->onClick.Add(Callback<void()>(this, [this] {
        // In a battle the way to more dice is the table itself.
        if (Global::currentScene == "game") return monopoly->CloseWindow();
        if (Global::currentScene == "lobby") Logic::EnterRoom(0, true);
    }));
}

REEF_COMPONENT(MonopolyBoard);

void MonopolyDiceButton::Describe(Members<MonopolyDiceButton>& m) {
    m.Base<Component>();
    REEF_FIELDS(MonopolyDiceButton, board);
}

// `board` must be set before the first touch, as neither handler checks it. The press and the
// release belong together: the first starts the shaking, the second sends the roll.
void MonopolyDiceButton::OnPointerDown(const PointerEvent&) { board->OnBtnPointDown(); }

void MonopolyDiceButton::OnPointerUp(const PointerEvent&) { board->OnBtnPointUp(); }

REEF_COMPONENT(MonopolyDiceButton);

}  // namespace reef
