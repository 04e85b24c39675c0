/*
 * Runs the pirate map: the server decides each move, and this window plays it and then acts on the
 * node reached. A press sends the request and hides the button; the move event spins the compass,
 * whose end calls MoveToNext, and the ship's arrival calls DealNodeAction. A teleport skips the
 * compass and asks for its own next move. Map, position, direction and prizes are shared through
 * GameCorsairData, while each node keeps its own copy of its item code.
 */
#include "activities/board/corsair/corsair_main.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "activities/board/corsair/corsair_panels.h"
#include "activities/protocol/corsair.h"
#include "config/item_id.h"
#include "core/assets/asset.h"
#include "core/audio/audio.h"
#include "core/events/board_events.h"
#include "core/events/event_center.h"
#include "core/events/player_events.h"
#include "core/events/ui_events.h"
#include "core/utils/number_format.h"
#include "engine/anim/tween.h"
#include "engine/render/screen.h"
#include "engine/scene/time.h"
#include "engine/text/strings.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "net/net_center.h"
#include "net/requests/activities.h"
#include "player/wallet.h"

namespace reef {
namespace {

namespace Data = GameCorsairData;
constexpr std::string_view kBundle = "ui_activity_corsair";
constexpr std::string_view kMusic = "activity_free_coin_bgm";
// The seconds for one leg of a voyage, and how far the ship sails out of one edge of the map and
// in from the other.
constexpr float kSailSeconds = 1, kAcross = 100;

/// The template that each node code puts on its node; the others leave it empty.
std::string_view ItemTemplate(int code) {
    static constexpr std::array<std::string_view, 10> kTemplates{
        "", "", "gold_small", "gold_middle", "gold_big", "pirate", "compass", "teleport", "reward", "item"};
    // Codes 0 and 1 have no template, and a code outside the table counts as empty too, so an
    // unknown one leaves its node bare.
    return code >= 0 && code < std::ssize(kTemplates) ? kTemplates[code] : std::string_view{};
}

/// The needle's bearing for a way, 0 to 360 as the needle reads it back, so that the spin always makes its full turns.
float UpTowards(Vec2 direction) {
    // Up is 0 and angles grow anticlockwise: left gives 90, down 180, and right comes out as -90,
    // which is turned into 270.
    const float bearing = glm::degrees(std::atan2(-direction.x, direction.y));
    return bearing < 0 ? bearing + 360 : bearing;
}

int Compasses() { return HandlerPlayerProperty::Inst().GetItemCount(Data::itemId); }

}  // namespace

void CorsairCompass::Describe(Members<CorsairCompass>& m) {
    m.Base<Component>();
    REEF_FIELDS(CorsairCompass, needleTran, corsairMain);
}

void CorsairCompass::Init(Vec2 direction) {
    // The full turns go on top of the bearing. Settle later takes 15 - 7.5 + 2.5 = 10 degrees off,
    // so the needle rests on the bearing only if interiaAngle makes up for those 10; change the
    // two together.
    dstAngle = Vec3(0, 0, UpTowards(direction) + rotateNumber * 360 + interiaAngle);
    // The spin is computed from 0. The windup below goes 15 degrees back and 15 forward, so it
    // ends at 0 again and the spin starts without a jump.
    needleTran->SetLocalEuler(Vec3(0));
    Tweens::Sequence(needleTran)
        .Append(Tweens::LocalRotate(needleTran, Vec3(0, 0, -15), 0.3f, RotateMode::Add).Ease(EaseType::QuadOut))
        .AppendCallback(Callback<void()>(this, [] { Audio::PlayEffect("corsair_xuanzhuan"); }))
        .Append(Tweens::LocalRotate(needleTran, Vec3(0, 0, 15), 0.2f, RotateMode::Add).Ease(EaseType::QuadIn))
        .AppendCallback(Callback<void()>(this, [this] { isRotate = true; }));
}

void CorsairCompass::FixedUpdate() {
    if (!isRotate) return;
    timer += Time::Delta();
    if (timer <= rotateTime) {
        const float left = 1 - timer / rotateTime;
        // Fast at first and slowing to a stop: after half the time left is 0.5, and 1 - 0.25 =
        // 0.75 of the angle is already covered.
        needleTran->SetLocalEuler(dstAngle * (1 - left * left));
        return;
    }
    isRotate = false;
    // The compass is used again for the next move, so its clock has to start from zero.
    timer = 0;
    Settle();
}

void CorsairCompass::Settle() {
    // The needle swings past and back in shrinking steps, then rests for a second so that the
    // player can read the direction before the ship sails.
    Tweens::Sequence(needleTran)
        .Append(Tweens::LocalRotate(needleTran, Vec3(0, 0, -15), 0.35f, RotateMode::Add).Ease(EaseType::QuadInOut))
        .Append(Tweens::LocalRotate(needleTran, Vec3(0, 0, 7.5f), 0.25f, RotateMode::Add).Ease(EaseType::QuadInOut))
        .Append(Tweens::LocalRotate(needleTran, Vec3(0, 0, -2.5f), 0.15f, RotateMode::Add).Ease(EaseType::QuadOut))
        .AppendInterval(1)
        .AppendCallback(Callback<void()>(this, [this] {
            // The voyage begins only here, when the needle has come to rest; the compass then
            // hides until OnEventMove needs it again.
            corsairMain->MoveToNext();
            Object().SetActive(false);
        }));
}

REEF_COMPONENT(CorsairCompass);

void CorsairMain::Describe(Members<CorsairMain>& m) {
    m.Base<Component>();
    REEF_FIELDS(CorsairMain, corsairCompass, mapNodesGo, boat, boatImage, moveBtn, boatSprite, counterText, gainText,
                dailyRewardSlider, dailyRewardtext, levelSprites, levelImage);
    m.Method("OnClickMove", &CorsairMain::OnClickMove);
    m.Method("OnClickClose", &CorsairMain::OnClickClose);
    m.Method("OnClickOpenLevelPanel", &CorsairMain::OnClickOpenLevelPanel);
    m.Method("OnClickOpenDailyRewardPanel", &CorsairMain::OnClickOpenDailyRewardPanel);
    m.Method("OnClickOpenRulePanel", &CorsairMain::OnClickOpenRulePanel);
    m.Method("DealTransmitPos", &CorsairMain::DealTransmitPos);
}

void CorsairMain::OnEnable() {
    Hear(Events::EVT_CORSAIR_UPDATE_MAP, &CorsairMain::OnEventUpdateMap);
    Hear(Events::EVT_CORSAIR_MOVE, &CorsairMain::OnEventMove);
    Hear(Events::EVT_CORSAIR_NOTIFY_DAILY_REWARD, &CorsairMain::OnEventDaily);
    Hear(Events::EVT_CORSAIR_ITEM_CHANGE, &CorsairMain::OnEventItemChange);
    Hear(Events::EVT_ITEM_INFO_CHG, &CorsairMain::OnEventItemChange);
    // A refused move raises nothing, so the window hears the reply itself to give the button back.
    NetCenter::Listen("game_pirate_move", this, &CorsairMain::OnMoveReply);
}

void CorsairMain::OnDisable() {
    ListeningComponent::OnDisable();
    NetCenter::Ignore("game_pirate_move", this, &CorsairMain::OnMoveReply);
    // A reward that the map was yet to show goes with it: the shown counts may copy the bag again.
    Data::DropHeldReward();
}

void CorsairMain::OnStart() {
    // Other methods find a node by its place in mapNodesGo, so that list must follow the order of
    // the server's map. A name that isn't a number counts as 0.
    mapNodes.clear();
    for (const ObjectRef& node : mapNodesGo)
        mapNodes.push_back({node, Strings::TryParseInt(node->Name()).value_or(0), 0});
    // Asked for after the nodes are built, because OnEventUpdateMap fills the nodes it finds.
    NetSender::CorsairUpdateMap();
    OnEventItemChange();
    EventCenter::Trigger(Events::SPECIAL_GAME_MUSIC_BGN, {kMusic});
}

void CorsairMain::Update() {
    // Counted down while this window is open, and left alone once it has dropped below zero.
    if (Data::dailyRewardLeftSeconds >= 0) Data::dailyRewardLeftSeconds -= Time::Delta();
}

Vec2 CorsairMain::NodePoint(int node) const {
    const ObjectRef& tran = mapNodes.at(node).tran;
    // Nodes and ship may have different parents, so the world position is turned into the space in
    // which the ship's local position is set.
    return Vec2(boat->Parent()->ToLocal(tran->Position()));
}

void CorsairMain::OnEventItemChange() { counterText->SetText(std::to_string(Compasses())); }

void CorsairMain::OnEventUpdateMap() {
    for (int i = 0; i < std::ssize(mapNodes); ++i) {
        mapNode& node = mapNodes[i];
        if (node.tran->ChildCount() > 0) Destroy(node.tran->Child(0));
        // The map must hold a code for each node: at() throws if it is shorter.
        node.item = Data::map.at(i);
        if (const std::string_view prefab = ItemTemplate(node.item); !prefab.empty())
            Asset::LoadPrefab(node.tran, kBundle, prefab);
    }
    boat->SetLocalPosition(NodePoint(Data::pos));
    // A player who comes back to an undecided fight is put straight into the hunt.
    if (Data::map.at(Data::pos) == Data::kPirate && !Data::isOver) OpenHunt();
    if (Data::mission >= 1 && Data::mission <= std::ssize(levelSprites))
        levelImage->SetSprite(levelSprites[Data::mission - 1]);
    gainText->SetText(Utils::GetGainNumberString(Data::totalGain));
    // The ship covers its own node, so the item there is shrunk away until the ship leaves.
    ShowItem(Data::pos, false);
    PlaceMoveButton();
}

void CorsairMain::ShowItem(int node, bool shown) {
    if (node < 0 || node >= std::ssize(mapNodes)) return;
    const ObjectRef& tran = mapNodes[node].tran;
    const float scale = shown ? 1.f : 0.f;
    // The item is scaled and not destroyed, so MoveToNext can bring it back when the ship sails
    // on. An emptied node has no child and is passed over.
    if (tran->ChildCount() > 0) Tweens::Scale(tran->Child(0), Vec3(scale, scale, 1), 1);
}

/// Below the ship, or beside it on the bottom row; once the ship has sailed there, on the side that it came from, since
/// the map's rows lie closer than the button's drop and it would cover the node ahead. A teleport's direction is not
/// the way on.
void CorsairMain::PlaceMoveButton() {
    constexpr int kLastRowFrom = 28;
    constexpr Vec2 kBelow{0, -80}, kBeside{140, 0};
    Vec2 at = Data::pos < kLastRowFrom ? kBelow : kBeside;
    const bool sailed = Data::moveType == Data::kNormal || Data::moveType == Data::kAcross;
    // Sailing right puts the button at x = -140, to the left of the ship. Sailing up puts it at y
    // = -80 below, and sailing down at 80 above.
    if (sailed && Data::dir.x != 0)
        at = Vec2(Data::dir.x > 0 ? -kBeside.x : kBeside.x, 0);
    else if (sailed && Data::dir.y != 0)
        at = Vec2(0, Data::dir.y > 0 ? kBelow.y : -kBelow.y);
    moveBtn->SetLocalPosition(at);
}

ObjectRef CorsairMain::OpenPanel(std::string_view prefab) {
    Audio::PlayEffect("window_show");
    return Asset::LoadPrefab(Object(), kBundle, prefab);
}

void CorsairMain::OnClickMove() {
    // Leaving a teleport takes no compass, so an empty bag doesn't stop the ship there.
    if (Compasses() <= 0 && Data::map.at(Data::pos) != Data::kTeleport) {
        const ObjectRef panel = OpenPanel("corsair_message_lessitem");
        const auto buttons = panel->GetComponentsInChildren<Button>(true);
        if (buttons.size() < 2) return;
        buttons[0]->onClick.Add(Callback<void()>(this, [panel] {
            Audio::PlayEffect("window_hide");
            Destroy(panel);
        }));
        // The second button leaves the whole map, and the notice goes with it as its child.
        buttons[1]->onClick.Add(Callback<void()>(this, [this] { OnClickClose(); }));
        return;
    }
    NetSender::CorsairMove();
    // Hidden until the move is over, so a second request can't be sent meanwhile. OnMoveReply
    // shows it again after a refusal, DealNodeAction after an arrival.
    moveBtn->SetActive(false);
    Audio::PlayEffect("window_show");
}

void CorsairMain::OnMoveReply(const MsgCorsairMove& msg) {
    // A reply without an error leaves the button hidden, for the ship is about to sail.
    if (msg.code != 0) moveBtn->SetActive(true);
}

void CorsairMain::OnEventMove() {
    if (Data::moveType == Data::kTransmit) return MoveToNext();
    OnEventItemChange();
    // Settle switched the compass off after its last spin, and its FixedUpdate has to run for this
    // one.
    corsairCompass->Object().SetActive(true);
    corsairCompass->Init(Data::dir);
}

void CorsairMain::FaceBoat() {
    // A purely vertical move keeps the last facing; to the left the picture is mirrored.
    if (Data::dir.x != 0) boatImage->Object().SetLocalScale(Vec3(Data::dir.x > 0 ? 1.f : -1.f, 1, 1));
    // The second sprite is for sailing up, the first for the other directions.
    if (boatSprite.size() >= 2) boatImage->SetSprite(boatSprite[Data::dir.y > 0 ? 1 : 0]);
}

void CorsairMain::MoveToNext() {
    // The ship uncovers the node it leaves, so an item still lying there grows back.
    ShowItem(Data::prePos, true);
    const Vec2 target = NodePoint(Data::nextPos), step = Data::dir * kAcross;
    const Callback<void()> arrive{this, &CorsairMain::DealNodeAction};
    switch (Data::moveType) {
        case Data::kNormal:
            FaceBoat();
            Tweens::Sequence(boat)
                .Append(Tweens::LocalMove(boat, Vec3(target, 0), kSailSeconds))
                .AppendCallback(arrive);
            break;
        case Data::kAcross:
            FaceBoat();
            // The ship leaves one edge and enters at the other. Sailing right from x = 300 to a
            // target at -300, it goes to 400, jumps to -400 and sails the last 100 in.
            Tweens::Sequence(boat)
                .Append(Tweens::LocalMove(boat, Vec3(step, 0), kSailSeconds).Relative())
                .AppendCallback(Callback<void()>(this, [this, target, step] { boat->SetLocalPosition(target - step); }))
                .Append(Tweens::LocalMove(boat, Vec3(step, 0), kSailSeconds).Relative())
                .AppendCallback(arrive);
            break;
        case Data::kTransmit:
            moveBtn->SetActive(false);
            // The jump happens while the ship is shrunk to nothing, so it isn't seen to cross the
            // map.
            Tweens::Sequence(boat)
                .Append(Tweens::Scale(boat, Vec3(0, 0, 1), kSailSeconds))
                .AppendCallback(Callback<void()>(this, [this, target] { boat->SetLocalPosition(target); }))
                .Append(Tweens::Scale(boat, Vec3(1), kSailSeconds))
                .AppendCallback(arrive);
            break;
        default: break;
    }
}

void CorsairMain::DealNodeAction() {
    // Copied first, because TakeItem sets the node's code to 0 while the code is still needed
    // below.
    const int code = mapNodes.at(Data::pos).item;
    switch (code) {
        case Data::kGoldSmall:
        case Data::kGoldMiddle:
        case Data::kGoldBig:
        case Data::kCompass:
        case Data::kItem:
            // Without a prize no panel opens, and the node keeps its item.
            if (Data::rewardItems.empty()) break;
            GetReward();
            TakeItem(Data::pos);
            break;
        case Data::kPirate: OpenHunt(); break;
        case Data::kDestination: ArriveDistination(); break;
        default: break;
    }
    // A teleport sails on by itself, so its button stays hidden until the ship is there.
    if (code == Data::kTeleport) {
        // OnClickMove serves as the press here: it lets a teleport through without a compass and
        // hides the button again.
        OnClickMove();
    } else {
        moveBtn->SetActive(true);
    }
    ShowItem(Data::pos, false);
    PlaceMoveButton();
}

/// A prize is taken once: its node stays empty when the ship sails on.
void CorsairMain::TakeItem(int node) {
    mapNode& taken = mapNodes.at(node);
    // With code 0 a later visit finds nothing to do, even before a new map arrives.
    taken.item = 0;
    if (taken.tran->ChildCount() > 0) Destroy(taken.tran->Child(0));
}

void CorsairMain::OpenHunt() { Asset::LoadPrefab(Object(), kBundle, "hunting_game"); }

void CorsairMain::GetReward() {
    const auto panel = Asset::LoadPrefab<CorsairReward>(Object(), kBundle, "corsair_reward");
    panel->InitItem(Data::rewardItems);
    // Ordinary prizes end with their panel; only the goal goes on to the level list.
    if (Data::pos != kDestinationNode) return;
    // The mission is that of the prize, though the next map may have come by the time the button is pressed.
    const bool grand = Data::mission == kLastMission;
    const Ref<Button> button = panel->Object().GetComponentInChildren<Button>(true);
    if (!button) return;
    // After the last mission a second panel shows the gold of all levels, and its button opens the
    // level list. After the others the list opens directly.
    button->onClick.Add(Callback<void()>(this, [this, grand] {
        if (!grand) return OnClickOpenLevelPanel();
        const auto prize = Asset::LoadPrefab<CorsairReward>(Object(), kBundle, "corsair_reward");
        prize->InitItem({MsgCommonItem{.itemId = ItemId::kGold, .itemCount = Data::totalGain}});
        prize->ShowGrand();
        if (const Ref<Button> next = prize->Object().GetComponentInChildren<Button>(true))
            next->onClick.Add(Callback<void()>(this, [this] { OnClickOpenLevelPanel(); }));
    }));
}

void CorsairMain::ArriveDistination() {
    // Keeps the index into the gains valid: a mission of 0 is taken as 1 and reads entry 0.
    const int mission = std::clamp(Data::mission, 1, kLastMission);
    // GetReward shows whatever is in Data::rewardItems, so the level's gold has to be put there
    // first.
    Data::rewardItems = {MsgCommonItem{.itemId = ItemId::kGold, .itemCount = Data::levelGains.at(mission - 1)}};
    GetReward();
    // Asked for last: GetReward reads the position and the mission, which the next map replaces.
    NetSender::CorsairUpdateMap();
}

void CorsairMain::OnEventDaily() {
    const int total = Data::dailyRewardTotalCount, used = Data::dailyRewardDayUseCount;
    // The bar stops at full while the text doesn't: 250 of 200 fills it and reads "250/200". A
    // goal of 0 counts as reached.
    dailyRewardSlider->SetFillAmount(total > 0 ? std::min(static_cast<float>(used) / static_cast<float>(total), 1.f)
                                               : 1.f);
    dailyRewardtext->SetText(fmt::format("{}/{}", used, total));
}

void CorsairMain::OnClickClose() {
    // Ends the music that OnStart began, by the same name.
    EventCenter::Trigger(Events::SPECIAL_GAME_MUSIC_END, {kMusic});
    Destroy(Object());
    Audio::PlayEffect("window_hide");
}

void CorsairMain::OnClickOpenLevelPanel() { OpenPanel("corsair_level"); }

void CorsairMain::OnClickOpenDailyRewardPanel() { OpenPanel("corsair_treasure"); }

void CorsairMain::OnClickOpenRulePanel() {
    const ObjectRef panel = OpenPanel("corsair_rule_game");
    if (const Ref<Button> button = panel->GetComponentInChildren<Button>(true))
        button->onClick.Add(Callback<void()>(this, [panel] { Destroy(panel); }));
}

REEF_COMPONENT(CorsairMain);

void CorsairBgAdapt::Describe(Members<CorsairBgAdapt>& m) { m.Base<Component>(); }

void CorsairBgAdapt::OnStart() {
    const Vec2 screen = Screen::Size();
    // Only screens wider than 2:1 are stretched: 2400 by 1080 is about 2.22, which gives a width
    // of 1.11. At exactly 2 the factor would be 1, so there is no jump at the limit.
    if (screen.y > 0 && screen.x / screen.y > 2) Object().SetLocalScale(Vec3(screen.x / screen.y * 0.5f, 1, 1));
}

REEF_COMPONENT(CorsairBgAdapt);

}  // namespace reef
