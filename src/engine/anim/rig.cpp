/*
 * Poses scene objects from clips, through one slot for each pair of object and property. Bind ties
 * a clip's tracks to slots; for a change of clip, Release marks where a layer's blend starts,
 * Sample sets what the clip wants, and Write puts the mix on the objects. Layers share the slots,
 * and a higher layer that has sampled one keeps it from lower ones.
 */
#include "engine/anim/rig.h"

#include <algorithm>
#include <cmath>

#include "engine/base/error.h"
#include "engine/base/prefetch.h"

namespace reef {

Rig::Bound Rig::Bind(const Clip& clip, SceneObject& root, bool shared) {
    Bound bound;
    for (const ClipTrack& track : clip.tracks) {
        for (const ClipTrack::Target& target : track.targets) {
            const ObjectRef part = target.path.empty() ? ObjectRef(root) : root.FindDeep(target.path);
            // A shared clip may name parts that this root lacks; for others a missing part is an
            // error.
            if (!part && shared) continue;
            Guard(track.place.ToString(), [&] {
                if (!part) Fail("{} has no part '{}'", root.Path(), target.path);
                // The links point into the clip, so it must outlive them. Slots are kept by index,
                // which stays true when the vector grows.
                bound.links.push_back({&track, &target, SlotOf(*part, track)});
            });
        }
    }
    return bound;
}

int Rig::SlotOf(SceneObject& object, const ClipTrack& track) {
    for (size_t i = 0; i < slots.size(); ++i) {
        if (slots[i].object == &object && slots[i].property == track.property) return static_cast<int>(i);
    }
    Slot slot{&object, track.property, Channel(object, track.property)};
    slot.isSprite = track.kind == ClipTrack::Kind::Sprites;
    if (slot.isSprite) {
        slot.restSprite = slot.channel.ReadSprite();
    } else {
        // The rest pose is what the object shows when first bound; later binds reuse the slot and
        // don't read it again.
        slot.rest = slot.from = slot.shown = slot.channel.Read();
    }
    slots.push_back(std::move(slot));
    return static_cast<int>(slots.size()) - 1;
}

void Rig::Release(int layer) {
    for (Slot& slot : slots) {
        if (slot.layer != layer && slot.layer >= 0) continue;
        slot.from = slot.shown;
        // Until a clip samples the slot it heads for rest, so parts that the next clip leaves out
        // blend back.
        slot.wanted = slot.rest;
        slot.wantedSprite = nullptr;
        slot.sampled = false;
    }
}

void Rig::Sample(int layer, const Clip& clip, const Bound& bound, double running, bool loop) {
    Prefetch(slots.data(), static_cast<int>(slots.size() * sizeof(Slot) / 64) + 1);
    // Writing the pose reads and sets each part's transform and angles, which fill its first four lines.
    for (const Slot& slot : slots) Prefetch(slot.object, 4);
    for (const auto& [track, target, index] : bound.links) {
        Slot& slot = slots[index];
        if (slot.layer > layer && slot.sampled) continue;
        const double own = running - target->lag;
        // Wrapped as a double and only then narrowed, so long runs stay precise. With a length of
        // 2, an own time of -0.3 becomes 1.7. A looping clip needs a length above 0.
        const auto time = static_cast<float>(loop ? own - std::floor(own / clip.length) * clip.length : own);
        slot.layer = layer;
        slot.sampled = true;
        if (slot.isSprite) {
            slot.wantedSprite = &track->SpriteAt(time);
        } else {
            slot.wanted = track->Sample(time, own, slot.rest, target->mirrored);
        }
    }
}

void Rig::Write(int layer, float blend) {
    // By index: activating a part runs its code, which may reach this rig's player.
    for (size_t i = 0; i < slots.size(); ++i) {
        Slot& slot = slots[i];
        if (slot.layer != layer) continue;
        // Once the blend is over, a slot that no clip sampled is given up, after this last write
        // at rest.
        if (blend >= 1 && !slot.sampled) slot.layer = -1;
        if (slot.isSprite) {
            slot.channel.WriteSprite(slot.wantedSprite ? *slot.wantedSprite : slot.restSprite);
        } else {
            // Stored before the channel writes, as `slot` may dangle once a part's code has run.
            slot.shown = blend >= 1 ? slot.wanted : Lerp(slot.from, slot.wanted, blend);
            slot.channel.Write(slot.shown);
        }
    }
}

}  // namespace reef
