/*
 * Turns the engine's active objects into instanced GL draws, with one picture made from scratch
 * per Draw call. A first pass walks the objects, drops what lies outside the view and sorts the
 * rest into per-mesh part lists, shadow discs and particle sprites; a second pass uploads and
 * draws those lists. The eye, focal length and frustum planes are members because the collecting
 * helpers read them, so Draw must set them before it collects. Drawing runs opaque parts, sky,
 * shadows, see-through parts, then particles, and each stage relies on the blend, depth and cull
 * state the one before it left.
 */
#include "platform/scene_renderer.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/animator.h"
#include "engine/camera.h"
#include "engine/engine.h"
#include "platform/meshes.h"
#include "platform/particles.h"
#include "platform/pose.h"

namespace platform {
namespace {

// Lighting runs per vertex: software GL pays per pixel, and rounded shapes this size shade
// smoothly enough from their vertices.
const char* kPartVs = R"(
layout(location = 0) in vec3 aCorner;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in mat4 iModel;
layout(location = 6) in vec4 iColor;
layout(location = 7) in vec4 iShape;
layout(location = 8) in vec4 iExtra;
uniform mat4 uViewProj;
uniform vec3 uToLight;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uSkyTop;
uniform vec3 uEye;
uniform vec2 uFog;
out vec4 vColor;
out float vFog;
void main() {
    vec3 halfSize = iShape.xyz;
    float r = min(iShape.w, min(halfSize.x, min(halfSize.y, halfSize.z)));
    vec3 p = aCorner * (halfSize - vec3(r)) + aNormal * r;
    vec3 n0 = r > 0.0 ? aNormal : aNormal / max(halfSize, vec3(1e-4));
    vec4 w = iModel * vec4(p, 1.0);
    gl_Position = uViewProj * w;

    vec3 n = normalize(mat3(iModel) * n0);
    vec3 v = normalize(uEye - w.xyz);
    vec3 l = normalize(uToLight);
    // Wrapped diffuse keeps the shadow side soft, as painted characters read better.
    float diff = clamp((dot(n, l) + 0.25) / 1.25, 0.0, 1.0);
    float hemi = n.y * 0.5 + 0.5;
    vec3 ambient = uAmbient * mix(0.7, 1.15, hemi);
    // Powers by repeated squaring: pow() is dear on software GL.
    float h = max(dot(n, normalize(l + v)), 0.0);
    float h2 = h * h, h4 = h2 * h2, h8 = h4 * h4;
    float shine = h8 * h8 * h8 * 0.16;
    // Rim light outlines figures against the backdrop; upward faces (the ground) get none.
    float e = 1.0 - max(dot(n, v), 0.0);
    float rim = e * e * e * 0.4 * (1.0 - max(n.y, 0.0));
    vec3 base = iColor.rgb;
    vec3 c = base * (ambient * 0.85 + uLightColor * diff * 0.7) + uLightColor * shine + mix(uSkyTop, vec3(1.0), 0.4) * rim;
    c = mix(c, base * 1.3 + vec3(0.08), iExtra.x);
    vColor = vec4(c, iColor.a);
    // Fog by view depth (clip w), left unclamped so it interpolates exactly across a ground
    // slab whose corners lie far off on both sides; clamped per pixel. Fogging the corners'
    // colours instead washed out the whole floor under the fighters.
    vFog = (gl_Position.w - uFog.x) / max(uFog.y - uFog.x, 0.001);
}
)";

// Fog stops at 85 percent, so the farthest parts keep a trace of their own colour. With fog from
// 30 to 120, a part at depth 75 has vFog 0.5 and takes 42.5 percent fog colour.
const char* kPartFs = R"(
in vec4 vColor;
in float vFog;
uniform vec3 uFogColor;
out vec4 fragColor;
void main() { fragColor = vec4(mix(vColor.rgb, uFogColor, clamp(vFog, 0.0, 1.0) * 0.85), vColor.a); }
)";

