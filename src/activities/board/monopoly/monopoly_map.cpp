#include "activities/board/monopoly/monopoly_map.h"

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
/// Below the map picture, the content keeps room for the roll button.
constexpr float kContentMargin = 100;
constexpr float kSmallReward = 0.75f;
/// A transfer's art is drawn for one column's length.
constexpr float kTransferUnit = MonopolyData::sx;
constexpr float kLadderFoot = 20;

void SetFirstPicture(ObjectRef object, std::string_view sprite) {
    if (const Ref<Image> image = object->GetComponentInChildren<Image>(true); image && !sprite.empty())
        image->SetSprite(Asset::LoadSprite(kAtlas, sprite));
}

float UpTowards(Vec2 direction) { return glm::degrees(std::atan2(-direction.x, direction.y)); }

}  // namespace

void MonopolyMap::Describe(Members<MonopolyMap>& m) {
    m.Base<Component>();
    REEF_FIELDS(MonopolyMap, bgRoot, mapRoot, itemRoot, content);
    m.Method("OnClickClose", &MonopolyMap::OnClickClose);
}

Vec2 MonopolyMap::GetPt(int cell) { return MonopolyData::GetPt(cell); }

Vec3 MonopolyMap::GetRewardScale(int cell) {
    for (const auto& [from, to] : MonopolyData::transfers)
        if (cell == from || cell == to) return Vec3(1);
    return Vec3(kSmallReward, kSmallReward, kSmallReward);
}

void MonopolyMap::OnEnable() {
    EventCenter::Listen(Events::EVT_MONOPOLY_MAP, this, &MonopolyMap::OnMap);
    NetSender::SendFishMsg("game", "monopoly_task_notify");
}

void MonopolyMap::OnDisable() { EventCenter::Ignore(Events::EVT_MONOPOLY_MAP, this, &MonopolyMap::OnMap); }

void MonopolyMap::OnMap(const Args& args) {
    if (args.Get<MsgMonopolyMap>(0).code != 0) return;
    for (const ObjectRef& root : {bgRoot, mapRoot, itemRoot}) root->DestroyChildren();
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
    const ObjectRef object = Asset::LoadPrefab(itemRoot, kBundle, prefab);
    if (object) object->SetLocalPosition(GetPt(cell));
    return object;
}

void MonopolyMap::InitBg() {
    const auto level = Config::GetConfigMonopoly(MonopolyData::missionId);
    if (!level) return GameLogger::LogWarningFormat("The board has no level {0}", MonopolyData::missionId);
    Asset::LoadPrefab(bgRoot, kBundle, level->bg);
    if (const ObjectRef picture = Asset::LoadPrefab(mapRoot, kBundle, level->map))
        content->SetSize({content->Size().x, picture->Size().y + kContentMargin});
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
        const Vec2 a = GetPt(from), b = GetPt(to), along = b - a;
        const float length = glm::length(along);
        if (along.y > 0) {
            const ObjectRef ladder = Place("transfer_up", to);
            if (!ladder) continue;
            if (const ObjectRef foot = ladder->Find("Icon_bottom"))
                foot->SetLocalPosition(Vec2(0, kLadderFoot - length));
            ladder->SetLocalAngle(UpTowards(along));
            if (const ObjectRef scale = ladder->Find("scale_root"))
                scale->SetLocalScale({1, length / kTransferUnit, 1});
        } else {
            const bool left = along.x < 0;
            const ObjectRef slide = Place(left ? "transfer_down_left" : "transfer_down_right", from);
            if (!slide) continue;
            if (along.y < 0 && level)
                SetFirstPicture(slide, left ? level->transfer_left_image : level->transfer_right_image);
            slide->SetLocalAngle(UpTowards(-along));
            if (const ObjectRef scale = slide->Find("scale_root"))
                scale->SetLocalScale(scale->LocalScale() * (length / kTransferUnit));
        }
        mapMoveType[from] = kTransfer;
    }
}

void MonopolyMap::InitFinalReward() { Place("final_reward", MonopolyData::finalPos); }

void MonopolyMap::OnClickClose() { Destroy(Object()); }

REEF_COMPONENT(MonopolyMap);

}  // namespace reef
