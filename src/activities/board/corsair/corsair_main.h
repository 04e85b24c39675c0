#pragma once

#include <vector>

#include "activities/board/corsair_data.h"
#include "core/events/listening_component.h"
#include "engine/render/sprite.h"

namespace reef {

class Image;
class Text;
class CorsairMain;
struct MsgCorsairMove;

/// The compass over the map: its needle spins three times round and settles on the way the ship is to go.
class CorsairCompass final : public Component {
public:
    static void Describe(Members<CorsairCompass>& m);

    void Init(Vec2 direction);

    ObjectRef needleTran;
    Ref<CorsairMain> corsairMain;
    static constexpr int rotateNumber = 3;
    static constexpr float rotateTime = 1.5f, interiaAngle = 10;

private:
    void FixedUpdate() override;
    void Settle();

    Vec3 dstAngle{0};
    bool isRotate = false;
    float timer = 0;
};

/// The treasure map: a ship that sails over 35 nodes as the server moves it, one compass a move.
class CorsairMain final : public ListeningComponent {
public:
    static void Describe(Members<CorsairMain>& m);

    struct mapNode {
        ObjectRef tran;
        int code = 0;  ///< the number in the node's name
        int item = 0;  ///< what the node holds
    };

    void OnClickMove();
    void OnClickClose();
    void OnClickOpenLevelPanel();
    void OnClickOpenDailyRewardPanel();
    void OnClickOpenRulePanel();
    void DealTransmitPos() { OnClickMove(); }
    void MoveToNext();

    Ref<CorsairCompass> corsairCompass;
    std::vector<ObjectRef> mapNodesGo;
    ObjectRef boat, moveBtn;
    Ref<Image> boatImage, dailyRewardSlider, levelImage;
    std::vector<SpritePtr> boatSprite, levelSprites;
    Ref<Text> counterText, gainText, dailyRewardtext;

private:
    static constexpr int kDestinationNode = 17, kLastMission = 6;

    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void Update() override;

    void OnEventUpdateMap();
    void OnEventMove();
    void OnMoveReply(const MsgCorsairMove& msg);
    void OnEventDaily();
    void OnEventItemChange();
    void DealNodeAction();
    void GetReward();
    void ArriveDistination();
    void OpenHunt();
    void FaceBoat();
    void ShowItem(int node, bool shown);
    void TakeItem(int node);
    void PlaceMoveButton();
    ObjectRef OpenPanel(std::string_view prefab);
    Vec2 NodePoint(int node) const;

    std::vector<mapNode> mapNodes;
};

/// Widens the map's background on screens more than twice as wide as high.
class CorsairBgAdapt final : public Component {
public:
    static void Describe(Members<CorsairBgAdapt>& m);

private:
    void OnStart() override;
};

}  // namespace reef