// Builds one triangle from the vertex number alone: corners (-1,-1), (3,-1) and (-1,3) cover the
// whole screen, and vUv runs from 0 to 1 over the visible part. Depth 0.9999 lies just in front of
// the cleared depth of 1, so the sky passes the depth test only where nearly nothing else was
// drawn.
const char* kSkyVs = R"(
out vec2 vUv;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vUv = p;
    gl_Position = vec4(p * 2.0 - 1.0, 0.9999, 1.0);
}
)";

// Blends from the bottom colour to the top one with eased ends. The vignette is weakest in the
// middle; in a corner dot(d, d) is 0.5, which darkens the sky by 12.5 percent.
const char* kSkyFs = R"(
in vec2 vUv;
uniform vec3 uTop;
uniform vec3 uBottom;
out vec4 fragColor;
void main() {
    float t = smoothstep(0.0, 1.0, clamp(vUv.y, 0.0, 1.0));
    vec3 c = mix(uBottom, uTop, t);
    // A faint vignette frames the picture.
    vec2 d = vUv - vec2(0.5);
    c *= 1.0 - dot(d, d) * 0.25;
    fragColor = vec4(c, 1.0);
}
)";

// Lays a flat quad on the floor, centred at disc.xy and reaching disc.z along x but only three
// quarters of that along z, so the blob is an ellipse. The lift of 0.015 keeps it from fighting
// the ground for the same depth.
const char* kShadowVs = R"(
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 iDisc;
layout(location = 2) in float iFloor;
uniform mat4 uViewProj;
out vec2 vLocal;
out float vStrength;
void main() {
    vLocal = aCorner;
    vStrength = iDisc.w;
    vec3 w = vec3(iDisc.x + aCorner.x * iDisc.z, iFloor + 0.015, iDisc.y + aCorner.y * iDisc.z * 0.75);
    gl_Position = uViewProj * vec4(w, 1.0);
}
)";

// Full strength out to 0.15 of the radius, then a smooth fade to nothing at the rim. The quad's
// corners lie beyond distance 1 and so come out with zero alpha.
const char* kShadowFs = R"(
in vec2 vLocal;
in float vStrength;
out vec4 fragColor;
void main() {
    float d = length(vLocal);
    float a = (1.0 - smoothstep(0.15, 1.0, d)) * vStrength;
    fragColor = vec4(0.05, 0.04, 0.08, a);
}
)";

// Spreads the quad along the camera's right and up axes, so the sprite faces the viewer however
// the camera turns. Corners run from -1 to 1, which makes iPos.w half the sprite's width.
const char* kParticleVs = R"(
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 iPos;
layout(location = 2) in vec4 iColor;
uniform mat4 uViewProj;
uniform vec3 uRight;
uniform vec3 uUp;
out vec2 vLocal;
out vec4 vColor;
void main() {
    vLocal = aCorner;
    vColor = iColor;
    vec3 w = iPos.xyz + (uRight * aCorner.x + uUp * aCorner.y) * iPos.w;
    gl_Position = uViewProj * vec4(w, 1.0);
}
)";

// A round glow: the middle is pulled up to 60 percent towards white, and alpha falls from distance
// 0.4 to the rim. At distance 0.7 the fade is halfway, so half of the particle's alpha is left.
const char* kParticleFs = R"(
in vec2 vLocal;
in vec4 vColor;
out vec4 fragColor;
void main() {
    float d = length(vLocal);
    if (d > 1.0) discard;
    float core = 1.0 - smoothstep(0.0, 0.45, d);
    float a = (1.0 - smoothstep(0.4, 1.0, d)) * vColor.a;
    fragColor = vec4(mix(vColor.rgb, vec3(1.0), core * 0.6), a);
}
)";

// glUniform writes to the program in use, so the caller must have made this same program current.
// GL ignores a name the shader does not have, so a misspelt one fails silently.
void Upload(GLuint program, const char* name, const glm::vec3& v) { gl.Uniform3f(gl.GetUniformLocation(program, name), v.x, v.y, v.z); }
glm::vec3 Rgb(const engine::Color& c) { return {c.r, c.g, c.b}; }

