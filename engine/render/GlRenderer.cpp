/*
 * Draws a scene and its triangle lists with OpenGL, one whole frame per Render call. Models reach
 * the GPU the first time one of their instances survives culling and are sent again when their
 * revision differs; the per-model entries also collect that frame's instances, which are then
 * packed into one shared buffer. The packing loop and the drawing loops walk the same map in the
 * same order, so a running count is enough to find each group's data. Passes hand GL state on to
 * one another (depth mask, depth function, blending, bound framebuffer), so their order matters as
 * much as their content. A fence closes the frame, and the next one starts by checking it.
 */
#include "engine/render/GlRenderer.h"

#include <algorithm>
#include <cstring>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/GlApi.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace nf {
namespace {

// Lighting is worked out per vertex: a face's vertices share its normal, so the colour is
// constant across the face and the fragment stage stays a copy (fill rate is what a software
// rasteriser runs out of first). The normal goes through the cofactor of the model matrix,
// which is its inverse transpose up to a scale the normalize removes.
constexpr char kMeshVertex[] = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aModel0;
layout(location = 4) in vec4 aModel1;
layout(location = 5) in vec4 aModel2;
layout(location = 6) in vec4 aModel3;
layout(location = 7) in vec4 aTint;
uniform mat4 uViewProj;
uniform vec3 uToLight;
uniform vec3 uLight;
uniform vec3 uAmbient;
out vec3 vColor;
out float vAlpha;
void main() {
  mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
  vec3 a = aModel0.xyz, b = aModel1.xyz, c = aModel2.xyz;
  vec3 n = cross(b, c) * aNormal.x + cross(c, a) * aNormal.y + cross(a, b) * aNormal.z;
  n *= sign(dot(a, cross(b, c)));
  float diffuse = max(dot(normalize(n), uToLight), 0.0);
  vColor = aColor.rgb * aTint.rgb * (uAmbient + uLight * diffuse);
  vAlpha = aColor.a * aTint.a;
  gl_Position = uViewProj * (model * vec4(aPosition, 1.0));
}
)";

// The alpha written here takes effect only while blending is on; the solid pass of DrawMeshes runs
// with it off.
constexpr char kMeshFragment[] = R"(
in vec3 vColor;
in float vAlpha;
layout(location = 0) out vec4 fragColor;
void main() { fragColor = vec4(vColor, vAlpha); }
)";

// Shared by the textured and the flat program. The three locations must match the attribute
// pointers that the constructor records in listVao_.
constexpr char kListVertex[] = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uMatrix;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = uMatrix * vec4(aPosition, 1.0);
}
)";

constexpr char kListFragment[] = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
layout(location = 0) out vec4 fragColor;
void main() { fragColor = texture(uTexture, vUv) * vColor; }
)";

// A full-screen triangle without vertex data: its corners come from the vertex's number.
constexpr char kEdgeVertex[] = R"(
void main() {
  vec2 corner = vec2(float((gl_VertexID & 1) << 2), float((gl_VertexID & 2) << 1)) - 1.0;
  gl_Position = vec4(corner, 0.0, 1.0);
}
)";

// Smooths the world's edges after it is drawn: a pixel whose diagonal neighbours differ enough in
// brightness is on an edge, and is blended half with the diagonal pair that lies most nearly
// along it (the brightness gradient's normal), so stair steps soften while flat faces pass
// through untouched. Five texel reads and no branch: a software rasteriser runs every line of a
// shader for every pixel, and filtered reads at computed places cost it most (the FXAA-style
// blend with four of them took three times as long).
constexpr char kEdgeFragment[] = R"(
uniform sampler2D uWorld;
layout(location = 0) out vec4 fragColor;
float Luma(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }
void main() {
  ivec2 last = textureSize(uWorld, 0) - 1;
  ivec2 p = ivec2(gl_FragCoord.xy);
  vec3 centre = texelFetch(uWorld, p, 0).rgb;
  vec3 lowLeft = texelFetch(uWorld, clamp(p + ivec2(-1, -1), ivec2(0), last), 0).rgb;
  vec3 lowRight = texelFetch(uWorld, clamp(p + ivec2(1, -1), ivec2(0), last), 0).rgb;
  vec3 highLeft = texelFetch(uWorld, clamp(p + ivec2(-1, 1), ivec2(0), last), 0).rgb;
  vec3 highRight = texelFetch(uWorld, clamp(p + ivec2(1, 1), ivec2(0), last), 0).rgb;
  float ll = Luma(lowLeft), lr = Luma(lowRight), hl = Luma(highLeft), hr = Luma(highRight);
  float middle = Luma(centre);
  float least = min(middle, min(min(ll, lr), min(hl, hr)));
  float most = max(middle, max(max(ll, lr), max(hl, hr)));
  vec2 along = vec2((hl + hr) - (ll + lr), (ll + hl) - (lr + hr));
  // How much of the edge runs up to the right (with the low-left/high-right pair) rather than
  // up to the left.
  float rising = along.x + along.y, falling = along.y - along.x;
  float share = rising * rising / max(rising * rising + falling * falling, 1.0 / 4096.0);
  vec3 blend = 0.5 * centre + 0.25 * mix(highLeft + lowRight, highRight + lowLeft, share);
  float edge = step(max(1.0 / 32.0, most / 8.0), most - least);
  fragColor = vec4(mix(centre, blend, edge), 1.0);
}
)";

