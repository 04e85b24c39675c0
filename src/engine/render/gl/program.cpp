/*
 * Builds a shader variant by wrapping a Shade() body in fixed GLSL, linking it and listing its
 * active uniforms with where each value comes from. Use then walks that list, finds each value in
 * the view, the clock, the main texture or the properties, and sends it through Set or
 * BindTexture. Those two sign the input for the unchanged-frame check, issue the OpenGL call
 * through Run and, when asked, note it in DrawInputs so that the draw can be repeated without the
 * scene.
 */
#include "engine/render/gl/program.h"

#include <GLES3/gl3.h>

#include "engine/base/error.h"
#include "engine/render/gl/device.h"
#include "engine/render/gl/render_thread.h"
#include "engine/render/gl/unchanged_frames.h"
#include "engine/render/shader.h"
#include "engine/scene/time.h"

namespace reef::gl {
namespace {

// Has to head the source of both stages, since GLSL accepts #version only before everything else.
constexpr const char* kVersion = "#version 300 es\nprecision highp float;\n";

// The vertices arrive in clip space, because the batcher needs them there to cull and to merge.
constexpr const char* kVertexShader = R"(
layout(location = 0) in vec4 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 _ClipToWorld;
out vec2 vUv;
out vec4 vColor;
#if NEEDS_WORLD
out vec3 vWorld;
#endif
void main() {
    gl_Position = aPosition;
    vUv = aUv;
    vColor = aColor;
#if NEEDS_WORLD
    vWorld = (_ClipToWorld * aPosition).xyz;
#endif
})";

constexpr const char* kFragmentStart = R"(
uniform sampler2D _MainTex;
in vec2 vUv;
in vec4 vColor;
// Declared only for a shader that reads it: an unread output still costs the rasteriser's set-up a value a vertex.
#if NEEDS_WORLD
in vec3 vWorld;
#endif
out vec4 oColor;
#line 1
)";

// GREY is tested with #if, and GLSL ES takes an undefined name there as an error, so the defines
// have to give it a value. The weights add up to 1, which keeps white white; alpha is untouched.
constexpr const char* kFragmentEnd = R"(
void main() {
    oColor = Shade();
#if GREY
    oColor.rgb = vec3(dot(oColor.rgb, vec3(0.299, 0.587, 0.114)));
#endif
})";

/// Compiles a stage into the program; returns the compiler's complaints when it fails.
std::string Attach(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    char log[1024] = "";
    if (!compiled) glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    glAttachShader(program, shader);
    // Only marks the shader for deletion: while attached it lives on, until the program goes.
    glDeleteShader(shader);
    return log;
}

template <class T>
const T* Resolve(std::string_view name, const Properties* material, const Properties* overrides) {
    const T* value = FindProperty<T>(name, material, overrides);
    // The globals are asked last, and at each step a value of another type counts as missing.
    return value ? value : std::get_if<T>(Shader::Globals().Lookup(name));
}

/// Binds a texture to a unit, leaving that unit active. A texture's first upload binds it to the active unit.
void BindTexture(int unit, const Texture& texture, DrawInputs* record) {
    Sign(texture.Stamp());
    Run([unit] { glActiveTexture(GL_TEXTURE0 + unit); });
    const unsigned name = texture.Handle();
    Run([name] { glBindTexture(GL_TEXTURE_2D, name); });
    if (record) record->textures.push_back({unit, name, texture.UsesHalfSize(), texture.IsRepeating()});
}

void Set(GLint location, GLenum type, const Mat4& value, DrawInputs* record) {
    Sign(value);
    Run([location, type, value] { SetUniform(location, type, value); });
    if (record) record->uniforms.push_back({location, type, value});
}

Mat4 FromVector(Vec4 vector) { return Mat4(vector, Vec4(0), Vec4(0), Vec4(0)); }

}  // namespace

void SetUniform(int location, unsigned type, const Mat4& value) {
    switch (type) {
        case GL_FLOAT: return glUniform1f(location, value[0].x);
        case GL_FLOAT_VEC2: return glUniform2fv(location, 1, &value[0].x);
        case GL_FLOAT_VEC3: return glUniform3fv(location, 1, &value[0].x);
        case GL_FLOAT_VEC4: return glUniform4fv(location, 1, &value[0].x);
        case GL_FLOAT_MAT4: return glUniformMatrix4fv(location, 1, GL_FALSE, &value[0].x);
        // Integers, booleans and samplers end here: texture unit 2 travels as 2.0 in the first
        // column and arrives as 2.
        default: return glUniform1i(location, int(value[0].x));
    }
}

