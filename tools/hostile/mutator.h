#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/random.h"
#include "engine/io/json.h"

namespace reef {

/// Whether this is the long round that `./test --soak` asks for.
bool IsSoak();
inline int Rounds(int ordinary, int soak) { return IsSoak() ? soak : ordinary; }

/// Makes damaged inputs out of sound ones. The same name gives the same inputs on every run.
class Mutator {
public:
    explicit Mutator(std::string_view name);

    /// One to three flipped bits, odd bytes, cuts or repeats.
    std::string Bytes(std::string bytes);
    /// Mostly whole words, numbers and lines, so that the damage gets past a parser's first checks.
    std::string Text(std::string text);
    /// One value anywhere in the tree is replaced, removed or repeated.
    Json Tree(const Json& tree);

    /// A value of any kind that a careless reader would stumble over.
    Json OddValue();
    /// A small number, or one of `ids`.
    int64_t LikelyNumber();

    bool OneIn(int chances) { return random.Range(0, chances) == 0; }
    size_t Below(size_t limit) { return random.RangeLong(0, limit); }
    template <class List>
    auto Pick(const List& list) {
        return *std::next(std::begin(list), Below(std::size(list)));
    }

    /// Numbers that mean something to the receiver: items, skills, fish, users.
    std::vector<int64_t> ids;

private:
    RandomStream random;
};

}  // namespace reef
