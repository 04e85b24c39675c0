#include "engine/render/shader.h"

#include "engine/base/error.h"
#include "engine/render/asset_cache.h"
#include "engine/render/gl/device.h"
#include "engine/render/gl/program.h"

namespace reef {
namespace {

constexpr std::string_view kFolder = "shaders/";
constexpr std::string_view kExtension = ".glsl";
constexpr std::string_view kNameLine = "// name: ";

int maximumLod = 300;

AssetCache<ShaderPtr> shaders;

ShaderPtr Load(std::string_view wanted) {
    for (const std::string& fileName : Content::List(kFolder)) {
        if (!fileName.ends_with(kExtension)) continue;
        const std::string stem = fileName.substr(kFolder.size(), fileName.size() - kFolder.size() - kExtension.size());
        const std::string source = Content::Read(fileName).value_or("");
        const std::string name = source.starts_with(kNameLine)
                                     ? source.substr(kNameLine.size(), source.find('\n') - kNameLine.size())
                                     : stem;
        if (wanted == stem) return std::make_shared<Shader>(name, source);
        if (wanted == name) return Shader::Find(stem);
    }
    return nullptr;
}

}  // namespace

struct Shader::Variant {
    int pass;
    bool grey;
    int lod;
    /// Null when it does not compile.
    std::unique_ptr<gl::Program> program;
};

Shader::Shader(std::string name, std::string source)
    : name(std::move(name)), source(std::move(source)), usesLod(this->source.find("LOD") != std::string::npos) {}

Shader::~Shader() = default;

ShaderPtr Shader::Find(std::string_view name) {
    return name == Default()->Name() ? Default() : shaders.Get(name, Load);
}

const ShaderPtr& Shader::Default() {
    // The bias keeps to the full-size picture up to Batcher's shrink limit, whether or not a half-size one is bound.
    static const ShaderPtr shader =
        std::make_shared<Shader>("default", "vec4 Shade() { return texture(_MainTex, vUv, -1.0) * vColor; }");
    return shader;
}

Properties& Shader::Globals() {
    static Properties globals;
    return globals;
}

void Shader::SetMaximumLod(int lod) { maximumLod = lod; }

gl::Program& Shader::Compiled(int pass, bool grey) const {
    const int lod = usesLod ? maximumLod : 0;
    for (const Variant& variant : variants) {
        if (variant.pass != pass || variant.grey != grey || variant.lod != lod) continue;
        if (variant.program) return *variant.program;
        if (this == Default().get()) Fail("the default shader does not compile");
        return Default()->Compiled(0, grey);
    }

    if (!gl::Context()) Fail("a shader cannot be compiled without a display");
    Variant& variant = variants.emplace_back(Variant{pass, grey, lod});
    Guard(fmt::format("shader \"{}\", pass {}", name, pass), [&] {
        const std::string defines =
            fmt::format("#define PASS {}\n#define GREY {:d}\n#define LOD {}\n", pass, grey, lod);
        variant.program = std::make_unique<gl::Program>(defines, source);
    });
    return Compiled(pass, grey);
}

}  // namespace reef
