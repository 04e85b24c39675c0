#pragma once

#include "core/audio/emitter.h"
#include "core/audio/object_pool.h"

namespace reef::AudrixSound {

/// A pooled emitter. It can follow an object, and goes back to the pool once it has nothing more to play.
class AudrixSound3D final : public AudrixSoundStudioEmitter, public IRecycleable {
public:
    /// Follows the object's x and y while that is active. Does nothing for none.
    void AttachObj(ObjectRef object);

    void OnRecycle() override;
    void OnReuse() override;

    /// Which of the two volumes applies to it.
    bool playsMusic = false;

private:
    void Update() override;
    void Follow();

    ObjectRef attachObj;
    bool active = false;
    Vec3 offsetPos{0};
};

}  // namespace reef::AudrixSound

namespace reef::Audio {

/// Null until the first need of it.
AudrixSound::ObjectPool<AudrixSound::AudrixSound3D>* soundPool3D();

}  // namespace reef::Audio
