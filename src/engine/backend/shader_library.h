#pragma once

#include "engine/backend/gl_objects.h"
#include "engine/graphics/material.h"

#include <map>
#include <vector>

namespace engine {

/// The texture units and the uniform block that common.glsl declares.
namespace ShaderSlots {
inline constexpr GLuint Texture = 0;
inline constexpr GLuint ShadowMap = 1;
inline constexpr GLuint Projections = 2;
inline constexpr GLuint Detail = 3;
inline constexpr GLuint FrameBlock = 0;
} // namespace ShaderSlots

/// The switches that a shader is compiled with; each is a macro of the same name in capitals.
struct ShaderVariant {
    bool High = false;
    bool Ground = false;
    bool Textured = false;
    bool Blended = false;
    bool Projected = false;
    bool Vignetted = false;
    bool Shadowed = false;

    auto operator<=>(const ShaderVariant&) const = default;
};

class ShaderProgram {
public:
    /// Throws with the compiler's message.
    ShaderProgram(const std::string& name, ShaderVariant variant);
    ~ShaderProgram() { glDeleteProgram(program_); }
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    void Use() const { glUseProgram(program_); }
    /// These set float and vec4 uniforms of the program in use. A name that it lacks is ignored.
    void Set(std::string_view name, Vec4 value) const;
    void SetProperties(const Material& material) const;

private:
    struct Uniform {
        std::string Name;
        GLint Location;
        GLenum Type;

        void Set(Vec4 value) const;
    };

    void FindUniforms();

    GLuint program_ = 0;
    std::vector<Uniform> uniforms_;
};

/// Compiles assets/shaders/<name>.glsl, after common.glsl, when it is first used.
class ShaderLibrary {
public:
    /// Makes it the program in use. One that does not compile is a console error, once, and gives null.
    const ShaderProgram* Use(std::string_view name, ShaderVariant variant = {});

private:
    std::map<std::string, std::map<ShaderVariant, std::unique_ptr<ShaderProgram>>, std::less<>> programs_;
};

} // namespace engine
