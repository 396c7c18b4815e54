// The start-up baseline: the least a program on the same stack does before its first frame.
// SDL2, an OpenGL 3.3 core context, SDL_ttf with NanumGothic, one line of text drawn as a texture,
// one swap, exit. The game's start to its first menu frame is measured against this program.
//
//   SDL_VIDEODRIVER=offscreen build/release/comboheart_bare_start
#include <SDL.h>
#include <SDL_opengl.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// One list expanded twice, first into the pointer fields of Gl and then into the loads in main, so
// a new entry point needs a single entry here. Names leave out the "gl" prefix. The older
// functions take their type by decltype from the header's own declaration.
#define BARE_GL_FUNCTIONS(X)                                                                                  \
    X(PFNGLCREATESHADERPROC, CreateShader) X(PFNGLSHADERSOURCEPROC, ShaderSource)                             \
    X(PFNGLCOMPILESHADERPROC, CompileShader) X(PFNGLCREATEPROGRAMPROC, CreateProgram)                         \
    X(PFNGLATTACHSHADERPROC, AttachShader) X(PFNGLLINKPROGRAMPROC, LinkProgram)                               \
    X(PFNGLUSEPROGRAMPROC, UseProgram) X(PFNGLGENVERTEXARRAYSPROC, GenVertexArrays)                           \
    X(PFNGLBINDVERTEXARRAYPROC, BindVertexArray) X(decltype(&::glGenTextures), GenTextures)                   \
    X(decltype(&::glBindTexture), BindTexture) X(decltype(&::glTexImage2D), TexImage2D)                       \
    X(decltype(&::glTexParameteri), TexParameteri) X(decltype(&::glClearColor), ClearColor)                   \
    X(decltype(&::glClear), Clear) X(decltype(&::glViewport), Viewport) X(decltype(&::glEnable), Enable)      \
    X(decltype(&::glBlendFunc), BlendFunc) X(decltype(&::glDrawArrays), DrawArrays)                           \
    X(decltype(&::glPixelStorei), PixelStorei)
// Every entry point through SDL, as a program without a GL loader library does it.
struct Gl {
#define BARE_DECLARE(type, name) type name = nullptr;
    // The pointers stay null until main has a context and runs BARE_LOAD, so no call through gl
    // may come before that.
    BARE_GL_FUNCTIONS(BARE_DECLARE)
} gl;

// A quad made in the vertex shader from the vertex id, textured with the text.
constexpr const char* kVertex = R"(#version 330 core
out vec2 uv;
void main() {
    vec2 p = vec2(gl_VertexID & 1, gl_VertexID >> 1);
    uv = vec2(p.x, 1.0 - p.y);
    gl_Position = vec4(p * 0.8 - 0.4, 0.0, 1.0);
})";
constexpr const char* kFragment = R"(#version 330 core
in vec2 uv;
uniform sampler2D text;
out vec4 color;
void main() { color = texture(text, uv); })";

// Returns the exit code, so that main can report and leave in one statement.
int Fail(const std::string& what) {
    std::fprintf(stderr, "bare start: %s\n", what.c_str());
    return 1;
}

}  // namespace

int main(int, char**) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return Fail(SDL_GetError());
    // The version and profile must be set before the window is created, since SDL reads them when
    // making the window and its context.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_Window* window = SDL_CreateWindow("bare start", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 1280, 720,
                                          SDL_WINDOW_OPENGL);
    if (!window) return Fail(SDL_GetError());
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) return Fail(SDL_GetError());
// The name is pasted onto the prefix: CreateShader is looked up as "glCreateShader". The lookup
// comes after the context, because SDL needs one for it.
#define BARE_LOAD(type, name) gl.name = reinterpret_cast<type>(SDL_GL_GetProcAddress("gl" #name));
    BARE_GL_FUNCTIONS(BARE_LOAD)

    if (TTF_Init() != 0) return Fail(TTF_GetError());
    const char* dir = std::getenv("COMBOHEART_FONT_DIR");
    const std::string path = std::string(dir ? dir : "/usr/share/fonts/truetype/nanum") + "/NanumGothic.ttf";
    TTF_Font* font = TTF_OpenFont(path.c_str(), 48);
    if (!font) return Fail(TTF_GetError());
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, "콤보하트", SDL_Color{255, 255, 255, 255});
    if (!rendered) return Fail(TTF_GetError());
    // On a little-endian machine ABGR8888 lies in memory as R, G, B, A bytes, which is what
    // GL_RGBA with GL_UNSIGNED_BYTE reads below.
    SDL_Surface* text = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ABGR8888, 0);
    if (!text) return Fail(SDL_GetError());

    auto compile = [](GLenum kind, const char* source) {
        GLuint s = gl.CreateShader(kind);
        gl.ShaderSource(s, 1, &source, nullptr);
        gl.CompileShader(s);
        return s;
    };
    GLuint program = gl.CreateProgram();
    gl.AttachShader(program, compile(GL_VERTEX_SHADER, kVertex));
    gl.AttachShader(program, compile(GL_FRAGMENT_SHADER, kFragment));
    gl.LinkProgram(program);
    GLuint vao = 0, texture = 0;
    gl.GenVertexArrays(1, &vao);
    // The shader reads no vertex attributes, but a core profile still refuses to draw without a
    // bound vertex array.
    gl.BindVertexArray(vao);
    gl.GenTextures(1, &texture);
    gl.BindTexture(GL_TEXTURE_2D, texture);
    // The row length counts pixels and pitch counts bytes, so a pitch of 1024 gives 256. Rows
    // padded beyond text->w would otherwise come out skewed.
    gl.PixelStorei(GL_UNPACK_ROW_LENGTH, text->pitch / 4);
    gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, text->w, text->h, 0, GL_RGBA, GL_UNSIGNED_BYTE, text->pixels);
    // The default minifying filter wants mipmaps. With only level 0 uploaded, the texture would be
    // incomplete and sample as black.
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);

    gl.Viewport(0, 0, 1280, 720);
    gl.ClearColor(0.1f, 0.1f, 0.15f, 1.f);
    gl.Clear(GL_COLOR_BUFFER_BIT);
    gl.Enable(GL_BLEND);
    gl.BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // The sampler uniform is left at its initial 0, which matches texture unit 0, where the
    // texture was bound.
    gl.UseProgram(program);
    // Ids 0 to 3 give the corners (0,0), (1,0), (0,1), (1,1). Id 3 lands at (0.4, 0.4) with uv (1,
    // 0), the top right of the text, as the surface's first row is its top. The quad covers 512 x
    // 288 pixels whatever the text's size.
    gl.DrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    SDL_GL_SwapWindow(window);

    SDL_FreeSurface(text);
    SDL_FreeSurface(rendered);
    TTF_CloseFont(font);
    TTF_Quit();
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
