/*
 * Builds GLSL programs on demand and feeds their uniforms. ShaderLibrary looks a program up by
 * name and variant, and constructs it on the first request. ShaderProgram compiles one source text
 * for both stages, links it, then lists the uniforms that Set and SetProperties go through.
 */
#include "engine/backend/shader_library.h"

#include "engine/core/object.h"
#include "engine/core/text.h"
#include "engine/services/files.h"

namespace engine {
namespace {

template <auto GetLog>
std::string LogOf(GLuint object)
{
    // Longer logs are cut to fit; the empty start covers a call that writes nothing.
    char log[1024] = "";
    GetLog(object, sizeof log, nullptr, log);
    return log;
}

/// Returns the compiler's log.
std::string AttachStage(GLuint program, GLenum stage, ShaderVariant variant, const std::string& body)
{
    // The version directive has to come first in GLSL, so the switches go in between it and the
    // body. VERTEX is 1 for the vertex stage and 0 for the fragment stage, which lets one file
    // hold both.
    const std::string source = fmt::format(
        "#version 300 es\n#extension GL_NV_shader_noperspective_interpolation : enable\n#define VERTEX {:d}\n#define "
        "HIGH {:d}\n#define GROUND {:d}\n#define TEXTURED "
        "{:d}\n#define BLENDED {:d}\n#define PROJECTED {:d}\n#define VIGNETTED {:d}\n#define SHADOWED {:d}\n{}",
        stage == GL_VERTEX_SHADER, variant.High, variant.Ground, variant.Textured, variant.Blended, variant.Projected,
        variant.Vignetted, variant.Shadowed, body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader); // it lives on for as long as it is attached
    return LogOf<glGetShaderInfoLog>(shader);
}

} // namespace

ShaderProgram::ShaderProgram(const std::string& name, ShaderVariant variant)
{
    // The line directive restarts the count after the common part, so that messages give lines of
    // the named shader's own file.
    const std::string body =
        Concat(Files::ReadAsset("shaders/common.glsl"), "#line 1\n", Files::ReadAsset("shaders/" + name + ".glsl"));
    program_ = glCreateProgram();
    std::string log = AttachStage(program_, GL_VERTEX_SHADER, variant, body);
    log += AttachStage(program_, GL_FRAGMENT_SHADER, variant, body);
    glLinkProgram(program_);

    GLint linked = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &linked);
    // A stage that failed to compile also fails the link, so this one check covers both stages.
    if (!linked) {
        log += LogOf<glGetProgramInfoLog>(program_);
        // The destructor does not run when a constructor throws, so the program is deleted here.
        glDeleteProgram(program_);
        throw std::runtime_error(Concat("the shader ", name, " does not compile: ", log));
    }
    FindUniforms();
}

void ShaderProgram::FindUniforms()
{
    // glUniform1i writes to the program in use. A sampler that the variant lacks has location -1,
    // which GL ignores.
    Use();
    glUniform1i(glGetUniformLocation(program_, "MainTexture"), ShaderSlots::Texture);
    glUniform1i(glGetUniformLocation(program_, "ShadowMap"), ShaderSlots::ShadowMap);
    glUniform1i(glGetUniformLocation(program_, "Projections"), ShaderSlots::Projections);
    glUniform1i(glGetUniformLocation(program_, "DetailTexture"), ShaderSlots::Detail);
    if (const GLuint block = glGetUniformBlockIndex(program_, "Frame"); block != GL_INVALID_INDEX)
        glUniformBlockBinding(program_, block, ShaderSlots::FrameBlock);

    GLint count = 0;
    glGetProgramiv(program_, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        char name[128] = "";
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program_, i, sizeof name, nullptr, &size, &type, name);
        const GLint location = glGetUniformLocation(program_, name);
        // Members of a uniform block have no location and are left out; samplers are left out by
        // type.
        if (location >= 0 && (type == GL_FLOAT || type == GL_FLOAT_VEC4))
            uniforms_.push_back({name, location, type});
    }
}

void ShaderProgram::Uniform::Set(Vec4 value) const
{
    Type == GL_FLOAT ? glUniform1f(Location, value.x) : glUniform4fv(Location, 1, &value.x);
}

void ShaderProgram::Set(std::string_view name, Vec4 value) const
{
    for (const Uniform& uniform : uniforms_)
        if (uniform.Name == name)
            uniform.Set(value);
}

// Writes every listed uniform, so a value given with Set lasts only if Set comes afterwards.
void ShaderProgram::SetProperties(const Material& material) const
{
    for (const Uniform& uniform : uniforms_)
        uniform.Set(material.GetVector(uniform.Name));
}

const ShaderProgram* ShaderLibrary::Use(std::string_view name, ShaderVariant variant)
{
    auto variants = programs_.find(name);
    if (variants == programs_.end())
        variants = programs_.try_emplace(std::string(name)).first;
    // The null entry goes in before compiling and stays if that fails, so a broken variant is not
    // compiled again on each use. The program in use before then remains so.
    const auto [entry, isNew] = variants->second.try_emplace(variant);
    std::unique_ptr<ShaderProgram>& program = entry->second;
    if (isNew)
        Guarded(nullptr, [&] { program = std::make_unique<ShaderProgram>(std::string(name), variant); });
    if (program)
        program->Use();
    return program.get();
}

} // namespace engine
