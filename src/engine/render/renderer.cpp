#include "engine/render/renderer.h"

namespace reef {

void Renderer::Describe(Members<Renderer>& m) {
    m.Base<Component>();
    m.Property("material", &Renderer::SharedMaterial, &Renderer::SetMaterial);
    m.Property(
        "sortingLayer", +[](Renderer& self) { return SortingLayerName(self.sortingLayer); },
        +[](Renderer& self, std::string_view name) { self.SetSortingLayer(name); });
    m.Field("sortingOrder", &Renderer::sortingOrder);
    m.Method(
        "SetFloat",
        +[](Renderer& self, std::string_view name, float value) { self.Overrides().SetFloat(name, value); });
    m.Method(
        "SetVector",
        +[](Renderer& self, std::string_view name, Vec4 value) { self.Overrides().SetVector(name, value); });
}

void Renderer::SetMaterial(MaterialPtr shared) {
    ownsMaterial = ownsMaterial && shared == material;
    material = std::move(shared);
}

Material& Renderer::OwnMaterial() {
    if (!ownsMaterial) material = material ? material->Clone() : std::make_shared<Material>();
    ownsMaterial = true;
    return *material;
}

Properties& Renderer::Overrides() {
    if (!overrides) overrides = std::make_unique<Properties>();
    return *overrides;
}

}  // namespace reef