Program::Program(const std::string& defines, const std::string& source) : context(Context()) {
    // A plain text search, so vWorld in a comment of the source counts too. Both stages get the
    // same answer, because the fragment input needs a matching vertex output.
    const std::string needsWorld = fmt::format("#define NEEDS_WORLD {:d}\n", source.find("vWorld") != source.npos);
    // The compiler's answer is wanted here, so this waits for the driver.
    const std::string failure = RunNow([&] {
        handle = glCreateProgram();
        std::string complaints = Attach(handle, GL_VERTEX_SHADER, kVersion + needsWorld + kVertexShader);
        complaints += Attach(handle, GL_FRAGMENT_SHADER,
                             kVersion + needsWorld + defines + kFragmentStart + source + kFragmentEnd);
        glLinkProgram(handle);
        GLint linked = 0;
        glGetProgramiv(handle, GL_LINK_STATUS, &linked);
        if (linked) {
            ListUniforms();
            return std::string();
        }
        char log[1024] = "";
        glGetProgramInfoLog(handle, sizeof log, nullptr, log);
        // The constructor throws after this, so the destructor will not run to delete the program.
        glDeleteProgram(handle);
        return complaints.empty() ? std::string(log) : complaints;
    });
    if (!failure.empty()) Fail("{}", failure);
}

Program::~Program() {
    // A program of a closed context went with it, and its number may by now name something in a
    // newer one.
    if (context != Context()) return;
    // Keeps the current frame from being left out, which would drop the recorded deletion unrun.
    NoteLasting();
    Run([name = handle] { glDeleteProgram(name); });
}

void Program::ListUniforms() {
    GLint count = 0;
    glGetProgramiv(handle, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        char buffer[128] = "";
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(handle, i, sizeof buffer, nullptr, &size, &type, buffer);
        const std::string name = buffer;
        if (name == "_MainTex") continue;  // stays on texture unit 0

        // The suffix only changes what is used when no property is found: kNoTiling instead of
        // zeros.
        Source source = name.ends_with("_ST") ? Source::Tiling : Source::Property;
        if (name == "_Time") source = Source::Time;
        if (name == "_ScreenParams") source = Source::ScreenParams;
        if (name == "_MainTex_TexelSize") source = Source::TexelSize;
        if (name == "_ClipToWorld") source = Source::ClipToWorld;
        uniforms.push_back({name, source, type, glGetUniformLocation(handle, buffer)});
    }
}

void Program::Use(const View& view, const Texture& mainTexture, const Properties* material, const Properties* overrides,
                  DrawInputs* record) const {
    Sign(handle);
    Run([name = handle] { glUseProgram(name); });
    // Assigning afresh also empties the lists that an earlier draw left in the record.
    if (record) *record = {handle};
    const Vec2 textureSize(mainTexture.Width(), mainTexture.Height());
    int unit = 0;
    for (const auto& [name, source, type, location] : uniforms) {
        if (source == Source::Time) {
            Set(location, type, FromVector(Vec4(float(Time::Now()))), record);
        } else if (source == Source::ScreenParams) {
            // A view of 800 by 600 gives (800, 600, 1/800, 1/600); the texel size below puts the
            // inverses first.
            Set(location, type, FromVector({view.size, 1.f / view.size}), record);
        } else if (source == Source::TexelSize) {
            Set(location, type, FromVector({1.f / textureSize, textureSize}), record);
        } else if (source == Source::ClipToWorld) {
            Set(location, type, glm::inverse(view.worldToClip), record);
        } else if (type == GL_SAMPLER_2D) {
            const TexturePtr* texture = Resolve<TexturePtr>(name, material, overrides);
            // A property that is missing and one that holds a null texture both end up as white.
            const Texture& sampled = texture && *texture ? **texture : *Texture::White();
            // Counting starts at 1, as unit 0 is kept for the main texture.
            BindTexture(++unit, sampled, record);
            NoteDrawn(sampled);
            Set(location, type, FromVector(Vec4(float(unit))), record);
        } else if (type == GL_FLOAT_MAT4) {
            const Mat4* matrix = Resolve<Mat4>(name, material, overrides);
            Set(location, type, matrix ? *matrix : Mat4(1), record);
        } else {
            const Vec4* vector = Resolve<Vec4>(name, material, overrides);
            const Vec4 value = vector ? *vector : source == Source::Tiling ? Properties::kNoTiling : Vec4(0);
            Set(location, type, FromVector(value), record);
        }
    }
    // Bound last, so that unit 0 is the active one when Use returns.
    BindTexture(0, mainTexture, record);
    NoteDrawn(mainTexture);
}

}  // namespace reef::gl
