#pragma once

#include <string>

#include "engine/scene/component.h"

namespace reef {

/// Fits what its object is to the screen's shape, and again whenever that changes. Each fit does nothing to an object
/// of another kind.
class Adapter final : public Component {
public:
    static void Describe(Members<Adapter>& m);

    /// The camera sees at least the design's width and height.
    void ScaleCamera();
    /// The sprite is stretched over the main camera's view.
    void FitSprite();
    /// A child of "/Canvas" moves to its lower-left corner.
    void MoveUIRect();

private:
    void OnStart() override { Fit(); }
    void Update() override;
    void Fit();

    Vec2 oldScreenSize{0};
};

/// Scales its object, keeping the shape, to cover `canvasRT`; again whenever the screen's size changes.
class FullScreenImage final : public Component {
public:
    static void Describe(Members<FullScreenImage>& m);

    /// The root canvas above, when unset.
    ObjectRef canvasRT;

private:
    void OnWake() override { Update(); }
    void Update() override;

    Vec2 coveredSize{0};
};

/// Scales its object to cover the nearest canvas above it, once.
class UIBg final : public Component {
public:
    static void Describe(Members<UIBg>& m);

    void Fill();

private:
    void OnStart() override { Fill(); }
};

/// The same for the scene's first canvas.
class UISkelvAdapt final : public Component {
public:
    static void Describe(Members<UISkelvAdapt>& m);

    void Adapt();

private:
    void OnStart() override { Adapt(); }
};

/// Plays the version of the loading screen's animation that suits the screen's shape.
class UISkelvAdaptLoading final : public Component {
    void OnStart() override;
};

/// What the variant build changes about an image. The client only carries it.
struct RuzodImageAdapter final : Component {
    static void Describe(Members<RuzodImageAdapter>& m);

    bool SetNativeSize = false, SetLocalScale = false, SetAnchoredPosition = false;
    bool SetAnchorMin = false, SetAnchorMax = false, SetDeltaSize = false;
    Vec3 LocalScale{1}, AnchoredPosition{0};
    Vec2 AnchorMin{1}, AnchorMax{1};
    int DeltaWidth = 0, DeltaHeight = 0;
};

/// The same for a text.
struct RuzodTextAdapter final : Component {
    static void Describe(Members<RuzodTextAdapter>& m);

    bool SetContent = false;
    std::string NewContent;
};

}  // namespace reef
