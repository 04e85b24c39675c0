#pragma once

#include "activities/board/monopoly_data.h"
#include "core/events/listening_component.h"
#include "engine/anim/tween.h"
#include "engine/widgets/pointer.h"

namespace reef {

class Animator;
class Image;
class Monopoly;
struct MsgMonopolyMap;
struct MsgMonopolyMove;

/// The board under the map: the piece, the roll button and the dice, and the replay of each move that the server sent.
class MonopolyBoard final : public ListeningComponent {
public:
    static void Describe(Members<MonopolyBoard>& m);

    static Vec2 GetPt(int cell) { return MonopolyData::GetPt(cell); }

    void OnBtnPointDown();
    void OnBtnPointUp();
    void SendMove();
    void OnBtnLevel();
    void OnItemLess();
    void OnItemLessForce();
    void PlayJumpAudio();
    void StopJumpAudio();
    void StopAudioEffect();

    /// The cells that the rest of the move visits, each after its reward.
    void MoveStepOver();
    void MoveOver();

    ObjectRef chessRoot, chess, boardTran, diceImage, diceMaskImage, content, mask;
    Ref<Monopoly> monopoly;
    Ref<Image> chessImage;
    ObjectRef button;
    Ref<Animator> diceAnimator;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void OnMap(const Args& args);
    void OnSpinEnd(const Args& args);
    void ThrowDice(const MsgMonopolyMove& move);
    void StartMove();
    void AfterHops();
    void StepCallback();
    void TransferMove(int from, int to);
    void PointerMove(int from, int to);
    void ShowStepReward(const MonopolyRewards& rewards);
    void ShowLevelReward(const MonopolyRewards& rewards);
    void ShowGrandReward();
    void RestoreButton();
    void KillSequences();
    float FollowTarget(float pieceY) const;
    void PlaceContent();
    bool HasDice() const;
    ObjectRef OpenGetDice();
    void OpenItemLess(bool force);

    int moveStep = 1;
    bool canMove = true, canClick = true;
    Tween seq, moveJumpScaleseq, moveJumpPosseq;
};

/// Tells the board when its roll button is pressed and when it is let go.
class MonopolyDiceButton final : public Component, public PointerDownHandler, public PointerUpHandler {
public:
    static void Describe(Members<MonopolyDiceButton>& m);

    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;

    Ref<MonopolyBoard> board;
};

}  // namespace reef
