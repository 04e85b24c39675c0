#pragma once

#include "engine/scene/template.h"

namespace reef {

struct Draft;

/// How to make a field's value for one instance.
struct Recipe {
    enum class Kind { Constant, Link, List, Record };

    Kind kind = Kind::Constant;
    Value constant;
    size_t link = 0;  ///< the index of an object or component of the instance
    const Type* record = nullptr;
    std::vector<Recipe> parts;         ///< a list's items or a record's fields
    const FieldInfo* field = nullptr;  ///< where the value goes, unless it is an item

    Value Make(std::span<Tracked* const> instance) const;
};

/// A template with every name resolved and every text parsed: instantiating it only copies.
struct Blueprint {
    struct Part {
        const Class* type;
        std::vector<Recipe> fields;
    };

    struct Object {
        std::string name, tag;
        int parent = -1;  ///< an index into the instance, where each object is followed by its components
        std::optional<int> layer;
        bool active = true;
        Vec2 anchorMin{0.5f}, anchorMax{0.5f}, pivot{0.5f}, sizeDelta{0};
        Vec3 at{0}, scale{1}, euler{0};
        std::vector<Part> parts;
    };

    std::vector<Object> objects;  ///< parents first
    std::vector<Template::Mention> mentions;
};

Blueprint CompileDraft(Draft& root);

/// Fills in what an object's own attributes say.
void ReadPlacement(const XmlNode& own, Blueprint::Object& object);

}  // namespace reef
