#pragma once

#include <vector>

#include "engine/anim/clip.h"

namespace reef {

/// The properties that a player's clips animate below its object. Each is looked up once, when a clip first needs it,
/// and the value that it has then is its rest.
class Rig {
public:
    /// A clip bound to this rig.
    struct Bound {
        struct Link {
            const ClipTrack* track;
            const ClipTrack::Target* target;
            int slot;
        };
        std::vector<Link> links;
    };

    /// A missing part is an error unless the clip is `shared`: not every rig has every fin.
    Bound Bind(const Clip& clip, SceneObject& root, bool shared);

    /// Makes a layer's properties return to rest unless they are sampled, blending from where they are now.
    void Release(int layer);
    void Sample(int layer, const Clip& clip, const Bound& bound, double running, bool loop);
    /// Writes a layer's properties, `blend` of the way from where they were at its last Release.
    void Write(int layer, float blend);

private:
    struct Slot {
        const SceneObject* object;
        std::string_view property;
        Channel channel;
        Vec4 rest{0}, from{0}, shown{0}, wanted{0};
        bool isSprite = false;
        SpritePtr restSprite;
        const SpritePtr* wantedSprite = nullptr;
        /// The layer that drives it, or -1.
        int layer = -1;
        bool sampled = false;
    };

    int SlotOf(SceneObject& object, const ClipTrack& track);

    std::vector<Slot> slots;
};

}  // namespace reef