// Records its settings in the bound vertex array and reads from the buffer bound to
// GL_ARRAY_BUFFER at this moment, so both must be bound first. Divisor 1 moves the attribute on
// once per instance instead of once per vertex.
void InstanceAttrib(GLuint location, int components, GLsizei stride, size_t offset) {
    gl.EnableVertexAttribArray(location);
    gl.VertexAttribPointer(location, components, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
    gl.VertexAttribDivisor(location, 1);
}

// The enum's numeric value serves as an index into the mesh tables, so the shapes must stay
// numbered from 0 to kShapeCount - 1.
int ShapeIndex(engine::Shape s) { return static_cast<int>(s); }

}  // namespace

// Builds the programs first and gives up before making any buffer if one is missing. Then each
// mesh gets a vertex array that joins its own vertices and indices to the shared instance buffer.
bool SceneRenderer::Init() {
    partProgram_ = BuildProgram("parts", kPartVs, kPartFs);
    skyProgram_ = BuildProgram("sky", kSkyVs, kSkyFs);
    shadowProgram_ = BuildProgram("shadow", kShadowVs, kShadowFs);
    particleProgram_ = BuildProgram("particles", kParticleVs, kParticleFs);
    if (!partProgram_ || !skyProgram_ || !shadowProgram_ || !particleProgram_) return false;

    gl.GenBuffers(1, &instanceVbo_);
    for (int s = 0; s < kMeshCount; ++s) {
        // Meshes are ordered by detail, then by shape within it: index 13 is shape 1 at detail 2.
        // MeshFor computes its index the same way, so the two must change together.
        const MeshData mesh = BuildMesh(static_cast<engine::Shape>(s % kShapeCount), s / kShapeCount);
        MeshGpu& g = meshes_[s];
        gl.GenVertexArrays(1, &g.vao);
        gl.BindVertexArray(g.vao);
        gl.GenBuffers(1, &g.vbo);
        gl.BindBuffer(GL_ARRAY_BUFFER, g.vbo);
        gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(MeshVertex)), mesh.vertices.data(), GL_STATIC_DRAW);
        gl.EnableVertexAttribArray(0);
        gl.VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), nullptr);
        gl.EnableVertexAttribArray(1);
        gl.VertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), reinterpret_cast<const void*>(sizeof(glm::vec3)));
        gl.GenBuffers(1, &g.ibo);
        // The vertex array remembers the index buffer, so this bind has to happen while g.vao is
        // bound.
        gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
        // Indices are 16 bits wide, matching GL_UNSIGNED_SHORT in DrawParts; a mesh can therefore
        // address at most 65536 vertices.
        gl.BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(uint16_t)), mesh.indices.data(), GL_STATIC_DRAW);
        g.indexCount = static_cast<GLsizei>(mesh.indices.size());
        meshVertices_[s] = static_cast<GLsizei>(mesh.vertices.size());
        // From here the attributes read the instance buffer instead of the mesh's own. The
        // pointers set above keep the buffer they were made with.
        gl.BindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
        constexpr GLsizei stride = sizeof(PartInstance);
        // A mat4 attribute takes four locations, one per column: 2 to 5 here, as kPartVs declares.
        for (int c = 0; c < 4; ++c) InstanceAttrib(2 + c, 4, stride, offsetof(PartInstance, model) + sizeof(glm::vec4) * c);
        InstanceAttrib(6, 4, stride, offsetof(PartInstance, color));
        InstanceAttrib(7, 4, stride, offsetof(PartInstance, shape));
        InstanceAttrib(8, 4, stride, offsetof(PartInstance, extra));
    }

    // Two triangles over -1 to 1, shared by shadows and particles; their shaders scale these
    // corners.
    static const float quad[] = {-1, -1, 1, -1, 1, 1, -1, -1, 1, 1, -1, 1};
    gl.GenBuffers(1, &quadVbo_);
    gl.BindBuffer(GL_ARRAY_BUFFER, quadVbo_);
    gl.BufferData(GL_ARRAY_BUFFER, sizeof quad, quad, GL_STATIC_DRAW);

    gl.GenVertexArrays(1, &quadVao_);  // shadows
    gl.BindVertexArray(quadVao_);
    gl.BindBuffer(GL_ARRAY_BUFFER, quadVbo_);
    gl.EnableVertexAttribArray(0);
    gl.VertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    gl.GenBuffers(1, &shadowVbo_);
    gl.BindBuffer(GL_ARRAY_BUFFER, shadowVbo_);
    InstanceAttrib(1, 4, sizeof(ShadowInstance), offsetof(ShadowInstance, disc));
    InstanceAttrib(2, 1, sizeof(ShadowInstance), offsetof(ShadowInstance, y));

    gl.GenVertexArrays(1, &particleVao_);
    gl.BindVertexArray(particleVao_);
    gl.BindBuffer(GL_ARRAY_BUFFER, quadVbo_);
    gl.EnableVertexAttribArray(0);
    gl.VertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    gl.GenBuffers(1, &particleVbo_);
    gl.BindBuffer(GL_ARRAY_BUFFER, particleVbo_);
    InstanceAttrib(1, 4, sizeof(ParticleInstance), offsetof(ParticleInstance, position));
    InstanceAttrib(2, 4, sizeof(ParticleInstance), offsetof(ParticleInstance, color));

    gl.GenVertexArrays(1, &skyVao_);  // attribute-less full-screen triangle
    gl.BindVertexArray(0);
    return true;
}

