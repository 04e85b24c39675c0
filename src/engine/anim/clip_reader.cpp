/*
 * Builds a Clip from its XML element. Clip::FromXml reads the options, turns each remaining
 * attribute into a track, adds the child elements, and then sorts the events and settles the
 * length. Errors are raised here, at load, with a place in the file, so that the player can count
 * on a length above 0, a known property and an event method that exists. The length given, or 1
 * second, is also the span over which untimed frames are spread and the default period of a wave.
 */
#include <algorithm>
#include <array>

#include "engine/anim/clip.h"
#include "engine/base/error.h"
#include "engine/text/strings.h"

namespace reef {
namespace {

using Attribute = XmlNode::Attribute;

constexpr int kMostFrames = 1000;
constexpr std::array<std::string_view, 8> kClipOptions = {"name", "length", "loop", "layer",
                                                          "fade", "next",   "when", "from"};
constexpr std::array<std::string_view, 3> kTrackOptions = {"path", "lag", "abs"};

std::vector<std::string> Words(std::string_view text) { return Strings::Tokens(text, " \t\r\n"); }

/// Gives whatever `read` throws the attribute's place.
template <class F>
void Placed(const Attribute& attribute, F read) {
    try {
        read();
    } catch (const Error& error) {
        attribute.place.Refuse(fmt::format("{}: {}", attribute.name, error.what()));
    }
}

/// "coin{01..12}" stands for twelve names; the first number gives the width.
std::vector<std::string> ExpandRange(const std::string& name) {
    // Each search starts where the last one ended, and a failed one makes the next fail too, so
    // one test of the closing brace covers every missing part.
    const size_t open = name.find('{'), dots = name.find("..", open), close = name.find('}', dots);
    if (close == name.npos) return {name};
    const std::string firstText = name.substr(open + 1, dots - open - 1);
    const int first = Strings::ParseInt(firstText), last = Strings::ParseInt(name.substr(dots + 2, close - dots - 2));
    // Both ends count, so a range gives at most kMostFrames names. "coin{08..11}" gives coin08,
    // coin09, coin10 and coin11.
    if (first < 0 || last < first || last - first >= kMostFrames) Fail("'{}' is not a rising range", name);
    std::vector<std::string> names;
    for (int i = 0; i <= last - first; ++i)
        names.push_back(
            fmt::format("{}{:0{}}{}", name.substr(0, open), first + i, firstText.size(), name.substr(close + 1)));
    return names;
}

void ReadFrames(ClipTrack& track, std::string_view text, float span) {
    track.kind = ClipTrack::Kind::Sprites;
    // One colon anywhere makes the whole list timed. Frames keep their written order, and SpriteAt
    // counts on their times to rise.
    const bool timed = Strings::Contains(text, ":");
    for (const std::string& piece : Strings::Split(text, ',')) {
        const size_t colon = piece.find(':');
        const float time = timed ? Strings::ParseFloat(piece.substr(0, colon)) : 0;
        for (const std::string& name : ExpandRange(std::string(Strings::Trim(piece.substr(timed ? colon + 1 : 0))))) {
            const SpritePtr sprite = Sprite::Find(name);
            if (!sprite) Fail("there is no sprite '{}'", name);
            track.frames.emplace_back(time, sprite);
        }
    }
    // Without times the frames share the span evenly: four over 2 seconds start at 0, 0.5, 1 and
    // 1.5.
    for (size_t i = 0; !timed && i < track.frames.size(); ++i)
        track.frames[i].first = span * static_cast<float>(i) / static_cast<float>(track.frames.size());
}

void ReadMotion(ClipTrack& track, std::string_view text, float span) {
    const std::vector<std::string> words = Words(text);
    if (words.empty()) Fail("there are no keys");
    const auto number = [&](size_t i, float fallback) {
        return i < words.size() ? Strings::ParseFloat(words[i]) : fallback;
    };
    // Tested first, so that the words of a sprite track are read as sprite names and not as "wave"
    // or "spin".
    if (track.property == "sprite") {
        ReadFrames(track, text, span);
    } else if (words[0] == "wave") {
        track.kind = ClipTrack::Kind::Wave;
        track.amplitude = number(1, 0);
        // Left out, the period is the span, for one swing in that time. "wave 10 2 0.25" swings by
        // 10 every 2 seconds and starts a quarter turn in, at the top.
        track.period = number(2, span);
        track.phase = number(3, 0);
        if (words.size() < 2 || words.size() > 4 || track.period <= 0) Fail("write 'wave amplitude [period [phase]]'");
    } else if (words[0] == "spin") {
        if (words.size() != 2) Fail("write 'spin degreesPerSecond'");
        track.kind = ClipTrack::Kind::Spin;
        track.amplitude = number(1, 0);
    } else {
        // "active" is on or off with nothing between, so its keys are parsed as a "step" curve.
        track.keys = Curve::Parse(track.property == "active" ? "step " + std::string(text) : std::string(text), span);
    }
}

// The flip turns y around, and with it the rotations about z and x, while one about y stays. The
// signs apply to the clip's value and not to the rest pose: a move of (3, 2) becomes (3, -2).
Vec4 MirrorOf(std::string_view property) {
    if (property == "pos" || property == "local") return {1, -1, 1, 1};
    return Vec4(property == "rot" || property == "rotX" || property == "y" || property == "localY" ? -1 : 1);
}

std::vector<ClipTrack::Target> ReadTargets(const XmlNode& node) {
    std::vector<ClipTrack::Target> targets;
    const float lag = node.Get<float>("lag", 0);
    for (const std::string& word : Words(node.Get<std::string>("path", ""))) {
        const bool mirrored = word.starts_with('-');
        // The lag grows with each target, across words and ranges alike: with a lag of 0.1, three
        // targets get 0, 0.1 and 0.2.
        for (const std::string& path : ExpandRange(word.substr(mirrored ? 1 : 0)))
            targets.push_back({path == "." ? "" : path, mirrored, lag * static_cast<float>(targets.size())});
    }
    // Without a path the track moves the player's own object. There is thus at least one target,
    // which NaturalLength needs.
    if (targets.empty()) targets.emplace_back();
    return targets;
}

/// Every attribute that is not an option is a property with its keys.
void ReadTracks(Clip& clip, const XmlNode& node, float span) {
    const auto among = [](const auto& names, std::string_view name) {
        return std::find(names.begin(), names.end(), name) != names.end();
    };
    for (const Attribute& attribute : node.attributes) {
        // On a <track> the clip's options are not passed over, so "loop" there is refused as a
        // property that cannot be animated.
        if (among(kTrackOptions, attribute.name) || (node.tag != "track" && among(kClipOptions, attribute.name)))
            continue;
        ClipTrack& track = clip.tracks.emplace_back();
        track.property = attribute.name;
        track.place = attribute.place;
        track.targets = ReadTargets(node);
        track.mirror = MirrorOf(attribute.name);
        // With abs the track keeps the default Replace, so its keys are final values and not
        // offsets from the rest pose.
        if (!node.Get<bool>("abs", false)) track.mix = Channel::MixOf(attribute.name);
        Placed(attribute, [&] {
            Channel::CheckName(attribute.name);
            ReadMotion(track, attribute.value, span);
        });
    }
}

Value ParseArgument(std::string_view text) {
    // The order decides the type: "3" is a whole number before it could be a real one. Text in
    // single quotes fails these tests and is passed on without the quotes.
    if (const auto whole = Strings::TryParseLong(text)) return *whole;
    if (const auto real = Strings::TryParseDouble(text)) return *real;
    if (const auto flag = Strings::TryParseBool(text)) return *flag;
    return Strings::Trim(text, "'");
}

/// "Class.Method" or "Class.Method(argument)".
ClipEvent ReadEvent(const XmlNode& node) {
    node.AllowOnly({"at", "call"});
    const auto call = node.Get<std::string>("call");
    const size_t dot = call.find('.'), open = call.find('(');
    // The first dot must come before any parenthesis: "Run(1.5)" is refused, as its dot belongs to
    // the argument.
    if (dot >= open || (open != call.npos && !call.ends_with(')'))) node.place.Refuse("write 'Class.Method(argument)'");

    // "Hud.Show(3)" has its dot at 3 and its parenthesis at 8, which gives Hud, Show and the
    // argument "3". Empty parentheses add no argument.
    ClipEvent event{node.Get<float>("at", 0), call.substr(0, dot), call.substr(0, open).substr(dot + 1)};
    if (open != call.npos && open + 2 < call.size())
        event.arguments.push_back(ParseArgument(Strings::Trim(call.substr(open + 1, call.size() - open - 2))));
    // This checks that the class has the method; whether the object has such a component is found
    // out when the event is called.
    const Class* type = Classes::Find(event.className);
    if (!type || !type->FindMethod(event.method)) node.place.Refuse(fmt::format("there is no method '{}'", call));
    return event;
}

/// "flag", "!flag", "state=1" or "state!=1".
ClipCondition ParseCondition(std::string_view text) {
    const size_t equals = text.find('=');
    const bool negated = Strings::Contains(text, "!");
    const std::string parameter(Strings::Trim(text.substr(0, equals), "! "));
    // A bare flag means "not 0", so "flag" becomes 0 with equal false, and "!flag" becomes 0 with
    // equal true.
    if (equals == text.npos) return {parameter, 0, negated};
    return {parameter, Strings::ParseInt(text.substr(equals + 1)), !negated};
}

/// The time of the last key or event; a second for a clip of nothing but waves.
float NaturalLength(const Clip& clip) {
    // Relies on the events being sorted already, so that the last one is the latest.
    float length = clip.events.empty() ? 0 : clip.events.back().time;
    for (const ClipTrack& track : clip.tracks) {
        const float end = track.frames.empty() ? track.keys.EndTime() : track.frames.back().first;
        // The last target starts latest, so its lag is added: keys that end at 0.5 with lags up to
        // 0.2 need 0.7 seconds.
        length = std::max(length, end > 0 ? end + track.targets.back().lag : 0);
    }
    return length > 0 ? length : 1;
}

}  // namespace

ClipPtr Clip::FromXml(const XmlNode& node) {
    const auto clip = std::make_shared<Clip>();
    clip->name = node.Get<std::string>("name", "default");
    clip->loop = node.Get<bool>("loop", false);
    clip->layer = node.Get<int>("layer", 0);
    clip->fade = node.Get<float>("fade", 0);
    clip->next = node.Get<std::string>("next", "");
    clip->from = Words(node.Get<std::string>("from", ""));
    if (const Attribute* when = node.Find("when")) Placed(*when, [&] { clip->when = ParseCondition(when->value); });
    const float span = node.Get<float>("length", 1);
    if (span <= 0) node.place.Refuse("a clip's length must be above 0");
    if (clip->layer < 0 || clip->layer >= Clip::kMostLayers) node.place.Refuse("a clip's layer is 0 to 7");

    ReadTracks(*clip, node, span);
    for (const XmlNode& child : node.children) {
        if (child.tag == "track") {
            ReadTracks(*clip, child, span);
        } else if (child.tag == "event") {
            clip->events.push_back(ReadEvent(child));
        } else {
            child.place.Refuse("a clip holds <track> and <event>");
        }
    }
    // Stable, so that events at the same time are called in the order of the file.
    std::stable_sort(clip->events.begin(), clip->events.end(), [](auto& a, auto& b) { return a.time < b.time; });
    // Comes after the tracks are read and the events sorted, since NaturalLength looks at both.
    clip->length = node.Find("length") ? span : NaturalLength(*clip);
    return clip;
}

}  // namespace reef
