#pragma once

#include "core/events/listening_component.h"
#include "engine/render/renderer.h"

namespace reef {

class FishView;

/// A step in which the sea stands still and one fish is lifted above a dark mask until the player has locked it. The
/// fish can be caught a few seconds after that.
class GuideFishLock : public ListeningComponent {
protected:
    struct Quarry {
        int fishId;
        bool* mayDie;  ///< its switch in the catch roll
        float depth, markerAngle;
        float lockSeconds;      ///< how long the lock skill lasts once the fish is chosen
        float survivalSeconds;  ///< how long the fish withstands it
    };

    explicit GuideFishLock(Quarry quarry) : quarry(quarry) {}

    void OnEnable() override;
    virtual void OnLocked() = 0;
    /// The fish is still alive.
    virtual void OnCaught() = 0;

private:
    struct Lifted {
        Ref<Renderer> renderer;
        SortingLayer layer;
        int order;
    };

    void OnStart() final;
    void OnDisable() final;
    void SetFishLayer();
    void EndSpotlight();
    void PassOver();
    void OnEventLockedFish(const Args& args);
    void OnEventLockedFishCatchSuccess(const Args& args);

    Quarry quarry;
    Ref<FishView> fishView;
    ObjectRef screenMaskGo, lockGo;
    std::vector<Lifted> lifted;
};

}  // namespace reef
