#pragma once

#include <gtest/gtest.h>

#include "engine/base/ref.h"
#include "engine/scene/scene_object.h"
#include "tests/support/net_fixture.h"

namespace reef {

/// The client on the bare stage: its content and tables, every handler, and a connection as user `kUserId`.
class ClientFixture : public testing::Test, public Tracked {
protected:
    static constexpr int kUserId = 10001;

    ClientFixture();
    ~ClientFixture() override;

    /// Lets that much frame time pass.
    static void Run(float seconds);
    /// From now on, adds the name of each of these events to `heard` when it is delivered.
    void Hear(std::initializer_list<std::string_view> events);

    /// Where an object's rectangle lies in the world, whatever its scale and its turn upside down.
    static Rect WorldRect(const SceneObject& object) {
        const Rect local = object.LocalRect();
        const Vec2 low = object.ToWorld(Vec3(local.min, 0)), high = object.ToWorld(Vec3(local.max, 0));
        return {glm::min(low, high), glm::max(low, high)};
    }
    static bool Overlap(const Rect& a, const Rect& b) {
        return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
    }

    /// The text of the newest message box or of the toast, which is then closed; "none" without one.
    static std::string TakeBoxText();
    static std::string TakeToastText();

    NetFixture net;
    std::vector<std::string> heard;
    std::vector<std::string> errors;    ///< the log's error lines
    std::vector<std::string> warnings;  ///< and its warnings
};

}  // namespace reef
