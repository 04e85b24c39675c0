#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/shader.h"

namespace reef {

/// Alpha and Additive share a batch.
enum class Blend { Alpha, Additive, Opaque, Multiply };

class Material;
using MaterialPtr = std::shared_ptr<Material>;

/// A shader with values for it. "_Color" tints whatever is drawn with it; "_MainTex" is the texture of what brings
/// none.
class Material : public Properties {
public:
    static constexpr const char* kAssetKind = "material";

    /// content/materials/<name>.xml, shared by all who ask; "default", "additive" and "grey" are built in. Null when
    /// there is none; throws when the file is faulty.
    static MaterialPtr Find(std::string_view name);
    static MaterialPtr Parse(std::string_view name, std::string_view xml);

    explicit Material(ShaderPtr shader = Shader::Default()) : shader(std::move(shader)) {}

    MaterialPtr Clone() const { return std::make_shared<Material>(*this); }
    const std::string& Name() const { return name; }

    std::string name;
    ShaderPtr shader;
    Blend blend = Blend::Alpha;
    bool grey = false;
};

}  // namespace reef
