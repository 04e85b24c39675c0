/*
 * Works out what a track gives at a moment, and loads files of clips so that their users share
 * them. Sampling depends on its arguments and the track alone, so one track can serve many objects
 * and players at once.
 */
#include "engine/anim/clip.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/resources/content.h"

namespace reef {

Vec4 ClipTrack::Sample(float time, double running, Vec4 rest, bool mirrored) const {
    const Vec4 sign = mirrored ? mirror : Vec4(1);
    // The angle is wrapped in double before it narrows to float, so a long run stays smooth: 90
    // degrees a second for 5 seconds is 450, which becomes 90. A spin adds to the rest value
    // whatever the mix.
    if (kind == Kind::Spin) return rest + sign * static_cast<float>(std::fmod(amplitude * running, 360));
    if (kind == Kind::Wave) {
        // Whole turns are dropped before the sine for the same precision. With a period of 2 and
        // no phase, 2.5 seconds is 1.25 turns, so a quarter turn: the top of the swing.
        const double turns = running / period + phase;
        const Vec4 swing = sign * amplitude * std::sin(static_cast<float>(turns - std::floor(turns)) * 2 * kPi);
        // Under Multiply the amplitude is a share of the rest value: 0.1 on a rest of 2 swings
        // from 1.8 to 2.2.
        return mix == Channel::Mix::Multiply ? rest * (1.f + swing) : rest + swing;
    }
    const Vec4 value = sign * keys.Sample(time);
    switch (mix) {
        case Channel::Mix::Add: return rest + value;
        case Channel::Mix::Multiply: return rest * value;
        default: return value;
    }
}

const SpritePtr& ClipTrack::SpriteAt(float time) const {
    // Needs at least one frame, with times that rise. The search starts at the second, so a time
    // before the first frame still shows the first, and one past the last shows the last.
    const auto next =
        std::find_if(frames.begin() + 1, frames.end(), [time](auto& frame) { return frame.first > time; });
    return (next - 1)->second;
}

std::shared_ptr<const ClipSet> ClipSet::Find(std::string_view name) {
    // Weak, so that the sprites of a set go when its last user does.
    static std::map<std::string, std::weak_ptr<const ClipSet>> cache;
    static int revision = 0;
    // When the content's revision has moved on, each set is read anew; players that hold an old
    // one keep it.
    if (std::exchange(revision, Content::Revision()) != Content::Revision()) cache.clear();

    const std::string file = "clips/" + std::string(name) + ".xml";
    if (const auto cached = cache[file].lock()) return cached;
    const std::optional<std::string> text = Content::Read(file);
    if (!text) return nullptr;

    const XmlNode root = XmlNode::Read(*text, file);
    if (root.tag != "Clips") root.place.Refuse("a file of clips begins with <Clips>");
    const auto set = std::make_shared<ClipSet>();
    for (const XmlNode& child : root.children) {
        if (child.tag != "clip") child.place.Refuse("expected <clip>");
        set->clips.push_back(Clip::FromXml(child));
    }
    // Stored once the whole file has parsed, so a broken file is read, and throws, again at the
    // next call.
    cache[file] = set;
    return set;
}

}  // namespace reef
