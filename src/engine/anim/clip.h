#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/channel.h"
#include "engine/anim/curve.h"
#include "engine/base/xml.h"

namespace reef {

struct Clip;
using ClipPtr = std::shared_ptr<const Clip>;

/// How one property changes during a clip, on any number of objects.
struct ClipTrack {
    enum class Kind { Keys, Wave, Spin, Sprites };

    struct Target {
        /// Empty for the player's own object.
        std::string path;
        /// Flipped about the x axis, as the right fin is of the left.
        bool mirrored = false;
        float lag = 0;
    };

    /// The property's value for an object that has `rest` without the clip. `time` is within the clip, whereas
    /// `running` counts on through its loops, so that a wave of any period is seamless.
    Vec4 Sample(float time, double running, Vec4 rest, bool mirrored) const;
    const SpritePtr& SpriteAt(float time) const;

    std::string property;
    std::vector<Target> targets;
    Kind kind = Kind::Keys;
    Channel::Mix mix = Channel::Mix::Replace;
    Vec4 mirror{1};
    Curve keys;
    float amplitude = 0, period = 0, phase = 0;
    std::vector<std::pair<float, SpritePtr>> frames;
    SourcePlace place;
};

/// A call of a described method on the player's object.
struct ClipEvent {
    float time = 0;
    std::string className, method;
    Value::List arguments;
};

/// Holds when an animator's parameter has, or has not, a value.
struct ClipCondition {
    std::string parameter;
    int value = 0;
    bool equal = true;

    bool HoldsFor(int current) const { return (current == value) == equal; }
};

/// A named animation, with what an Animator needs to use it as a state. docs/animation.md gives the XML.
struct Clip {
    static constexpr int kMostLayers = 8;

    static ClipPtr FromXml(const XmlNode& node);

    std::string name;
    float length = 0;
    bool loop = false;
    std::vector<ClipTrack> tracks;
    /// By time.
    std::vector<ClipEvent> events;

    int layer = 0;
    float fade = 0;
    std::string next;
    std::optional<ClipCondition> when;
    std::vector<std::string> from;
};

/// The clips of one file, content/clips/<name>.xml, for rigs to share.
struct ClipSet {
    static constexpr const char* kAssetKind = "clip set";

    /// Null when there is no such file; a broken one throws with its line.
    static std::shared_ptr<const ClipSet> Find(std::string_view name);

    std::vector<ClipPtr> clips;
};

}  // namespace reef
