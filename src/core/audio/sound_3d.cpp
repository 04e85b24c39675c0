#include "core/audio/sound_3d.h"

namespace reef::AudrixSound {

REEF_COMPONENT(AudrixSound3D);

void AudrixSound3D::AttachObj(ObjectRef object) {
    if (!object) return;
    attachObj = object;
    active = true;
    offsetPos = {0, 0, object->Position().z};
    Follow();
}

void AudrixSound3D::OnRecycle() {
    Object().SetActive(false);
    Stop();
    // The next user may want a plain effect, which belongs in the middle.
    Object().SetLocalPosition(Vec3(0));
    active = playsMusic = false;
}

void AudrixSound3D::OnReuse() { Object().SetActive(true); }

void AudrixSound3D::Follow() {
    active = active && attachObj && attachObj->ActiveInHierarchy();
    if (active) Object().SetPosition(attachObj->Position() - offsetPos);
}

void AudrixSound3D::Update() {
    // A copy that was stopped, or never got a sound, goes back too: otherwise every stop would cost the pool one.
    if (IsSounding()) {
        Follow();
    } else if (auto* pool = Audio::soundPool3D()) {
        pool->Recycle(Object());
    }
}

}  // namespace reef::AudrixSound