// Flat colour, for triangles on the built-in white: sampling is most of what a software
// rasteriser spends on the interface, and a popup's full-screen shade needs none.
constexpr char kFlatFragment[] = R"(
in vec2 vUv;
in vec4 vColor;
layout(location = 0) out vec4 fragColor;
void main() { fragColor = vColor; }
)";

// Shines down from behind the viewer's left shoulder when a scene has no light.
const Vec3 kDefaultLightForward = glm::normalize(Vec3(0.35f, -1.f, 0.55f));
const Color kDefaultSky{0.62f, 0.82f, 0.93f, 1.f};

// Drops alpha; the scale serves to fold a light's intensity into its colour.
Vec3 Rgb(const Color& c, float scale = 1.f) { return Vec3(c.r, c.g, c.b) * scale; }

// A null `rgba` allocates storage with undefined contents, which is how the world's colour texture
// is made. The texture stays bound afterwards, and NewTexture relies on that for its parameters.
void SetTextureImage(GLuint tex, int width, int height, const uint8_t* rgba) {
  glBindTexture(GL_TEXTURE_2D, tex);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
}

// No mipmaps are made, so the minifying filter must be set to one that needs none: with GL's
// default filter the texture would be incomplete and could not be sampled properly.
GLuint NewTexture(int width, int height, const uint8_t* rgba) {
  GLuint tex = 0;
  glGenTextures(1, &tex);
  SetTextureImage(tex, width, height, rgba);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return tex;
}

// With a buffer bound, GL takes the attribute "pointer" as a byte offset into it.
const void* Offset(size_t bytes) { return reinterpret_cast<const void*>(bytes); }

#ifdef __EMSCRIPTEN__
// Zero turns LastFrameDrawn into a poll, and FrameInFlight tests for this value to know that it
// has to ask.
constexpr uint64_t kFrameWait = 0;  // WebGL allows no wait
#else
// In nanoseconds, so one second at most per frame.
constexpr uint64_t kFrameWait = 1'000'000'000;  // a stuck driver must not hang the game
#endif

}  // namespace

// The size is kept at 1 or more so that the aspect ratio never divides by zero and the world
// texture is never empty. The world's framebuffer is not made here but on its first use in
// BindWorldTarget.
GlRenderer::GlRenderer(GlDialect dialect, int width, int height, int samples)
    : dialect_(dialect),
      width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      edgeFilter_(samples > 1 ? EdgeFilter::None : EdgeFilter::Smooth) {
  meshProgram_ = std::make_unique<GlProgram>(dialect_, kMeshVertex, kMeshFragment);
  listProgram_ = std::make_unique<GlProgram>(dialect_, kListVertex, kListFragment);
  flatProgram_ = std::make_unique<GlProgram>(dialect_, kListVertex, kFlatFragment);
  edgeProgram_ = std::make_unique<GlProgram>(dialect_, kEdgeVertex, kEdgeFragment);
  // A core profile refuses to draw without a vertex array bound, even when the shader reads no
  // attributes, as in the edge pass.
  glGenVertexArrays(1, &emptyVao_);

  glGenBuffers(1, &instanceVbo_);
  glGenBuffers(1, &listVbo_);
  glGenVertexArrays(1, &listVao_);
  // The vertex array remembers listVbo_ and the layout with each pointer call, so DrawTriangles
  // only has to refill the buffer.
  glBindVertexArray(listVao_);
  glBindBuffer(GL_ARRAY_BUFFER, listVbo_);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(DrawVertex),
                        Offset(offsetof(DrawVertex, x)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(DrawVertex),
                        Offset(offsetof(DrawVertex, u)));
  glEnableVertexAttribArray(2);
  // GL_TRUE maps the bytes 0 to 255 onto 0.0 to 1.0 for the shader.
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(DrawVertex),
                        Offset(offsetof(DrawVertex, r)));
  glBindVertexArray(0);
}