// Needs the context still current. GL skips names that are zero, so this also works after Init
// stopped early.
void SceneRenderer::Shutdown() {
    for (auto& m : meshes_) {
        gl.DeleteVertexArrays(1, &m.vao);
        gl.DeleteBuffers(1, &m.vbo);
        gl.DeleteBuffers(1, &m.ibo);
    }
    GLuint buffers[] = {instanceVbo_, quadVbo_, shadowVbo_, particleVbo_};
    gl.DeleteBuffers(4, buffers);
    GLuint arrays[] = {quadVao_, particleVao_, skyVao_};
    gl.DeleteVertexArrays(3, arrays);
    for (GLuint p : {partProgram_, skyProgram_, shadowProgram_, particleProgram_}) gl.DeleteProgram(p);
}

// Turns one Look into part instances and at most one shadow, all in world space. It reads the
// frustum, eye and focal length that Draw has set for this picture.
void SceneRenderer::CollectLook(const engine::Look& look, const glm::mat4& world, float groundY) {
    const engine::Model& model = *look.model;
    const glm::mat4 base = glm::scale(world, look.scale);
    // The largest look scale times the longest world axis never underestimates the size, so the
    // whole-figure test below does not shrink its sphere for an unevenly scaled figure.
    const float maxScale = std::max({std::fabs(look.scale.x), std::fabs(look.scale.y), std::fabs(look.scale.z)}) *
                           std::max({glm::length(glm::vec3(world[0])), glm::length(glm::vec3(world[1])), glm::length(glm::vec3(world[2]))});
    // A figure stays within about its height of its hips, kicks and spins included.
    if (model.rigged && !InView(glm::vec3(base * glm::vec4(0, 0.9f, 0, 1)), 2.2f * maxScale)) return;
    std::array<glm::mat4, engine::kJointCount> joints;
    if (model.rigged) {
        const auto* animator = look.gameObject().GetComponentInParent<engine::Animator>();
        JointMatrices(model.rig, PoseOf(animator), joints);
    }
    glm::vec3 lo(1e9f), hi(-1e9f);
    for (const engine::Part& part : model.parts) {
        // A part of a rigged model follows its joint; one whose joint number is out of range stays
        // fixed to the figure's base.
        glm::mat4 m = model.rigged && part.joint < engine::kJointCount ? base * joints[part.joint] : base;
        // The offset applies before the rotation, so a part turns about its own centre and the
        // matrix's last column is that centre.
        m = glm::translate(m, part.offset) * EulerRotation(part.rotation);
        const glm::vec3 half = glm::abs(part.size) * 0.5f;
        float radius = 0;
        // Roundness 0.5 rounds the thinnest side completely. A box with half extents 0.2, 0.5, 0.2
        // and roundness 0.25 gets a radius of 0.25 * 2 * 0.2 = 0.1.
        if (part.shape == engine::Shape::RoundedBox) radius = std::clamp(part.roundness, 0.f, 0.5f) * 2.f * std::min({half.x, half.y, half.z});
        if (part.shape == engine::Shape::Capsule) radius = std::min(half.x, half.z);
        PartInstance inst;
        inst.model = m;
        inst.color = {part.color.r * look.tint.r, part.color.g * look.tint.g, part.color.b * look.tint.b, part.color.a * look.tint.a};
        inst.shape = glm::vec4(half, radius);
        inst.extra = glm::vec4(part.emissive, 0, 0, 0);
        const glm::vec3 c(m[3]);
        // The lengths of the matrix columns are the scales along the part's axes, so this brings
        // the half extents to world size. The length of the result is the radius of a sphere
        // around the whole box.
        const glm::vec3 worldHalf = half * glm::vec3(glm::length(m[0]), glm::length(m[1]), glm::length(m[2]));
        if (!InView(c, glm::length(worldHalf))) continue;
        const int mesh = MeshFor(part.shape, c, worldHalf);
        if (mesh == ShapeIndex(engine::Shape::RoundedBox)) inst.shape.w = 0;  // its tiny mesh is a plain box
        // Parts below 0.999 alpha go to the second half of the lists, which is drawn blended after
        // the sky; mesh 5 becomes list 29. Alpha includes the look's tint, so fading the tint
        // moves an otherwise opaque part there.
        parts_[mesh + (inst.color.a < 0.999f ? kMeshCount : 0)].push_back(inst);
        lo = glm::min(lo, c - worldHalf);
        hi = glm::max(hi, c + worldHalf);
    }
    // The bounds start inside out and grow only with parts that passed the view test, so a look
    // with none of them casts no shadow.
    if (look.castShadow && lo.x <= hi.x) {
        const glm::vec3 origin(world[3]);
        const float radius = std::clamp(std::max(hi.x - lo.x, hi.z - lo.z) * 0.55f, 0.25f, 6.f);
        // Fades and shrinks as the object rises (a jump, a launch). Something standing below
        // the stage floor (the skin shop's pedestal) has its floor at its feet.
        const float floor = std::min(groundY, origin.y);
        const float height = std::max(0.f, std::min(origin.y, lo.y) - floor);
        // At a height of 2 the strength is halved to 0.275 and the radius shrinks to 84 percent.
        // Neither reaches zero: they stop at 15 and 60 percent, so a high jump still shows where
        // it will land.
        const float strength = 0.55f * std::clamp(1.f - height / 4.f, 0.15f, 1.f);
        shadows_.push_back({glm::vec4(origin.x, origin.z, radius * std::clamp(1.f - height * 0.08f, 0.6f, 1.f), strength), floor});
    }
}

