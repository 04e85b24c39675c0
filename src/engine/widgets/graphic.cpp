/*
 * Builds a widget's quads when Mesh finds them out of date and hands them to the painter in Draw.
 * A subclass supplies the vertices through BuildMesh, then the enabled modifiers on the object
 * rework them in component order. The colour is applied in Draw and not stored in the mesh, so a
 * fade needs no rebuild.
 */
#include "engine/widgets/graphic.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/painter.h"

namespace reef {

void Graphic::Describe(Members<Graphic>& m) {
    m.Base<Renderer>();
    m.Field("color", &Graphic::color);
    m.Property("alpha", &Graphic::Alpha, &Graphic::SetAlpha);
    m.Field("raycastTarget", &Graphic::raycastTarget);
    m.Field("raycastPadding", &Graphic::raycastPadding);
    m.Field("grey", &Graphic::grey);
    m.Field("additive", &Graphic::additive);
}

const std::vector<Vertex>& Graphic::Mesh() {
    if (!meshDirty && meshRect == Object().LocalRect() && !IsMeshStale()) return mesh;
    // Cleared before the build, so a MarkMeshDirty during it still causes a rebuild at the next
    // call.
    meshDirty = false;
    meshRect = Object().LocalRect();
    mesh.clear();
    BuildMesh(mesh);
    for (const auto& component : Object().Components()) {
        auto* modifier = dynamic_cast<MeshModifier*>(component.get());
        if (modifier && component->Enabled() && !mesh.empty()) modifier->ModifyMesh(mesh);
    }
    return mesh;
}

void Graphic::Draw(Painter& painter) {
    if (color.a <= 0 || Mesh().empty()) return;
    painter.SetTexture(MeshTexture());
    if (grey || look.grey) painter.SetGrey(true);
    if (additive) painter.SetBlend(Blend::Additive);
    if (look.scale != 1 && look.scaleAround) {
        // The shift by centre * (1 - scale) keeps the centre in place: at scale 0.9, a centre at
        // 100 goes to 10 + 90 = 100.
        const Vec3 centre = look.scaleAround->ToWorld(Vec3(look.scaleAround->LocalRect().Centre(), 0));
        const Mat4 shrink = glm::scale(glm::translate(Mat4(1), centre * (1 - look.scale)), Vec3(look.scale));
        painter.SetSpace(shrink * Object().WorldMatrix());
    }
    painter.Quads(mesh, MeshTint() * Color{look.brightness, look.brightness, look.brightness});
}

}  // namespace reef
