/*
 * Offers the room that a new weapon opens, and drives a two-page slider. Init must run first,
 * since the weapon it stores selects the picture and the room. Go2Room leaves its choice in Logic
 * and RoomList, where the lobby scene finds it. The slider is separate: a click or a release sets
 * a target, and Update moves the scrollbar there.
 */
#include "lobby/rooms/unlock_fish_room_box.h"

#include "core/events/event_center.h"
#include "core/events/lobby_events.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/toggle.h"
#include "net/requests/table.h"
#include "player/logic.h"
#include "player/room_list.h"

namespace reef {
namespace {

constexpr float kSnapDistance = 0.01f, kSmoothSeconds = 0.2f;

}  // namespace

void UnlockFishRoomBox::Describe(Members<UnlockFishRoomBox>& m) {
    m.Base<WindowBase>();
    REEF_FIELDS(UnlockFishRoomBox, closeBtn, times_300show, times_3000show, times_8000show, weaponId);
    m.Method("Init", &UnlockFishRoomBox::Init);
    m.Method("Go2Room", &UnlockFishRoomBox::Go2Room);
    m.Method("CloseBtnEvent", &UnlockFishRoomBox::CloseBtnEvent);
}

void UnlockFishRoomBox::Init(int unlockedWeapon) {
    weaponId = unlockedWeapon;
    times_300show->SetActive(weaponId == kOpensSecondRoom);
    times_3000show->SetActive(weaponId == kOpensThirdRoom);
    times_8000show->SetActive(weaponId == kOpensFourthRoom);
    // The weapon for the second room gets no close button, and CloseBtnEvent likewise leads that
    // player into the room.
    closeBtn->SetActive(weaponId > kOpensSecondRoom);
}

void UnlockFishRoomBox::Go2Room() {
    // Weapons other than the first two lead to 28005. This and autoQuickStart are set before
    // LeaveGame, so they are in place when the lobby starts.
    Logic::enterRoomId = weaponId == kOpensSecondRoom ? 28002 : weaponId == kOpensThirdRoom ? 28003 : 28005;
    RoomList::autoQuickStart = true;
    NetSender::LeaveGame();
    // Set before the event, so its listeners see it.
    isUnlockNewRoom = true;
    EventCenter::Trigger(Events::EVT_GO_NEW_ROOM);
}

void UnlockFishRoomBox::CloseBtnEvent() {
    if (weaponId == kOpensSecondRoom) Go2Room();
    CloseWindow();
}

REEF_COMPONENT(UnlockFishRoomBox);

REEF_EXPOSE(UnlockFishRoomBox, s) { s.Variable("isUnlockNewRoom", &UnlockFishRoomBox::isUnlockNewRoom); }

void UnlockRoomSlider::Describe(Members<UnlockRoomSlider>& m) {
    REEF_FIELDS(UnlockRoomSlider, m_Scrollbar, txtObjs, toggleObjs);
    m.Method("OnButtonClick", &UnlockRoomSlider::OnButtonClick);
}

void UnlockRoomSlider::OnPointerUp() {
    // A release at exactly 0.5 goes to page 0.
    OnButtonClick(m_Scrollbar->GetValue() <= 0.5f ? 0 : 1);
    // The spring starts from rest after a drag, without speed left from an earlier move.
    mMoveSpeed = 0;
}

void UnlockRoomSlider::OnButtonClick(int page) {
    if (page == 0 || page == 1) ShowPage(page);
    // A page other than 0 or 1 keeps the previous target, and the bar moves back to it.
    mNeedMove = true;
}

void UnlockRoomSlider::ShowPage(int page) {
    mTargetValue = static_cast<float>(page);
    for (const ObjectRef& text : txtObjs) text->SetActive(text == txtObjs.at(page));
    toggleObjs.at(page)->SetOn(true);
}

void UnlockRoomSlider::Update() {
    if (!mNeedMove) return;
    const float gap = m_Scrollbar->GetValue() - mTargetValue;
    if (std::abs(gap) < kSnapDistance) {
        mNeedMove = false;
        // The spring only approaches its target, so the last 0.01 is closed by setting the value
        // outright.
        return m_Scrollbar->SetValue(mTargetValue);
    }
    // One step of a critically damped spring.
    const float rate = 2 / kSmoothSeconds, decay = std::exp(-rate * Time::Delta());
    // From rest with a gap of 1 and a frame of 0.02 s, the rate is 10, push is 0.2 and decay about
    // 0.819, so the gap becomes 1.2 * 0.819, or 0.98. Push needs the old speed and must be
    // computed before the next line changes it.
    const float push = (mMoveSpeed + rate * gap) * Time::Delta();
    mMoveSpeed = (mMoveSpeed - rate * push) * decay;
    m_Scrollbar->SetValue(mTargetValue + (gap + push) * decay);
}

REEF_COMPONENT(UnlockRoomSlider);

}  // namespace reef