// Needs the context still current. GL ignores the name 0 in these deletes, so a world target that
// was never made needs no check. The programs go after this body, with their unique_ptrs.
GlRenderer::~GlRenderer() {
  if (lastFrame_) glDeleteSync(static_cast<GLsync>(lastFrame_));
  for (auto& [model, gpu] : gpuModels_) {
    glDeleteVertexArrays(1, &gpu.vao);
    glDeleteBuffers(1, &gpu.vbo);
    glDeleteBuffers(1, &gpu.ibo);
  }
  for (auto& [id, tex] : textures_) glDeleteTextures(1, &tex);
  glDeleteFramebuffers(1, &worldFbo_);
  glDeleteTextures(1, &worldColour_);
  glDeleteRenderbuffers(1, &worldDepth_);
  glDeleteVertexArrays(1, &emptyVao_);
  glDeleteVertexArrays(1, &listVao_);
  glDeleteBuffers(1, &listVbo_);
  glDeleteBuffers(1, &instanceVbo_);
}

// The edge program counts even while the filter is off, because SetEdgeFilter may turn it on
// later.
bool GlRenderer::ok() const {
  return meshProgram_->ok() && listProgram_->ok() && flatProgram_->ok() && edgeProgram_->ok();
}

// An empty size is ignored and the last usable one kept. The world's texture is not touched here;
// BindWorldTarget notices the difference at the next frame.
void GlRenderer::Resize(int width, int height) {
  if (width <= 0 || height <= 0) return;
  width_ = width;
  height_ = height;
}

// Ids come from a counter that starts at 1, not from GL's names, which GL reuses. So the id of a
// destroyed texture does not come to mean a newer one, and 0 stays free for plain white.
TextureId GlRenderer::CreateTexture(int width, int height, const uint8_t* rgba) {
  const TextureId id = nextTexture_++;
  textures_[id] = NewTexture(width, height, rgba);
  return id;
}

// An unknown id is ignored. The rectangle must lie inside the texture, or GL raises an error and
// changes nothing; `rgba` holds just the rectangle's rows, without padding.
void GlRenderer::UpdateTextureRect(TextureId id, int x, int y, int width, int height,
                                   const uint8_t* rgba) {
  if (auto it = textures_.find(id); it != textures_.end()) {
    glBindTexture(GL_TEXTURE_2D, it->second);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  }
}

// Erasing the entry is what lets DrawTriangles recognise a stale id; a second call with the same
// id does nothing.
void GlRenderer::DestroyTexture(TextureId id) {
  if (auto it = textures_.find(id); it != textures_.end()) {
    glDeleteTextures(1, &it->second);
    textures_.erase(it);
  }
}

