#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace reef {

/// One animatable property of one object, looked up once and then read and written as up to four numbers.
/// docs/animation.md lists the names.
class Channel {
public:
    /// How a clip's value meets the one that the object has at rest.
    enum class Mix { Replace, Add, Multiply };

    /// Throws when the object has no such property.
    Channel(SceneObject& target, std::string_view property);

    /// Throws for a name that no object could have.
    static void CheckName(std::string_view property);
    /// Placements are relative to the rest pose; all else replaces it.
    static Mix MixOf(std::string_view property);

    /// Once its object or component is gone, a channel reads as zero and ignores writes.
    Vec4 Read() const;
    void Write(Vec4 value) const;
    SpritePtr ReadSprite() const;
    void WriteSprite(const SpritePtr& sprite) const;

    /// What a property of the object itself is read and written by.
    struct Accessor;

private:
    void BindField(std::string_view className, std::string_view name);
    bool TryField(Component& candidate, std::string_view name);
    void BindAlpha();

    ObjectRef object;
    const Accessor* accessor = nullptr;
    Ref<Component> component;
    const FieldInfo* field = nullptr;
    void* self = nullptr;
    bool alphaOnly = false;
    std::string materialProperty;
};

}  // namespace reef