// Draws each non-empty list with one instanced call. The caller must have bound instanceVbo_ and
// the part program, since the upload goes to whichever array buffer is bound.
void SceneRenderer::DrawParts(int first, int last) {
    for (int s = first; s < last; ++s) {
        if (parts_[s].empty()) continue;
        // Each list replaces the buffer's whole contents. Binding the vertex array afterwards
        // leaves the GL_ARRAY_BUFFER binding alone, so the next upload still reaches the same
        // buffer.
        gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(parts_[s].size() * sizeof(PartInstance)), parts_[s].data(), GL_STREAM_DRAW);
        // The see-through lists reuse the opaque meshes: list 29 draws mesh 5.
        const MeshGpu& mesh = meshes_[s % kMeshCount];
        gl.BindVertexArray(mesh.vao);
        const auto count = static_cast<GLsizei>(parts_[s].size());
        gl.DrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_SHORT, nullptr, count);
        ++stats_.draws;
        stats_.instances += count;
        stats_.vertices += static_cast<long>(meshVertices_[s % kMeshCount]) * count;
        stats_.triangles += static_cast<long>(mesh.indexCount / 3) * count;
    }
}

// The planes point inward, so a sphere is out once its centre lies more than its radius behind any
// one of them. A sphere near a corner of the view may pass though it is outside, which costs a
// little drawing but loses nothing visible.
bool SceneRenderer::InView(const glm::vec3& center, float radius) const {
    for (const glm::vec4& p : frustum_)
        if (glm::dot(glm::vec3(p), center) + p.w < -radius) return false;
    return true;
}