// Entries are keyed by the model's address, so a model must stay where it is while its entry is in
// use. An unordered_map keeps references valid when it grows, so the result survives later uploads
// in the same frame.
GlRenderer::GpuModel& GlRenderer::Upload(const Model& model) {
  GpuModel& gpu = gpuModels_[&model];
  // The vertex array is tested as well as the revision, since a new entry's revision of 0 could
  // equal the model's own.
  if (gpu.vao && gpu.revision == model.revision) return gpu;
  if (!gpu.vao) {
    glGenVertexArrays(1, &gpu.vao);
    glGenBuffers(1, &gpu.vbo);
    glGenBuffers(1, &gpu.ibo);
  }
  gpu.revision = model.revision;
  gpu.translucent = model.translucent;
  gpu.indexCount = static_cast<int>(model.mesh.indices.size());
  glBindVertexArray(gpu.vao);
  glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
  glBufferData(GL_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(model.mesh.vertices.size() * sizeof(MeshVertex)),
               model.mesh.vertices.data(), GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                        Offset(offsetof(MeshVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                        Offset(offsetof(MeshVertex, normal)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(MeshVertex),
                        Offset(offsetof(MeshVertex, r)));
  // Locations 3 to 6 are the model matrix's columns and 7 is the tint; a divisor of 1 advances
  // them once per instance. Their pointers are set at each draw, because the place in the instance
  // buffer changes.
  for (GLuint loc = 3; loc <= 7; ++loc) {
    glEnableVertexAttribArray(loc);
    glVertexAttribDivisor(loc, 1);
  }
  // The index buffer's binding is stored in the vertex array, so this must happen while that is
  // bound.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.ibo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(model.mesh.indices.size() * sizeof(uint32_t)),
               model.mesh.indices.data(), GL_STATIC_DRAW);
  glBindVertexArray(0);
  return gpu;
}

bool GlRenderer::LastFrameDrawn(uint64_t nanoseconds) {
  if (!lastFrame_) return true;
  // The flush bit sends the fence to the driver; without it the fence could sit in an unsent queue
  // and never signal.
  const GLenum status =
      glClientWaitSync(static_cast<GLsync>(lastFrame_), GL_SYNC_FLUSH_COMMANDS_BIT, nanoseconds);
  // Only a poll keeps the fence for another try. After a timed wait runs out the fence is dropped,
  // so a stuck frame is waited for once, not again and again.
  if (status == GL_TIMEOUT_EXPIRED && nanoseconds == 0) return false;
  // Drawn, or waited for as long as is sensible: either way the fence has had its use.
  glDeleteSync(static_cast<GLsync>(lastFrame_));
  lastFrame_ = nullptr;
  return true;
}

// Where waiting is allowed this is false at once and leaves the fence alone, since Render does the
// waiting.
bool GlRenderer::FrameInFlight() { return kFrameWait == 0 && !LastFrameDrawn(0); }

void GlRenderer::Finish() { glFinish(); }

// The stats are reset before the early return, so a renderer without working shaders reports an
// empty frame.
void GlRenderer::Render(Scene& scene, const FrameDrawLists& lists) {
  stats_ = {};
  if (!ok()) return;
  // Where kFrameWait is 0 this merely polls, and Render carries on even if the last frame is still
  // being drawn.
  LastFrameDrawn(kFrameWait);
  BindWorldTarget();
  Camera* camera = Camera::Main(scene);
  const Color sky = camera ? camera->backgroundColor : kDefaultSky;
  glClearColor(sky.r, sky.g, sky.b, 1.f);
  // glClear obeys the depth mask, and the world's triangles left it off in the last frame. Without
  // this line the old depth would survive and hide the new meshes.
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

  if (camera) {
    const float aspect = static_cast<float>(width_) / static_cast<float>(height_);
    const Mat4 view = camera->ViewMatrix();
    const Mat4 viewProj = camera->ProjectionMatrix(aspect) * view;
    // The half extents of the view box: at 1600 by 800 with an orthographicSize of 5 they are 10
    // and 5.
    DrawMeshes(scene, view, viewProj, {camera->orthographicSize * aspect, camera->orthographicSize},
               camera->nearClipPlane, camera->farClipPlane);
    // Set here in full because DrawMeshes returns before touching this state when it has nothing
    // to draw. Meshes hide these triangles, but the triangles write no depth and so do not hide
    // one another.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    DrawTriangles(lists.world, viewProj);
  }
  // Read only now, since BindWorldTarget may have switched the filter off during this frame.
  // FilterEdges also binds the back buffer, so the screen list must come after it to stay
  // unfiltered.
  if (edgeFilter_ == EdgeFilter::Smooth) FilterEdges();
  glDisable(GL_DEPTH_TEST);
  // Swapping bottom and top puts the origin at the top left with y running down, one unit to a
  // pixel.
  DrawTriangles(lists.screen, glm::ortho(0.f, static_cast<float>(width_),
                                         static_cast<float>(height_), 0.f, -1.f, 1.f));
  if (lastFrame_) glDeleteSync(static_cast<GLsync>(lastFrame_));  // drawn over unasked
  lastFrame_ = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
}

void GlRenderer::BindWorldTarget() {
  glViewport(0, 0, width_, height_);
  if (edgeFilter_ == EdgeFilter::None) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return;
  }
  // The names are made once. worldWidth_ is still 0 at that point and width_ is at least 1, so the
  // size test below fails and the storage and attachments get set up.
  if (!worldFbo_) {
    glGenFramebuffers(1, &worldFbo_);
    glGenRenderbuffers(1, &worldDepth_);
    worldColour_ = NewTexture(width_, height_, nullptr);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, worldFbo_);
  if (worldWidth_ == width_ && worldHeight_ == height_) return;
  worldWidth_ = width_;
  worldHeight_ = height_;
  SetTextureImage(worldColour_, width_, height_, nullptr);
  glBindRenderbuffer(GL_RENDERBUFFER, worldDepth_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width_, height_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, worldColour_, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, worldDepth_);
  // With the filter off and framebuffer 0 bound, this frame goes on straight into the back buffer,
  // and Render skips FilterEdges.
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    Log::Write("GlRenderer: no framebuffer for the edge filter; edges stay as drawn");
    edgeFilter_ = EdgeFilter::None;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  }
}

