/*
 * Builds the picture of one board level out of prefabs and scales it to the window. OnEnable
 * subscribes to the map event, and each map reply without an error empties the four roots and runs
 * InitMap again. InitBg comes first there and also fits the picture to the window; the later steps
 * hang rockets, gifts, transfers and the end cell under itemRoot at the positions MonopolyData
 * gives. The rocket and transfer steps also fill the static mapMoveType, which outlives any one
 * window and is therefore cleared at the start of each build.
 */
#include "activities/board/monopoly/monopoly_map.h"

#include <algorithm>
#include <cmath>

#include "activities/board/monopoly_data.h"
#include "activities/protocol/monopoly.h"
#include "config/mini_games.h"
#include "core/assets/asset.h"
#include "core/events/board_events.h"
#include "core/events/event_center.h"
#include "core/logging.h"
#include "engine/widgets/image.h"
#include "net/net_sender.h"

namespace reef {
namespace {

constexpr std::string_view kBundle = "ui_monopoly", kAtlas = "atlas_monopoly";
/// What the window's frame keeps clear of the board: the title bar, the column of buttons and the roll on the right,
/// and a small edge elsewhere.
constexpr float kTitleBar = 110, kSideColumn = 215, kEdge = 8;
/// Half a cell, for the start cell that stands left of the picture's frame.
constexpr float kCellHalf = 50;
constexpr float kSmallReward = 0.75f;
/// A transfer's art is drawn for one column's length.
constexpr float kTransferUnit = MonopolyData::sx;
constexpr float kLadderFoot = 20;

void SetFirstPicture(ObjectRef object, std::string_view sprite) {
    if (const Ref<Image> image = object->GetComponentInChildren<Image>(true); image && !sprite.empty())
        image->SetSprite(Asset::LoadSprite(kAtlas, sprite));
}

// Degrees to turn an object so that its local up points along the direction, counted
// counterclockwise: (0, 1) gives 0, (1, 0) gives -90 and (-1, 0) gives 90.
float UpTowards(Vec2 direction) { return glm::degrees(std::atan2(-direction.x, direction.y)); }

}  // namespace

void MonopolyMap::Describe(Members<MonopolyMap>& m) {
    m.Base<Component>();
    REEF_FIELDS(MonopolyMap, bgRoot, mapRoot, itemRoot, numberRoot, content);
    m.Method("OnClickClose", &MonopolyMap::OnClickClose);
}

Vec2 MonopolyMap::GetPt(int cell) { return MonopolyData::GetPt(cell); }

Vec3 MonopolyMap::GetRewardScale(int cell) {
    // Both ends of a transfer count, the start as well as the arrival, so a gift on either keeps
    // full size and the others shrink to 0.75.
    for (const auto& [from, to] : MonopolyData::transfers)
        if (cell == from || cell == to) return Vec3(1);
    return Vec3(kSmallReward, kSmallReward, kSmallReward);
}

void MonopolyMap::OnEnable() {
    Hear(Events::EVT_MONOPOLY_MAP, &MonopolyMap::OnMap);
    NetSender::SendFishMsg("game", "monopoly_task_notify");
}

void MonopolyMap::OnMap(const Args& args) {
    if (args.Get<MsgMonopolyMap>(0).code != 0) return;
    // numberRoot has to be emptied as well, because InitBg moves the numbers out of the picture
    // and they no longer go with mapRoot's children.
    for (const ObjectRef& root : {bgRoot, mapRoot, itemRoot, numberRoot}) root->DestroyChildren();
    InitMap();
}

void MonopolyMap::InitMap() {
    mapMoveType.clear();
    InitBg();
    InitPointers();
    InitReward();
    InitTransfer();
    InitFinalReward();
}

ObjectRef MonopolyMap::Place(std::string_view prefab, int cell) {
    // Null when the prefab does not load, so callers that go on to use the object test it first.
    const ObjectRef object = Asset::LoadPrefab(itemRoot, kBundle, prefab);
    if (object) object->SetLocalPosition(GetPt(cell));
    return object;
}

void MonopolyMap::InitBg() {
    const auto level = Config::GetConfigMonopoly(MonopolyData::missionId);
    // Only the background and the picture are left out; InitMap still goes on to place the items.
    if (!level) return GameLogger::LogWarningFormat("The board has no level {0}", MonopolyData::missionId);
    Asset::LoadPrefab(bgRoot, kBundle, level->bg);
    picture = Asset::LoadPrefab(mapRoot, kBundle, level->map);
    // Ladders and slides lie across the cells; their numbers stay on top.
    if (const ObjectRef numbers = picture ? picture->Find("numbers") : nullptr)
        numbers->SetParent(numberRoot, Keep::World);
    FitBoard();
}

void MonopolyMap::OnRectChanged() { FitBoard(); }

// The whole board shows at once, as large as the space between the frame's bars allows, so that no cell hides under
// them and the content never needs to scroll.
void MonopolyMap::FitBoard() {
    const ObjectRef board = mapRoot ? mapRoot->Parent() : nullptr;
    if (!picture || !board || !content) return;
    // Runs after each build and on each change of the window's size, so it works from unscaled
    // sizes and sets scale and position outright instead of adding to the old ones.
    const Vec2 window = Object().Size();
    const ObjectRef frame = picture->Find("frame");
    // Reach of the board to each side of the picture's centre. The start cell sticks out on the
    // left, so the two sides can differ.
    const float left = kCellHalf - GetPt(0).x, right = (frame ? frame->Size().x : picture->Size().x) / 2;
    // The tighter of width and height decides, and 1 is the ceiling, so art is never enlarged.
    // With a window 750 high and a picture 790 high, (750 - 110 - 8) / 790 allows 0.8.
    const float scale = std::min(
        {1.f, (window.x - kEdge - kSideColumn) / (left + right), (window.y - kTitleBar - kEdge) / picture->Size().y});
    // A window smaller than the bars gives zero or less, for example 200 - 8 - 215 = -23 across;
    // the former placement then stays.
    if (!(scale > 0)) return;
    board->SetLocalScale(Vec3(scale, scale, 1));
    // The first part centres the board in the space between the bars, -103.5 across and -51 down.
    // The second evens out unequal sides: left 600, right 500 and scale 0.8 move it 40 to the
    // right.
    board->SetAnchoredPosition({(kEdge - kSideColumn) / 2 + (left - right) / 2 * scale, (kEdge - kTitleBar) / 2});
    content->SetSize({content->Size().x, window.y});
}

void MonopolyMap::InitPointers() {
    for (const int cell : MonopolyData::pointers) {
        if (const ObjectRef rocket = Place("pointer", cell)) rocket->SetName(fmt::format("pointer_{}", cell));
        mapMoveType[cell] = kPointer;
    }
}

void MonopolyMap::InitReward() {
    const auto level = Config::GetConfigMonopoly(MonopolyData::missionId);
    for (const int cell : MonopolyData::rewards) {
        const ObjectRef gift = Place("reward", cell);
        // Without a level the gift still stands on its cell, with the prefab's own sprite and
        // scale.
        if (!gift || !level) continue;
        if (const Ref<Image> image = gift->GetComponentInChildren<Image>(true)) {
            image->SetSprite(Asset::LoadSprite(kAtlas, level->gift_image));
            image->Object().SetLocalScale(GetRewardScale(cell));
        }
    }
}

void MonopolyMap::InitTransfer() {
    const auto level = Config::GetConfigMonopoly(MonopolyData::missionId);
    for (const auto& [from, to] : MonopolyData::transfers) {
        // A transfer that climbs is a ladder hung from its upper end; a falling or level one is a
        // slide hung from its starting cell. Both are turned so that their local up points to the
        // higher end and their art runs down to the other cell.
        const Vec2 a = GetPt(from), b = GetPt(to), along = b - a;
        const float length = glm::length(along);
        if (along.y > 0) {
            const ObjectRef ladder = Place("transfer_up", to);
            if (!ladder) continue;
            // The foot goes to the lower end, 20 units short of the cell's centre: a length of 300
            // puts it at -280.
            if (const ObjectRef foot = ladder->Find("Icon_bottom"))
                foot->SetLocalPosition(Vec2(0, kLadderFoot - length));
            ladder->SetLocalAngle(UpTowards(along));
            // Only the height stretches, so a ladder twice the unit long gets scale 2 along its
            // length and keeps its width.
            if (const ObjectRef scale = ladder->Find("scale_root"))
                scale->SetLocalScale({1, length / kTransferUnit, 1});
        } else {
            // A straight drop has along.x of 0 and takes the right-hand prefab.
            const bool left = along.x < 0;
            const ObjectRef slide = Place(left ? "transfer_down_left" : "transfer_down_right", from);
            if (!slide) continue;
            // A level transfer, with along.y of 0, keeps the prefab's own picture.
            if (along.y < 0 && level)
                SetFirstPicture(slide, left ? level->transfer_left_image : level->transfer_right_image);
            slide->SetLocalAngle(UpTowards(-along));
            // A slide grows evenly on all axes, on top of the scale its prefab was made with.
            if (const ObjectRef scale = slide->Find("scale_root"))
                scale->SetLocalScale(scale->LocalScale() * (length / kTransferUnit));
        }
        // Only the starting cell is marked; arriving at the other end sets nothing off.
        mapMoveType[from] = kTransfer;
    }
}

void MonopolyMap::InitFinalReward() { Place("final_reward", MonopolyData::finalPos); }

void MonopolyMap::OnClickClose() { Destroy(Object()); }

REEF_COMPONENT(MonopolyMap);

}  // namespace reef
