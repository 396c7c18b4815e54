/*
 * Fills the table of GL function pointers and builds shader programs through it. Every pointer
 * starts null, so Load must succeed with a context current before anything calls through gl. Load
 * leaves gl.es as it is, and BuildProgram reads that flag for the version line, so it has to be
 * right before the first program is built.
 */
#include "platform/gl_api.h"

#include <SDL.h>

#include <string>

#include "engine/log.h"

namespace platform {

GlApi gl;

bool GlApi::Load(std::string& missing) {
// For ActiveTexture this looks up "glActiveTexture" and casts the result to the member's own type.
// The return leaves Load at the first null, with the later pointers still unset.
#define COMBOHEART_GL_LOAD(name)                                                        \
    name = reinterpret_cast<decltype(name)>(SDL_GL_GetProcAddress("gl" #name));         \
    if (!name) {                                                                        \
        missing = "gl" #name;                                                           \
        return false;                                                                   \
    }
    COMBOHEART_GL_FUNCTIONS(COMBOHEART_GL_LOAD)
#undef COMBOHEART_GL_LOAD
    return true;
}

namespace {

GLuint Compile(const char* name, GLenum type, const std::string& source) {
    GLuint s = gl.CreateShader(type);
    const char* src = source.c_str();
    // The null length array tells GL that the source ends at its terminating zero.
    gl.ShaderSource(s, 1, &src, nullptr);
    gl.CompileShader(s);
    GLint ok = 0;
    gl.GetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        gl.GetShaderInfoLog(s, sizeof log, nullptr, log);
        engine::Log::Error(std::string("shader ") + name + (type == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)") + ": " + log);
        gl.DeleteShader(s);
        return 0;
    }
    return s;
}

}  // namespace

GLuint BuildProgram(const char* name, const char* vertexBody, const char* fragmentBody) {
    // GLSL wants #version ahead of everything else, so the bodies must not bring their own.
    const std::string head = std::string(gl.es ? "#version 300 es\n" : "#version 330 core\n") + "precision highp float;\n";
    GLuint vs = Compile(name, GL_VERTEX_SHADER, head + vertexBody);
    GLuint fs = Compile(name, GL_FRAGMENT_SHADER, head + fragmentBody);
    if (!vs || !fs) return 0;
    GLuint p = gl.CreateProgram();
    gl.AttachShader(p, vs);
    gl.AttachShader(p, fs);
    gl.LinkProgram(p);
    // An attached shader is only marked for deletion here; GL frees it together with the program.
    gl.DeleteShader(vs);
    gl.DeleteShader(fs);
    GLint ok = 0;
    gl.GetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        gl.GetProgramInfoLog(p, sizeof log, nullptr, log);
        engine::Log::Error(std::string("shader ") + name + " (link): " + log);
        gl.DeleteProgram(p);
        return 0;
    }
    return p;
}

}  // namespace platform