// Vertex numbers 0, 1 and 2 give the corners (-1,-1), (3,-1) and (-1,3), a triangle that covers
// the whole view. The shader fetches texels by pixel position, so the texture must match the
// viewport's size, as BindWorldTarget ensures. The depth test is off because this frame's clear
// went to the world's framebuffer, not to this one's depth.
void GlRenderer::FilterEdges() {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glUseProgram(edgeProgram_->id());
  glUniform1i(edgeProgram_->Uniform("uWorld"), 0);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, worldColour_);
  glBindVertexArray(emptyVao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
  ++stats_.drawCalls;
  ++stats_.triangles;
}

void GlRenderer::DrawMeshes(Scene& scene, const Mat4& view, const Mat4& viewProj, Vec2 halfExtents,
                            float nearPlane, float farPlane) {
  // Clearing keeps the vectors' memory for reuse. Models that are out of view keep their entry and
  // GPU buffers, with no instances.
  for (auto& [model, gpu] : gpuModels_) {
    gpu.instances[0].clear();
    gpu.instances[1].clear();
  }
  faded_.clear();
  for (MeshRenderer* r : scene.FindObjectsOfType<MeshRenderer>()) {
    if (!r->visible) continue;
    const Model& model = models_.Get(r->model);
    const Mat4 world = r->transform().localToWorld();
    // The longest column is the largest scale along an axis, so the scaled sphere still encloses a
    // model stretched unevenly: scales 1, 2 and 3 with radius 0.5 give 1.5.
    const glm::mat3 basis(world);
    const float scale =
        std::max({glm::length(basis[0]), glm::length(basis[1]), glm::length(basis[2])});
    const Vec3 c = Vec3(view * (world * Vec4(model.centre, 1.f)));
    const float radius = model.radius * scale;
    // Tests a bounding sphere in view space, where z grows away from the viewer, against an
    // orthographic box. With a half width of 10 and a radius of 1.5, an object goes once its
    // centre is past 11.5. A sphere just off a corner may be kept, which costs a draw but loses
    // nothing.
    if (std::abs(c.x) > halfExtents.x + radius || std::abs(c.y) > halfExtents.y + radius ||
        c.z < nearPlane - radius || c.z > farPlane + radius) {
      ++stats_.objectsCulled;
      continue;
    }
    Instance inst;
    // Column-major, as the shader's attributes expect; the translation therefore lands in elements
    // 12 to 14, which the depth sort reads.
    std::memcpy(inst.model, glm::value_ptr(world), sizeof inst.model);
    inst.tint[0] = ToByte(r->tint.r);
    inst.tint[1] = ToByte(r->tint.g);
    inst.tint[2] = ToByte(r->tint.b);
    inst.tint[3] = ToByte(r->tint.a);
    // Comes after the cull, so a model that has not yet been in view costs no upload.
    GpuModel& gpu = Upload(model);
    const int mirrored = glm::determinant(basis) < 0.f ? 1 : 0;
    // Tested on the rounded byte: an alpha of 0.999 becomes 255 and counts as opaque, 0.99 becomes
    // 252 and is faded.
    if (inst.tint[3] < 255)
      faded_.push_back({&gpu, mirrored, inst});
    else
      gpu.instances[mirrored].push_back(inst);
    ++stats_.objectsDrawn;
  }

  // Nearest first, so that the depth test rejects what later instances would overdraw: fill is
  // what a software rasteriser runs short of.
  const Vec3 depthAxis(view[0][2], view[1][2], view[2][2]);
  // The view matrix's third row times the instance's position. The matrix's own translation is
  // left out: it adds the same amount to every depth and cannot change the order.
  const auto depth = [&](const Instance& i) {
    return depthAxis.x * i.model[12] + depthAxis.y * i.model[13] + depthAxis.z * i.model[14];
  };
  // The order built here is a contract with the drawing loops below: map order, unmirrored before
  // mirrored within a model, then the faded ones. Nothing may be added to gpuModels_ in between.
  frameInstances_.clear();
  for (auto& [model, gpu] : gpuModels_)
    for (auto& list : gpu.instances) {
      std::sort(list.begin(), list.end(),
                [&](const Instance& a, const Instance& b) { return depth(a) < depth(b); });
      frameInstances_.insert(frameInstances_.end(), list.begin(), list.end());
    }
  // See-through ones go last and farthest first, each blended over what lies behind it.
  std::sort(faded_.begin(), faded_.end(),
            [&](const Faded& a, const Faded& b) { return depth(a.instance) > depth(b.instance); });
  for (const Faded& f : faded_) frameInstances_.push_back(f.instance);
  if (frameInstances_.empty()) return;
  // This binding must last until the draws: their attribute pointers refer to whichever array
  // buffer is bound, and binding a vertex array does not change it.
  glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
  // Orphan last frame's storage so the driver need not wait for draws still reading it.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(frameInstances_.size() * sizeof(Instance)),
               frameInstances_.data(), GL_STREAM_DRAW);

  Light* light = Light::Main(scene);
  RenderSettings* settings = scene.FindObjectOfType<RenderSettings>();
  // The shader wants the direction towards the light, hence the minus, and at unit length, hence
  // the normalize when it is passed on.
  const Vec3 toLight = -(light ? light->transform().forward() : kDefaultLightForward);
  const Vec3 lightRgb = light ? Rgb(light->color, light->intensity)
                              : Rgb(Light::DefaultColor, Light::DefaultIntensity);
  const Vec3 ambient = Rgb(settings ? settings->ambientColor : RenderSettings::DefaultAmbient);

  glUseProgram(meshProgram_->id());
  glUniformMatrix4fv(meshProgram_->Uniform("uViewProj"), 1, GL_FALSE, glm::value_ptr(viewProj));
  glUniform3fv(meshProgram_->Uniform("uToLight"), 1, glm::value_ptr(glm::normalize(toLight)));
  glUniform3fv(meshProgram_->Uniform("uLight"), 1, glm::value_ptr(lightRgb));
  glUniform3fv(meshProgram_->Uniform("uAmbient"), 1, glm::value_ptr(ambient));
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);

  size_t first = 0;
  // Draws `count` instances starting at number `first` in the shared buffer. GL 3.3 and ES 3.0
  // have no base-instance draw, so the start is moved by setting the pointers again. An Instance
  // takes 68 bytes: for `first` 10 the base is 680, the third column starts at 712 and the tint at
  // 744.
  const auto draw = [&](const GpuModel& gpu, int mirrored, size_t count) {
    // The left-handed world winds front faces clockwise; a mirror turns that around.
    glFrontFace(mirrored ? GL_CCW : GL_CW);
    glBindVertexArray(gpu.vao);
    const size_t base = first * sizeof(Instance);
    for (GLuint col = 0; col < 4; ++col)
      glVertexAttribPointer(3 + col, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                            Offset(base + col * 4 * sizeof(float)));
    glVertexAttribPointer(7, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Instance),
                          Offset(base + offsetof(Instance, tint)));
    glDrawElementsInstanced(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(count));
    ++stats_.drawCalls;
    ++stats_.meshDrawCalls;
    stats_.triangles += static_cast<long>(gpu.indexCount / 3) * static_cast<long>(count);
  };
  // The solid models, then the translucent ones (soft shadows) over them without writing depth,
  // each still one call for all its instances.
  for (const bool translucent : {false, true}) {
    if (translucent) {
      glEnable(GL_BLEND);
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      glDepthFunc(GL_LEQUAL);
      glDepthMask(GL_FALSE);
    }
    // Counts past the lists this pass skips as well, so offsets stay right. With lists of 3 solid,
    // 2 translucent and 4 solid instances, the first pass draws from 0 and 5 and the second from
    // 3; both end at 9, where the faded ones begin.
    size_t at = 0;
    for (auto& [model, gpu] : gpuModels_)
      for (int mirrored = 0; mirrored < 2; ++mirrored)
        if (const size_t count = gpu.instances[mirrored].size()) {
          if (gpu.translucent == translucent) {
            first = at;
            draw(gpu, mirrored, count);
          }
          at += count;
        }
    first = at;
  }
  // The faded draws need depth writes back, but keep the blending and GL_LEQUAL set by the
  // translucent pass.
  glDepthMask(GL_TRUE);
  // A faded model's nearest faces only: their depth first, then their colour over the scene.
  for (const Faded& f : faded_) {
    // The second draw repeats the same geometry, so its nearest faces meet their own depth
    // exactly. GL_LEQUAL lets those through and rejects the faces behind; GL_LESS would reject
    // them all.
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    draw(*f.gpu, f.mirrored, 1);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    draw(*f.gpu, f.mirrored, 1);
    ++first;
  }
  glDisable(GL_BLEND);
  glBindVertexArray(0);
  // DrawTriangles does not set culling itself, so leaving it on would drop triangles of one
  // winding.
  glDisable(GL_CULL_FACE);
}

