/*
 * Claims each registered box once: its id waits in a static set shared by all effects and is taken
 * out before the request goes to the server, whether by a single claim, the sweep or an effect's
 * end.
 */
#include "battle/effects/settle_box.h"

#include "battle/effects/effect_support.h"
#include "net/requests/table.h"

namespace reef {

REEF_COMPONENT(GameEffectSettleBox);

void GameEffectSettleBox::Describe(Members<GameEffectSettleBox>& m) {
    m.Base<Component>();
    REEF_FIELDS(GameEffectSettleBox, evtId, boxId);
}

void GameEffectSettleBox::AddSettleBox(int boxId) {
    if (boxId > 0) boxIdSet.insert(boxId);
}

// Registers nothing itself: unless AddSettleBox has been given the same id, the claim at
// destruction sends no request.
Ref<GameEffectSettleBox> GameEffectSettleBox::Create(ObjectRef effect, int boxId, int evtId) {
    const Ref<GameEffectSettleBox> box = effect->AddComponent<GameEffectSettleBox>();
    box->boxId = boxId;
    box->evtId = evtId;
    return box;
}

void GameEffectSettleBox::GetSettleBox(int boxId, int evtId) {
    if (evtId > 0) Effects::CommitCredit(evtId);
    // An id already claimed or never added erases nothing, so no request follows.
    if (boxIdSet.erase(boxId) > 0) NetSender::GetSettleBox(boxId);
}

// The set is emptied before the first request, so effects destroyed later find their ids gone.
void GameEffectSettleBox::GetAllSettleBox() {
    for (const int boxId : std::exchange(boxIdSet, {})) NetSender::GetSettleBox(boxId);
}

void GameEffectSettleBox::OnDestroy() { GetSettleBox(boxId, evtId); }

REEF_EXPOSE(GameEffectSettleBox, s) {
    s.Function("AddSettleBox", &GameEffectSettleBox::AddSettleBox);
    s.Function("Create", &GameEffectSettleBox::Create);
    s.Function("GetSettleBox", &GameEffectSettleBox::GetSettleBox);
    s.Function("GetAllSettleBox", &GameEffectSettleBox::GetAllSettleBox);
}

}  // namespace reef
