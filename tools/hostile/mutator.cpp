/*
 * Damages sound inputs in a repeatable way. The name gives the seed and every choice draws from
 * the one stream, so results also depend on the order of calls and on the ids filled in. Bytes
 * works blindly, Text swaps whole runs and now and then falls back to Bytes, and Tree follows one
 * random path down a JSON value and changes what it finds there.
 */
#include "tools/hostile/mutator.h"

#include <cstdlib>

namespace reef {
namespace {

constexpr size_t kLongestRun = 24, kMostDamages = 3;

constexpr char kOddBytes[] = {'\0', '\x01', '\x7f', '\x80', '\xff', '\n', '\t', '"', '<', '/', '0', '9'};

constexpr std::string_view kOddWords[] = {
    "",          "0",     "-1",     "65536", "2147483647", "-2147483648", "99999999999999999999", "1e39", "nan",
    "0.0000001", "../..", "{0}{9}", "@",     "$x",         "\xff\xfe"};

// Parsed as one JSON array, so each entry must itself be valid JSON.
constexpr std::string_view kOddValues = R"([
    null, true, 0, -1, 5, 255, 65536, 2147483647, -2147483648, 9223372036854775807, -9223372036854775807, 0.5, -1e300,
    "", "0", "-1", "text", "{0}{9}%s", "../../x", "<color=#f><b>\u0000\ud83d\udc1f", "1:2,3|4",
    [], [null], [[]], [{}], [0, 0, 0, 0, 0, 0, 0, 0, 0], {}, {"0": 0}, {"-1": {}}])";

// The cast matters because isalnum is undefined for negative characters. Dot and minus belong, so
// "-1.5" is one run.
bool IsInWord(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.' || c == '-'; }
bool IsInLine(char c) { return c != '\n'; }

/// The start and the length of the run of such characters around a place.
std::pair<size_t, size_t> RunAt(std::string_view text, size_t place, bool (*belongs)(char)) {
    // The run may be empty. In "a, b" place 1, the comma, gives the "a" before it, while place 2,
    // the space, gives {2, 0}, and replacing that inserts.
    size_t start = place, end = place;
    while (start > 0 && belongs(text[start - 1])) --start;
    while (end < text.size() && belongs(text[end])) ++end;
    return {start, end - start};
}

uint64_t SeedOf(std::string_view name) {
    uint64_t seed = 0;
    // Each character goes through a fresh stream together with the seed so far, so the order of
    // the letters counts as well.
    for (const unsigned char c : name) seed = RandomStream(seed + c).Next();
    return seed;
}

}  // namespace

bool IsSoak() { return std::getenv("REEF_SOAK") != nullptr; }

Mutator::Mutator(std::string_view name) : random(SeedOf(name)) {}

std::string Mutator::Bytes(std::string bytes) {
    // A cut can empty the string, and then there is no place left to pick, so the loop ends early.
    for (size_t left = 1 + Below(kMostDamages); left > 0 && !bytes.empty(); --left) {
        const size_t place = Below(bytes.size()), length = 1 + Below(kLongestRun);
        switch (Below(6)) {
            case 0: bytes.resize(place); break;
            // A length that runs past the end is clipped here and in the insertion below.
            case 1: bytes.erase(place, length); break;
            case 2: bytes.insert(Below(bytes.size()), bytes, place, length); break;
            case 3: bytes[place] = Pick(kOddBytes); break;
            default: bytes[place] ^= static_cast<char>(1 << Below(8));
        }
    }
    return bytes;
}

std::string Mutator::Text(std::string text) {
    if (OneIn(5)) return Bytes(std::move(text));
    const auto belongs = OneIn(4) ? &IsInLine : &IsInWord;
    // Both runs are of the same sort, so "12 34" can become "34 34": a misplaced value that still
    // parses.
    const auto [start, length] = RunAt(text, Below(text.size()), belongs);
    const auto [otherStart, otherLength] = RunAt(text, Below(text.size()), belongs);
    return text.replace(start, length, OneIn(2) ? std::string(Pick(kOddWords)) : text.substr(otherStart, otherLength));
}

Json Mutator::Tree(const Json& tree) {
    // Leaves end here, and one time in twelve a whole branch does too. Half of the numbers become
    // likely ones, which get further into the receiver than odd values do.
    if (tree.Size() == 0 || OneIn(12)) return tree.IsNumber() && OneIn(2) ? Json(LikelyNumber()) : OddValue();
    if (tree.IsObject()) {
        const JsonMember member = Pick(tree.Members());
        Json changed = tree;
        if (OneIn(8)) {
            changed.Remove(member.key);
            return changed;
        }
        // Descends into the one picked member; its siblings stay as they were.
        return changed.Set(member.key, Tree(member.value));
    }
    std::vector<Json> elements = tree.Elements();
    const size_t index = Below(elements.size());
    // One in six drops the element, one in six appends up to 24 copies of it, and the rest descend
    // into it.
    switch (Below(6)) {
        case 0: elements.erase(elements.begin() + index); break;
        case 1: elements.insert(elements.end(), 1 + Below(kLongestRun), tree.At(index)); break;
        default: elements[index] = Tree(elements[index]);
    }
    return Json::ArrayOf(elements);
}

Json Mutator::OddValue() {
    static const std::vector<Json> kValues = Json::Parse(kOddValues).Elements();
    return Pick(kValues);
}

// While ids is empty just the small numbers are given, so Pick never sees an empty list.
int64_t Mutator::LikelyNumber() { return ids.empty() || OneIn(2) ? random.Range(0, 5) : Pick(ids); }

}  // namespace reef
