/*
 * Turns a card by rotating bg with tweens and switches fg while the card is edge on, when the
 * change cannot be seen. Turn and Circle first kill the sequence held in seq, so that two never
 * pull at one card. Both end flat and then request a new sorting.
 */
#include "activities/chance/skill/cards/flip_card.h"

#include "battle/effects/sorting/sorting_node.h"

namespace reef {
namespace {

const Vec3 kEdgeOn{0, 90, 0}, kOtherEdge{0, -90, 0}, kFlat{0, 0, 0};

void Resort() { SortingNodeManager::needSorting = true; }

}  // namespace

void FlipCard::Describe(Members<FlipCard>& m) {
    REEF_FIELDS(FlipCard, bg, fg);
    m.Method("FlipToBack", &FlipCard::FlipToBack);
    m.Method("FlipToFront", &FlipCard::FlipToFront);
    m.Method("Circle", &FlipCard::Circle);
    m.Method("Kill", &FlipCard::Kill);
}

void FlipCard::Kill() {
    seq.Kill();
    seq = {};
}

// Every step takes kHalfTurn, 0.5, whatever its angle: Turn has two steps and lasts 1, Circle has
// three and lasts 1.5.
Tween FlipCard::TurnTo(Vec3 degrees) const { return Tweens::LocalRotate(bg, degrees, kHalfTurn); }

void FlipCard::Turn(bool faceUp) {
    Kill();
    if (!bg) return;
    seq = Tweens::Sequence(Object())
              .Append(TurnTo(kEdgeOn))
              .AppendCallback([this, faceUp] { ShowFace(faceUp); })
              .Append(TurnTo(kFlat))
              .AppendCallback([] { Resort(); });
}

void FlipCard::Circle() {
    Kill();
    if (!bg) return;
    seq = Tweens::Sequence(Object())
              .Append(TurnTo(kEdgeOn))
              .AppendCallback([this] { ShowFace(false); })
              .Append(TurnTo(kOtherEdge))
              .AppendCallback([this] { ShowFace(true); })
              .Append(TurnTo(kFlat))
              .AppendCallback([] { Resort(); });
}

REEF_COMPONENT(FlipCard);

}  // namespace reef
