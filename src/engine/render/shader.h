#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/properties.h"

namespace reef {

namespace gl {
class Program;
}

class Shader;
using ShaderPtr = std::shared_ptr<const Shader>;

/// A fragment shader from content/shaders, compiled pass by pass when first drawn with (see docs/rendering.md).
class Shader {
public:
    static constexpr const char* kAssetKind = "shader";

    /// By the file's name, or by the name that the file's "// name:" line gives. Null when there is none.
    static ShaderPtr Find(std::string_view name);
    /// Texture times colour.
    static const ShaderPtr& Default();
    /// Values for every shader that has a uniform of that name.
    static Properties& Globals();

    /// Shaders see this as the constant LOD, and may leave work out below 300.
    static void SetMaximumLod(int lod);

    Shader(std::string name, std::string source);
    ~Shader();

    const std::string& Name() const { return name; }

    /// Needs a display. A pass that does not compile is logged once and drawn as the default shader.
    gl::Program& Compiled(int pass, bool grey) const;

private:
    struct Variant;

    std::string name, source;
    bool usesLod;
    mutable std::vector<Variant> variants;
};

}  // namespace reef
