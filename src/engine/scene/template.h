#pragma once

#include "engine/base/xml.h"
#include "engine/scene/scene_object.h"

namespace reef {

struct Blueprint;

/// A compiled tree of objects, written as docs/templates.md describes.
class Template {
public:
    static constexpr const char* kAssetKind = "template";

    /// A text that a field marked with FieldInfo::Names holds, for the packer to check.
    struct Mention {
        std::string kind, name;
        SourcePlace place;
    };

    /// The template of a content file, named without ".xml" ("ui/common/message_box"); null when there is no such file.
    /// A broken one throws with its file and line.
    static std::shared_ptr<const Template> Find(std::string_view name);
    static std::shared_ptr<const Template> Compile(std::string_view xml, std::string_view fileName);
    /// Forgets the cached templates that nobody else holds, and with them their hold on other assets.
    static void DropUnused();

    /// Makes the objects under `parent`, sets every field, and then wakes and enables the active ones, parents first.
    /// Returns the root; for a scene, the first of its roots.
    ObjectRef Instantiate(ObjectRef parent = {}) const;

    const std::vector<Mention>& Mentions() const;

private:
    std::shared_ptr<const Blueprint> blueprint;
};

}  // namespace reef