// Returns the index of the shape's mesh at a detail level from 0 to 3. The level comes from the
// size in pixels: extent times focal length over distance.
int SceneRenderer::MeshFor(engine::Shape shape, const glm::vec3& center, const glm::vec3& half) const {
    // Tessellation only serves the curves, so detail follows the size of the curve on screen:
    // a limb (capsule) by its thickness, not its length; a round by its diameter across. Picking
    // by the longest side gave thin limbs their finest slivers, which software GL pays for per
    // triangle. Rounded boxes keep the longest side: their plain-box stand-in shows hard corners.
    float extent = std::max({half.x, half.y, half.z}) * 2.f;
    if (shape == engine::Shape::Capsule) extent = std::min(half.x, half.z) * 2.f;
    if (shape == engine::Shape::Cylinder || shape == engine::Shape::Cone) extent = std::max(half.x, half.z) * 2.f;
    // The floor of 0.1 avoids dividing by zero for a part centred on the eye.
    const float dist = std::max(0.1f, glm::length(center - eye_));
    const float pixels = extent * focalPx_ / dist;
    // About one triangle edge per 5 to 10 pixels: small triangles cost software GL whole pixel blocks.
    const int detail = pixels > 400.f ? 3 : pixels > 110.f ? 2 : pixels > 28.f ? 1 : 0;
    return ShapeIndex(shape) + detail * kShapeCount;
}

// Takes its colours from the Environment if there is one, else a flat fill from the main camera's
// background, else the defaults. Callers get depth writes and blending switched on and culling
// off.
void SceneRenderer::DrawSky(engine::Engine& engine) {
    engine::Color top{0.35f, 0.55f, 0.85f, 1}, bottom{0.8f, 0.88f, 0.95f, 1};
    if (auto* env = engine.FindObjectOfType<engine::Environment>()) {
        top = env->skyTop;
        bottom = env->skyBottom;
    } else if (auto* cam = engine::Camera::main()) {
        top = bottom = cam->backgroundColor;
    }
    // After the opaque world, behind everything: only the pixels nothing covered get shaded.
    gl.Enable(GL_DEPTH_TEST);
    gl.DepthFunc(GL_LEQUAL);
    // The sky is only tested against depth; writing its own would gain nothing for the stages that
    // follow.
    gl.DepthMask(GL_FALSE);
    gl.Disable(GL_BLEND);
    // The triangle winds counter-clockwise on screen, so it would be culled under the clockwise
    // front face that Draw sets.
    gl.Disable(GL_CULL_FACE);
    gl.UseProgram(skyProgram_);
    Upload(skyProgram_, "uTop", Rgb(top));
    Upload(skyProgram_, "uBottom", Rgb(bottom));
    gl.BindVertexArray(skyVao_);
    gl.DrawArrays(GL_TRIANGLES, 0, 3);
    gl.DepthMask(GL_TRUE);
    // Draw turns blending off for the opaque parts and relies on this line to have it on for
    // shadows, see-through parts and particles.
    gl.Enable(GL_BLEND);
}

