#pragma once

#include <gtest/gtest.h>

#include "engine/render/canvas.h"
#include "engine/render/input.h"
#include "engine/render/screen.h"
#include "engine/scene/world.h"
#include "engine/widgets/control.h"
#include "engine/widgets/image.h"

namespace reef {

/// A canvas without a display, worked through the real input path. Points are UI units from the centre.
class UiFixture : public testing::Test {
protected:
    UiFixture() { canvas->AddComponent<Canvas>(); }
    /// The sound player and the screen are shared by every later test in the process, and a test's player may hold
    /// its locals.
    ~UiFixture() override {
        Control::SetSoundPlayer({});
        Screen::NoteSize(Screen::kDesignWidth, Screen::kDesignHeight);
        World::Clear();
    }

    /// An object that the pointer can hit; on the canvas when no parent is given.
    ObjectRef Block(Vec2 at, Vec2 size, ObjectRef parent = {}) {
        const ObjectRef block = SceneObject::Create("block", parent ? parent : canvas);
        block->SetAnchoredPosition(at);
        block->SetSize(size);
        block->AddComponent<Image>();
        return block;
    }

    static void Frames(int count = 1) {
        for (int i = 0; i < count; ++i) {
            Input::BeginFrame();
            World::Step(1 / 60.f);
        }
    }
    static void Send(InputEvent event) {
        Input::Post(std::move(event));
        Frames();
    }
    static Vec2 OnScreen(Vec2 point) { return point + Screen::Size() / 2.f; }
    static void Press(Vec2 point) { Send({InputEvent::Kind::PointerDown, OnScreen(point)}); }
    static void Move(Vec2 point) { Send({InputEvent::Kind::PointerMove, OnScreen(point)}); }
    static void Release(Vec2 point) { Send({InputEvent::Kind::PointerUp, OnScreen(point)}); }
    static void Tap(Vec2 point) {
        Press(point);
        Release(point);
    }
    static void Type(std::string text) { Send({.kind = InputEvent::Kind::Text, .text = std::move(text)}); }
    static void Hit(Key key, bool shift = false) {
        Send({.kind = InputEvent::Kind::KeyDown, .key = key, .shift = shift});
    }

    ObjectRef canvas = SceneObject::Create("canvas");
};

}  // namespace reef
