/*
 * Resolves a property name once, in the constructor, to one of three routes, and then moves values
 * along it as a Vec4. A name in the accessor table goes through the object's own getters and
 * setters, a "material." name through a Renderer's properties, and the rest through a reflected
 * field of a component. The pointers alone tell the route: an accessor, a component without a
 * field, or a component with one. Read and Write test them in that order, so a new kind of binding
 * must stay distinct from these.
 */
#include "engine/anim/channel.h"

#include <cmath>

#include "engine/base/error.h"
#include "engine/render/canvas.h"
#include "engine/render/renderer.h"

namespace reef {

struct Channel::Accessor {
    std::string_view name;
    Mix mix;
    Vec4 (*read)(const SceneObject&);
    void (*write)(SceneObject&, Vec4);
};

namespace {

using Mix = Channel::Mix;

constexpr std::string_view kMaterialPrefix = "material.";

Vec4 Widen(Vec2 v) { return {v, 0, 0}; }
Vec4 Widen(Vec3 v) { return {v, 0}; }

// Lambdas without captures turn into plain function pointers, which lets the table be constant.
// The setter's parameter type narrows the Vec4 again.
template <auto kGet, auto kSet>
constexpr Channel::Accessor Whole(std::string_view name, Mix mix) {
    return {name, mix, [](const SceneObject& o) { return Widen((o.*kGet)()); },
            [](SceneObject& o, Vec4 value) { (o.*kSet)(value); }};
}

template <auto kGet, auto kSet, int kAxis>
constexpr Channel::Accessor Axis(std::string_view name, Mix mix) {
    return {name, mix, [](const SceneObject& o) { return Vec4((o.*kGet)()[kAxis]); },
            [](SceneObject& o, Vec4 value) {
                // The vector is read afresh so that the other axes keep what other channels have
                // just written: an "x" and a "y" track on one object do not undo each other.
                auto whole = (o.*kGet)();
                whole[kAxis] = value.x;
                (o.*kSet)(whole);
            }};
}

using O = SceneObject;
using Setter3 = void (O::*)(Vec3);
constexpr Setter3 kSetLocal = &O::SetLocalPosition, kSetWorld = &O::SetPosition, kSetScale = &O::SetLocalScale;

// Add and Multiply entries hold offsets and factors: a rest scale of 2 under a key of 1.5 gives 3.
// "scale" is written out by hand because it keeps the object's own z, which Whole would overwrite.
constexpr Channel::Accessor kAccessors[] = {
    Whole<&O::AnchoredPosition, &O::SetAnchoredPosition>("pos", Mix::Add),
    Axis<&O::AnchoredPosition, &O::SetAnchoredPosition, 0>("x", Mix::Add),
    Axis<&O::AnchoredPosition, &O::SetAnchoredPosition, 1>("y", Mix::Add),
    Axis<&O::LocalPosition, kSetLocal, 2>("z", Mix::Add),
    Whole<&O::LocalPosition, kSetLocal>("local", Mix::Add),
    Axis<&O::LocalPosition, kSetLocal, 0>("localX", Mix::Add),
    Axis<&O::LocalPosition, kSetLocal, 1>("localY", Mix::Add),
    Whole<&O::Position, kSetWorld>("world", Mix::Add),
    Axis<&O::LocalEuler, &O::SetLocalEuler, 2>("rot", Mix::Add),
    Axis<&O::LocalEuler, &O::SetLocalEuler, 0>("rotX", Mix::Add),
    Axis<&O::LocalEuler, &O::SetLocalEuler, 1>("rotY", Mix::Add),
    {"scale", Mix::Multiply, [](const O& o) { return Widen(o.LocalScale()); },
     [](O& o, Vec4 value) { o.SetLocalScale(Vec3(value.x, value.y, o.LocalScale().z)); }},
    Whole<&O::LocalScale, kSetScale>("scale3", Mix::Multiply),
    Axis<&O::LocalScale, kSetScale, 0>("scaleX", Mix::Multiply),
    Axis<&O::LocalScale, kSetScale, 1>("scaleY", Mix::Multiply),
    Whole<&O::SizeDelta, &O::SetSizeDelta>("size", Mix::Replace),
    Axis<&O::SizeDelta, &O::SetSizeDelta, 0>("width", Mix::Replace),
    Axis<&O::SizeDelta, &O::SetSizeDelta, 1>("height", Mix::Replace),
    {"active", Mix::Replace, [](const O& o) { return Vec4(o.ActiveSelf()); },
     [](O& o, Vec4 value) { o.SetActive(value.x > 0.5f); }},
};

const Channel::Accessor* FindAccessor(std::string_view name) {
    for (const Channel::Accessor& accessor : kAccessors) {
        if (accessor.name == name) return &accessor;
    }
    return nullptr;
}

bool IsNumeric(Type::Kind kind) {
    using enum Type::Kind;
    return kind == Bool || kind == Int || kind == Real || kind == Vec2 || kind == Vec3 || kind == Vec4 || kind == Color;
}

// Blended numbers must land on a value of the field's kind: a Bool turns on above 0.5, and an Int
// rounds with halves away from zero, so 2.5 gives 3. Color is named apart from Vec4 since both
// carry four numbers.
Value ToValue(Type::Kind kind, Vec4 numbers) {
    switch (kind) {
        case Type::Kind::Bool: return numbers.x > 0.5f;
        case Type::Kind::Int: return std::llround(numbers.x);
        case Type::Kind::Real: return numbers.x;
        case Type::Kind::Vec2: return Vec2(numbers);
        case Type::Kind::Vec3: return Vec3(numbers);
        case Type::Kind::Color: return Value::OfVector(Value::Kind::Color, numbers);
        default: return numbers;
    }
}

}  // namespace

Channel::Channel(SceneObject& target, std::string_view property) : object(target), accessor(FindAccessor(property)) {
    if (accessor) return;
    // Separates a name that is wrong for every object from one that this object lacks; the second
    // shows below as a component still empty after binding.
    CheckName(property);
    const size_t dot = property.find('.');
    if (property == "alpha") {
        BindAlpha();
    } else if (property.starts_with(kMaterialPrefix)) {
        // The field stays null here, which is what marks a material channel for Read and Write.
        // The prefix is tested before the dot, or "material" would be taken for a class name.
        materialProperty = property.substr(kMaterialPrefix.size());
        component = target.GetComponent<Renderer>();
    } else if (dot == property.npos) {
        BindField({}, property);
    } else {
        BindField(property.substr(0, dot), property.substr(dot + 1));
    }
    if (!component) Fail("{} has no '{}' to animate", target.Path(), property);
}

void Channel::CheckName(std::string_view property) {
    if (FindAccessor(property) || property == "alpha" || property == "color" || property == "sprite" ||
        property.starts_with(kMaterialPrefix))
        return;
    // Of the names without a dot, those let through above are the whole choice; a dotted one needs
    // a known class with a writable, numeric field. No object is needed, so clips can be checked
    // as they load.
    const size_t dot = property.find('.');
    const Class* type = dot == property.npos ? nullptr : Classes::Find(property.substr(0, dot));
    const FieldInfo* field = type ? type->FindField(property.substr(dot + 1)) : nullptr;
    if (!field || field->readOnly || !IsNumeric(field->type->kind)) Fail("'{}' cannot be animated", property);
}

Channel::Mix Channel::MixOf(std::string_view property) {
    const Accessor* accessor = FindAccessor(property);
    return accessor ? accessor->mix : Mix::Replace;
}

// The component is set last and on success alone, since an empty one means failure to the callers.
// The raw self pointer is good for as long as the component lives, so test the component before
// using it.
bool Channel::TryField(Component& candidate, std::string_view name) {
    field = candidate.GetClass().FindField(name);
    if (!field) return false;
    component = candidate;
    self = Described::Of(candidate).self;
    return true;
}

void Channel::BindField(std::string_view className, std::string_view name) {
    const Ref<Component> owner =
        className.empty() ? Ref<Component>(object->GetComponent<Renderer>()) : object->GetComponent(className);
    if (owner) TryField(*owner, name);
}

void Channel::BindAlpha() {
    // A CanvasGroup already there wins; next comes the fourth number of the renderer's color;
    // failing both, a CanvasGroup is added, so binding "alpha" can change the object.
    if (!object->GetComponent<CanvasGroup>()) {
        BindField({}, "color");
        alphaOnly = static_cast<bool>(component);
        if (alphaOnly) return;
    }
    TryField(*object->GetOrAddComponent<CanvasGroup>(), "alpha");
}

Vec4 Channel::Read() const {
    if (accessor) return object ? accessor->read(*object) : Vec4(0);
    if (!component) return Vec4(0);
    if (!field) {
        const auto& renderer = static_cast<const Renderer&>(*component);
        const Properties* source = renderer.OverridesIfAny();
        // The renderer's own override hides the shared material, property by property.
        if (!source || !source->Has(materialProperty)) source = renderer.SharedMaterial().get();
        return source ? source->GetVector(materialProperty) : Vec4(0);
    }
    const Value value = field->Get(self);
    const Type::Kind kind = field->type->kind;
    if (kind == Type::Kind::Bool || kind == Type::Kind::Int || kind == Type::Kind::Real) return Vec4(value.Float());
    return alphaOnly ? Vec4(value.Components().w) : value.Components();
}

void Channel::Write(Vec4 value) const {
    if (accessor) {
        if (object) accessor->write(*object, value);
    } else if (component && !field) {
        static_cast<Renderer&>(*component).Overrides().SetVector(materialProperty, value);
    } else if (component) {
        // The color is read again at each write, so that a fade leaves alone whatever has since
        // changed its other three numbers.
        if (alphaOnly) value = Vec4(Vec3(field->Get(self).Components()), value.x);
        field->Set(self, ToValue(field->type->kind, value));
    }
}

// Needs a channel bound to a field, as "sprite" is: the field is used without a test.
SpritePtr Channel::ReadSprite() const { return component ? field->Get(self).As<SpritePtr>() : nullptr; }

void Channel::WriteSprite(const SpritePtr& sprite) const {
    if (component) field->Set(self, sprite);
}

}  // namespace reef
