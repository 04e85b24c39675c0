#pragma once

#include <map>
#include <string>

#include "engine/io/json.h"
#include "engine/scene/component.h"

namespace reef {

class Text;

/// Records touches and typing, and dumps the scene's tree every second, for an outside test harness. Nothing in the
/// game starts it.
class TestFramework final : public Component {
public:
    /// Makes the kept object, with its switch in the bottom left corner.
    static Ref<TestFramework> Initialize();
    static void Describe(Members<TestFramework>& m);

    void ToggleRecording();
    void DumpHierarchy();

    /// The harness. Both get JSON text.
    Callback<void(const std::string&)> logInteraction, setHierarchy;
    bool recording = false;

private:
    void OnWake() override;
    void Update() override;

    void Walk(const SceneObject& object, int key, Json& nodes);
    Json TouchRecord() const;
    void PassOn(Json record);

    Ref<Text> caption;
    /// The node keys of the last dump, by path.
    std::map<std::string, int> keys;
};

}  // namespace reef
