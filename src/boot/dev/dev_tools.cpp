// Components that only a developer puts into a scene.

#include "engine/render/input.h"
#include "engine/scene/world.h"
#include "engine/text/format.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"

namespace reef {

/// Reloads the scene for a button, and for as long as the space key is held.
class ReplayJason final : public Component {
public:
    static void Describe(Members<ReplayJason>& m) { m.Method("Jason", &ReplayJason::Jason); }

private:
    void Update() override {
        static bool held = false;  // outlives this component, which every reload replaces
        held = (held || Input::KeyWentDown(Key::Space)) && !Input::KeyWentUp(Key::Space);
        if (held) Jason();
    }
    void Jason() { World::LoadScene(std::string(World::SceneName())); }
};

/// Scales an object with a slider.
class TestUpgrade final : public Component {
public:
    static void Describe(Members<TestUpgrade>& m) { REEF_FIELDS(TestUpgrade, slider, label, target); }

private:
    void OnStart() override { slider->onValueChanged.Add(this, &TestUpgrade::OnScale); }
    void OnScale(float scale) {
        label->SetText(ToText(scale));
        target->SetLocalScale(scale);
    }

    Ref<Slider> slider;
    Ref<Text> label;
    ObjectRef target;
};

REEF_COMPONENT(ReplayJason);
REEF_COMPONENT(TestUpgrade);

}  // namespace reef
