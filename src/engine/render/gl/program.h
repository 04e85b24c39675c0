#pragma once

#include <string>
#include <vector>

#include "engine/render/properties.h"
#include "engine/render/view.h"

namespace reef::gl {

/// What a draw call with a program reads besides its vertices, resolved to plain values, so that the same call can be
/// made again without the scene that asked for it.
struct DrawInputs {
    struct Uniform {
        int location;
        unsigned type;
        /// A vector or a number in the first column.
        Mat4 value;
    };
    /// A texture on a unit, sampled as it was then.
    struct Sampled {
        int unit;
        unsigned texture;
        bool halfSize, repeating;
    };

    unsigned program = 0;
    std::vector<Uniform> uniforms;
    std::vector<Sampled> textures;
};

/// Sets a uniform of the program in use; on the thread that holds the context.
void SetUniform(int location, unsigned type, const Mat4& value);

/// One compiled variant of a shader.
class Program {
public:
    /// `source` defines Shade(). Throws with the compiler's message.
    Program(const std::string& defines, const std::string& source);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program();

    /// False when what it draws depends on the texture and the vertices alone.
    bool HasUniforms() const { return !uniforms.empty(); }

    /// Makes it current, with its inputs. Either set of properties may be null. With `record`, also writes there what
    /// it set, the main texture last, on unit 0.
    void Use(const View& view, const Texture& mainTexture, const Properties* material, const Properties* overrides,
             DrawInputs* record = nullptr) const;

private:
    /// Where a uniform's value comes from.
    enum class Source { Property, Tiling, Time, ScreenParams, TexelSize, ClipToWorld };

    struct Uniform {
        std::string name;
        Source source;
        unsigned type;
        int location;
    };

    void ListUniforms();

    unsigned handle = 0;
    int context = 0;
    std::vector<Uniform> uniforms;
};

/// The value of a property for a renderer: its override, else its material's. Null when neither has one.
template <class T>
const T* FindProperty(std::string_view name, const Properties* material, const Properties* overrides) {
    for (const Properties* properties : {overrides, material})
        if (const T* value = properties ? std::get_if<T>(properties->Lookup(name)) : nullptr) return value;
    return nullptr;
}

}  // namespace reef::gl