// Collects and draws one picture into the framebuffer that is bound on entry; it never binds one
// itself, which lets the caller choose between window and off-screen target.
void SceneRenderer::Draw(engine::Engine& engine, int width, int height) {
    stats_ = {};
    gl.Viewport(0, 0, width, height);
    gl.ClearColor(0, 0, 0, 1);
    gl.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    engine::Camera* camera = engine::Camera::main();
    if (!camera || width <= 0 || height <= 0) {
        // Without a camera or a usable size there is still a sky, and the statistics stay at zero.
        DrawSky(engine);
        return;
    }

    // Clearing keeps each list's memory, so a steady scene soon stops allocating.
    for (auto& p : parts_) p.clear();
    eye_ = camera->transform().position();
    // Pixels covered by one unit at distance 1: a height of 720 and a 60 degree field of view give
    // 360 / tan(30) = about 624.
    focalPx_ = static_cast<float>(height) * 0.5f / std::tan(glm::radians(camera->fieldOfView) * 0.5f);
    shadows_.clear();
    particles_.clear();
    const glm::mat4 view = camera->View();
    const glm::mat4 viewProj = camera->Projection(static_cast<float>(width) / static_cast<float>(height)) * view;
    {
        // Clip-space planes from the rows of the matrix, normalised so offsets are distances.
        const glm::mat4 t = glm::transpose(viewProj);
        // A point is inside when -w <= x <= w, and likewise for y and z. Row 3 plus row 0 is thus
        // the left plane, positive on the inner side, and row 3 minus row 0 the right one.
        const glm::vec4 planes[6] = {t[3] + t[0], t[3] - t[0], t[3] + t[1], t[3] - t[1], t[3] + t[2], t[3] - t[2]};
        for (int i = 0; i < 6; ++i) frustum_[i] = planes[i] / std::max(1e-6f, glm::length(glm::vec3(planes[i])));
    }
    std::vector<Particle> scratch;
    const double now = engine.clock().time;
    for (engine::GameObject* g : engine.objects()) {
        if (!g->activeInHierarchy()) continue;
        bool any = false;
        glm::mat4 world(1.f);
        for (const auto& c : g->components()) {
            if (!c->enabled) continue;
            if (auto* look = dynamic_cast<const engine::Look*>(c.get())) {
                if (!look->visible || !look->model) continue;
                // The world matrix is worked out at the first visible look and reused for the
                // object's others, so objects without one never pay for it.
                if (!any) world = g->transform().WorldMatrix(), any = true;
                CollectLook(*look, world, 0.f);
            } else if (auto* emitter = dynamic_cast<const engine::ParticleEmitter*>(c.get())) {
                const float life = emitter->lifetime;
                // The farthest a particle can get under constant acceleration, plus its larger
                // size. Speed 3, gravity 9.8, lifetime 1 and size 0.2 give 3 + 4.9 + 0.2 = 8.1,
                // and an emitter whose sphere of that radius is out of view is skipped before any
                // particle is made.
                const float reach = std::fabs(emitter->speed) * life + 0.5f * std::fabs(emitter->gravity) * life * life +
                                    std::max(emitter->size, emitter->sizeEnd);
                if (!InView(g->transform().position(), reach)) continue;
                scratch.clear();
                EmitParticles(*emitter, g->transform().position(), now, scratch);
                for (const Particle& p : scratch)
                    particles_.push_back({glm::vec4(p.position, p.size), glm::vec4(p.color.r, p.color.g, p.color.b, p.color.a)});
            }
        }
    }

    const glm::vec3 eye = camera->transform().position();

    // These values light a scene that has no Environment, and the light below one that has no
    // Light.
    engine::Color ambient{0.45f, 0.45f, 0.5f, 1}, fog{0.75f, 0.82f, 0.9f, 1}, skyTop{0.35f, 0.55f, 0.85f, 1};
    glm::vec2 fogRange(30.f, 120.f);
    if (auto* env = engine.FindObjectOfType<engine::Environment>()) {
        ambient = env->ambient;
        fog = env->fogColor;
        skyTop = env->skyTop;
        fogRange = {env->fogStart, env->fogEnd};
    }
    glm::vec3 toLight(0.4f, 1.f, -0.5f), lightColor(1, 0.97f, 0.9f);
    if (auto* light = engine.FindObjectOfType<engine::Light>()) {
        // The shader wants the direction towards the light, the reverse of the way it shines. It
        // normalises the vector itself, so the length does not matter here.
        toLight = -light->direction;
        lightColor = Rgb(light->color) * light->intensity;
    }

    gl.Enable(GL_DEPTH_TEST);
    gl.DepthFunc(GL_LEQUAL);
    gl.DepthMask(GL_TRUE);
    // Opaque parts replace what lies behind them: blending would read every covered pixel back.
    gl.Disable(GL_BLEND);
    // Colour blends by source alpha, while the alpha channel uses factor one so that an opaque
    // background stays at alpha 1 under see-through drawing.
    gl.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    gl.Enable(GL_CULL_FACE);
    gl.CullFace(GL_BACK);
    // The world is left-handed (the camera looks along +z with +x to the right), which mirrors
    // the meshes' outward counter-clockwise winding on screen.
    gl.FrontFace(GL_CW);

    gl.UseProgram(partProgram_);
    gl.UniformMatrix4fv(gl.GetUniformLocation(partProgram_, "uViewProj"), 1, GL_FALSE, glm::value_ptr(viewProj));
    Upload(partProgram_, "uToLight", toLight);
    Upload(partProgram_, "uLightColor", lightColor);
    Upload(partProgram_, "uAmbient", Rgb(ambient));
    Upload(partProgram_, "uSkyTop", Rgb(skyTop));
    Upload(partProgram_, "uFogColor", Rgb(fog));
    Upload(partProgram_, "uEye", eye);
    gl.Uniform2f(gl.GetUniformLocation(partProgram_, "uFog"), fogRange.x, fogRange.y);
    gl.BindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
    DrawParts(0, kMeshCount);

    // The shadow quads are not wound for culling either, so it stays off until the see-through
    // parts.
    gl.Disable(GL_CULL_FACE);
    DrawSky(engine);
    // Shadows after the opaque world (they lie on the ground), without writing depth.
    gl.DepthMask(GL_FALSE);
    if (!shadows_.empty()) {
        gl.UseProgram(shadowProgram_);
        gl.UniformMatrix4fv(gl.GetUniformLocation(shadowProgram_, "uViewProj"), 1, GL_FALSE, glm::value_ptr(viewProj));
        gl.BindVertexArray(quadVao_);
        gl.BindBuffer(GL_ARRAY_BUFFER, shadowVbo_);
        gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(shadows_.size() * sizeof(ShadowInstance)), shadows_.data(), GL_STREAM_DRAW);
        gl.DrawArraysInstanced(GL_TRIANGLES, 0, 6, static_cast<GLsizei>(shadows_.size()));
    }
    // The program keeps the uniforms set for the opaque parts, so only the binding is needed
    // again. The instance buffer must be rebound because the shadows may have bound their own.
    gl.UseProgram(partProgram_);
    gl.BindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
    gl.Enable(GL_CULL_FACE);  // a pane's far side would double its tint
    DrawParts(kMeshCount, kMeshCount * 2);
    gl.Disable(GL_CULL_FACE);
    if (!particles_.empty()) {
        // Camera-facing sprites: the view's right and up axes in world space.
        const glm::vec3 right(view[0][0], view[1][0], view[2][0]);
        const glm::vec3 up(view[0][1], view[1][1], view[2][1]);
        gl.UseProgram(particleProgram_);
        gl.UniformMatrix4fv(gl.GetUniformLocation(particleProgram_, "uViewProj"), 1, GL_FALSE, glm::value_ptr(viewProj));
        Upload(particleProgram_, "uRight", right);
        Upload(particleProgram_, "uUp", up);
        gl.BindVertexArray(particleVao_);
        gl.BindBuffer(GL_ARRAY_BUFFER, particleVbo_);
        gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(particles_.size() * sizeof(ParticleInstance)), particles_.data(), GL_STREAM_DRAW);
        gl.DrawArraysInstanced(GL_TRIANGLES, 0, 6, static_cast<GLsizei>(particles_.size()));
    }
    // glClear obeys the depth mask, so leaving it off would keep this picture's depth in the next
    // one.
    gl.DepthMask(GL_TRUE);
    gl.BindVertexArray(0);
}

}  // namespace platform
