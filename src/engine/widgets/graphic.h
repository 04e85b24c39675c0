#pragma once

#include <vector>

#include "engine/render/quads.h"
#include "engine/render/renderer.h"

namespace reef {

class Texture;

/// Implemented by a component that reworks the quads of the graphic on its object. It calls Graphic::MarkMeshDirty
/// when it would now do so differently.
class MeshModifier {
public:
    virtual void ModifyMesh(std::vector<Vertex>& quads) = 0;

protected:
    ~MeshModifier() = default;
};

/// What a control lays over the graphics inside it while it is pressed or disabled. It never moves the objects.
struct ControlLook {
    float brightness = 1;
    bool grey = false;
    float scale = 1;
    ObjectRef scaleAround;
};

/// A widget that fills its object's rectangle with quads, which are kept until something about them changes.
class Graphic : public Renderer {
public:
    static void Describe(Members<Graphic>& m);

    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }
    void SetControlLook(const ControlLook& value) { look = value; }

    void MarkMeshDirty() { meshDirty = true; }
    /// Four vertices a quad in the object's space, without the colour.
    const std::vector<Vertex>& Mesh();

    void Draw(Painter& painter) override;

    /// Whether the pointer hits it, transparent or not.
    bool raycastTarget = true;
    /// Widens what the pointer hits by this much on every side.
    float raycastPadding = 0;
    bool grey = false;
    bool additive = false;

protected:
    explicit Graphic(Sorting sorting = Sorting::ByCanvas) : Renderer(sorting) {}

    /// Appends to the empty `quads`. A subclass may call its base's and then move the vertices.
    virtual void BuildMesh(std::vector<Vertex>& quads) = 0;
    virtual const Texture* MeshTexture() const { return nullptr; }
    /// For causes of a rebuild that do not announce themselves.
    virtual bool IsMeshStale() const { return false; }
    virtual Color MeshTint() const { return color; }

    /// The body of a setter that affects the mesh.
    template <class T>
    void Change(T& field, const T& value) {
        if (field == value) return;
        field = value;
        meshDirty = true;
    }

private:
    Color color;
    ControlLook look;
    std::vector<Vertex> mesh;
    Rect meshRect;
    bool meshDirty = true;
};

}  // namespace reef
