#pragma once

#include <gmock/gmock.h>

#include "engine/render/input.h"
#include "engine/scene/world.h"
#include "tests/support/client_fixture.h"
#include "ui/windows/ui_popup.h"

namespace reef {

/// The client on the stage, with a finger and the back key.
class ShellFixture : public ClientFixture {
protected:
    static void Send(InputEvent event) {
        Input::Post(std::move(event));
        Input::BeginFrame();
        World::Step(0);
        Input::BeginFrame();
    }
    static void PressBack() { Send({.kind = InputEvent::Kind::KeyDown, .key = Key::Escape}); }

    /// Back to front.
    static std::vector<std::string> OpenWindows() {
        std::vector<std::string> names;
        for (const SceneObject* window : UIPopup::inst->canvas->Children()) names.push_back(window->Name());
        return names;
    }
};

}  // namespace reef
