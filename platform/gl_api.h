#pragma once
// OpenGL functions loaded through SDL_GL_GetProcAddress (no loader library): the same code runs
// on a 3.3 core and an ES 3.0 context. Only functions inside ES 3.0 are listed, on purpose.
#include <string>

#define GL_GLEXT_PROTOTYPES 1
#include <SDL_opengl.h>

#define COMBOHEART_GL_FUNCTIONS(X)                                                                  \
    X(ActiveTexture) X(AttachShader) X(BindBuffer) X(BindTexture) X(BindVertexArray) X(BlendFunc) \
    X(BlendFuncSeparate) X(BufferData) X(BufferSubData) X(Clear) X(ClearColor) X(CompileShader)   \
    X(CreateProgram) X(CreateShader) X(CullFace) X(DeleteBuffers) X(DeleteProgram)                \
    X(DeleteShader) X(DeleteTextures) X(DeleteVertexArrays) X(DepthFunc) X(DepthMask) X(Disable)  \
    X(DrawArrays) X(DrawArraysInstanced) X(DrawElements) X(DrawElementsInstanced) X(Enable)                              \
    X(EnableVertexAttribArray) X(Finish) X(FrontFace) X(GenBuffers) X(GenTextures)                \
    X(GenVertexArrays) X(GetError) X(GetProgramInfoLog) X(GetProgramiv) X(GetShaderInfoLog)       \
    X(GetShaderiv) X(GetString) X(GetUniformLocation) X(LinkProgram) X(PixelStorei) X(ReadPixels) \
    X(ShaderSource) X(TexImage2D) X(TexParameteri) X(TexSubImage2D) X(Uniform1f) X(Uniform1i)     \
    X(Uniform2f) X(Uniform3f) X(Uniform4f) X(UniformMatrix4fv) X(UseProgram)                      \
    X(VertexAttribDivisor) X(VertexAttribPointer) X(Viewport) X(Scissor) X(BindAttribLocation)    \
    X(GenFramebuffers) X(BindFramebuffer) X(FramebufferRenderbuffer) X(DeleteFramebuffers)        \
    X(GenRenderbuffers) X(BindRenderbuffer) X(RenderbufferStorage) X(DeleteRenderbuffers)         \
    X(BlitFramebuffer) X(CheckFramebufferStatus)

namespace platform {

struct GlApi {
#define COMBOHEART_GL_MEMBER(name) decltype(&::gl##name) name = nullptr;
    COMBOHEART_GL_FUNCTIONS(COMBOHEART_GL_MEMBER)
#undef COMBOHEART_GL_MEMBER
    bool es = false;  // an ES 3.0 context: shaders take the ES version line

    // Loads every function from the current context; false names the first one missing.
    bool Load(std::string& missing);
};

// The functions of the current context (one window, one context).
extern GlApi gl;

// Compiles a program from one source; the #version line follows the context.
// Returns 0 after logging the compiler's message.
GLuint BuildProgram(const char* name, const char* vertexBody, const char* fragmentBody);

}  // namespace platform