// Leaves the depth state to the caller, which differs between the world and the screen list.
// Batches are drawn in list order, so later ones blend over earlier ones.
void GlRenderer::DrawTriangles(const DrawList& list, const Mat4& matrix) {
  if (list.vertices.empty()) return;
  // Uniform values belong to a program, so both need the matrix before the loop switches between
  // them.
  for (GlProgram* p : {listProgram_.get(), flatProgram_.get()}) {
    glUseProgram(p->id());
    glUniformMatrix4fv(p->Uniform("uMatrix"), 1, GL_FALSE, glm::value_ptr(matrix));
  }
  glUseProgram(listProgram_->id());
  glUniform1i(listProgram_->Uniform("uTexture"), 0);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glBindVertexArray(listVao_);
  glBindBuffer(GL_ARRAY_BUFFER, listVbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.vertices.size() * sizeof(DrawVertex)),
               list.vertices.data(), GL_STREAM_DRAW);
  glActiveTexture(GL_TEXTURE0);
  // Mirrors which program is in use, starting with the textured one bound above, so that a switch
  // happens only where the kind of batch changes.
  bool flat = false;
  for (const DrawBatch& b : list.batches) {
    // A batch reaching past the vertices is skipped whole, so GL is not asked to read beyond the
    // buffer.
    if (b.count == 0 || b.first + b.count > list.vertices.size()) continue;
    // A destroyed texture draws as flat colour rather than whatever reused its name.
    const auto tex = textures_.find(b.texture);
    const bool white = b.texture == 0 || tex == textures_.end();
    if (white != flat) glUseProgram((flat = white) ? flatProgram_->id() : listProgram_->id());
    if (!white) glBindTexture(GL_TEXTURE_2D, tex->second);
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(b.first), static_cast<GLsizei>(b.count));
    ++stats_.drawCalls;
    stats_.triangles += b.count / 3;
  }
  glBindVertexArray(0);
  glDisable(GL_BLEND);
}

// Reads the back buffer at the current view size, so a Resize since the last Render would not
// match what was drawn.
bool GlRenderer::Screenshot(const std::string& pngPath) {
  std::vector<uint8_t> pixels(static_cast<size_t>(width_) * height_ * 4);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  glReadBuffer(GL_BACK);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // GL's rows run bottom to top; PNG's top to bottom.
  const size_t stride = static_cast<size_t>(width_) * 4;
  std::vector<uint8_t> rows(pixels.size());
  // With a height of 3, output row 0 comes from GL's row 2 and row 2 from row 0.
  for (int y = 0; y < height_; ++y)
    std::memcpy(rows.data() + stride * y, pixels.data() + stride * (height_ - 1 - y), stride);
  if (!stbi_write_png(pngPath.c_str(), width_, height_, 4, rows.data(), static_cast<int>(stride))) {
    Log::Write("GlRenderer: cannot write screenshot " + pngPath);
    return false;
  }
  return true;
}

}  // namespace nf
