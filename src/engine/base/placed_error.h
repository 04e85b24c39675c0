#pragma once

#include "engine/base/error.h"
#include "engine/base/xml.h"

namespace reef {

/// An error whose message already begins with a file and a line.
class PlacedError : public Error {
public:
    using Error::Error;
};

/// Runs `step`, and gives an error from it this place unless it has one.
template <class F>
auto At(const SourcePlace& place, F&& step) {
    try {
        return step();
    } catch (const PlacedError&) {
        throw;
    } catch (const std::exception& error) {
        place.Refuse(error.what());
    }
}

}  // namespace reef
