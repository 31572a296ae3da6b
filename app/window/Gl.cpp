/*
 * Draws instanced 3D meshes and batched 2D quads with OpenGL 3.3. init must succeed, with a
 * context current, before anything is drawn. A 3D pass starts with begin3D, which sets the
 * uniforms that the draw calls use; a 2D pass starts with begin2D, after which quads collect in
 * one batch until the texture changes or flush2D is called. meshProgram_ and program2D_ record the
 * program last bound in each pass, so that needless switches are skipped. Primitive and capsule
 * meshes are built on first request and kept until the destructor.
 */
#include "Gl.h"

#include <cmath>
#include <cstddef>
#include <utility>

#include <glm/gtc/type_ptr.hpp>

namespace app::window {

namespace {

// Lit per vertex: a software rasteriser's cost is in the fragments, and flat faces light the same.
const char* kMeshVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in mat4 iModel;
layout(location = 7) in mat3 iNormal;
layout(location = 10) in vec4 iColor;
layout(location = 11) in vec4 iFlags;
layout(location = 12) in vec4 iUv;
uniform mat4 uViewProjection;
uniform vec3 uTowardsLight;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
out vec4 vColor;
out vec2 vUv;
void main() {
    gl_Position = uViewProjection * (iModel * vec4(aPosition, 1.0));
    vec4 c = iColor;
    if (iFlags.x > 0.5) {
        float d = max(dot(normalize(iNormal * aNormal), uTowardsLight), 0.0);
        c.rgb *= uAmbient + uLightColor * d;
    }
    vColor = c;
    vUv = aUv * iUv.zw + iUv.xy;
}
)";

// Textured surfaces show their pattern; the rest take the plain program, which does no more
// than pass the colour on (a software rasteriser runs both sides of a branch).
const char* kPatternFragment = R"(#version 330 core
in vec4 vColor;
in vec2 vUv;
out vec4 fragColor;
void main() {
    vec4 c = vColor;
    vec2 t = floor(vUv * 8.0);
    c.rgb *= mod(t.x + t.y, 2.0) < 1.0 ? 1.0 : 0.8;
    fragColor = c;
}
)";

const char* kPlainFragment = R"(#version 330 core
in vec4 vColor;
in vec2 vUv;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

// Maps pixels with the origin at the lower left to clip space: on a screen 800 wide, x 0 gives -1,
// 200 gives -0.5 and 800 gives 1.
const char* kQuadVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
    vUv = aUv;
    vColor = aColor;
}
)";

const char* kQuadFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTex;
out vec4 fragColor;
void main() { fragColor = texture(uTex, vUv) * vColor; }
)";

// Batches on the white texture: the colour alone, no texel fetched.
const char* kPlainQuadFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

// Returns 0 on failure, with the driver's log in `error`, cut to fit the 1024-byte buffer.
GLuint compile(GLenum kind, const char* source, std::string& error) {
    const GLuint s = glCreateShader(kind);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        error = std::string("shader: ") + log;
        glDeleteShader(s);
        return 0;
    }
    return s;
}

GLuint link(const char* vertex, const char* fragment, std::string& error) {
    const GLuint v = compile(GL_VERTEX_SHADER, vertex, error);
    // Skipped when the vertex shader failed, so `error` keeps the first message.
    const GLuint f = v ? compile(GL_FRAGMENT_SHADER, fragment, error) : 0;
    if (!f) {
        if (v) glDeleteShader(v);
        return 0;
    }
    const GLuint p = glCreateProgram();
    glAttachShader(p, v);
    glAttachShader(p, f);
    glLinkProgram(p);
    // The program keeps attached shaders alive; they are only marked here and go when the program
    // is deleted.
    glDeleteShader(v);
    glDeleteShader(f);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetProgramInfoLog(p, sizeof log, nullptr, log);
        error = std::string("program: ") + log;
        glDeleteProgram(p);
        return 0;
    }
    return p;
}

// Records the vertex attributes into the bound vertex array, reading from the bound array buffer,
// so the caller must bind both first. Locations 0 to 2 match the mesh vertex shader; 3 to 12 are
// left to the instance data.
void meshLayout() {
    const auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, uv)));
}

}  // namespace

// Needs the context still current. Handles that are 0 are skipped, so an init that stopped halfway
// can be cleaned up as well. Of the textures only white_ is deleted here; others made by upload
// are the caller's to release.
Gl::~Gl() {
    auto drop = [](Mesh& m) {
        if (m.vbo) glDeleteBuffers(1, &m.vbo);
        if (m.ibo) glDeleteBuffers(1, &m.ibo);
        if (m.vao) glDeleteVertexArrays(1, &m.vao);
    };
    for (auto& [k, m] : meshes_) drop(m);
    for (auto& [k, m] : capsules_) drop(m);
    drop(dynamic_);
    if (quadVbo_) glDeleteBuffers(1, &quadVbo_);
    if (instanceVbo_) glDeleteBuffers(1, &instanceVbo_);
    if (quadVao_) glDeleteVertexArrays(1, &quadVao_);
    if (white_) glDeleteTextures(1, &white_);
    for (const GLuint p : meshPrograms_)
        if (p) glDeleteProgram(p);
    if (quadProgram_) glDeleteProgram(quadProgram_);
    if (plainQuadProgram_) glDeleteProgram(plainQuadProgram_);
}

bool Gl::init(std::string& error) {
    for (GLuint& p : meshPrograms_) {
        // Index 0 is the plain program and index 1 the pattern one; draw picks by the same
        // numbers.
        p = link(kMeshVertex, &p == &meshPrograms_[0] ? kPlainFragment : kPatternFragment, error);
        if (!p) return false;
    }
    quadProgram_ = link(kQuadVertex, kQuadFragment, error);
    // Linked only if the first program was, so the single test below covers both and `error` keeps
    // the earlier message.
    plainQuadProgram_ = quadProgram_ ? link(kQuadVertex, kPlainQuadFragment, error) : 0;
    if (!plainQuadProgram_) return false;
    uPlainScreen_ = glGetUniformLocation(plainQuadProgram_, "uScreen");
    glGenBuffers(1, &instanceVbo_);
    uScreen_ = glGetUniformLocation(quadProgram_, "uScreen");
    uTex_ = glGetUniformLocation(quadProgram_, "uTex");

    glGenVertexArrays(1, &dynamic_.vao);
    glGenBuffers(1, &dynamic_.vbo);
    // The vertex array remembers the buffer's name, not its storage, so drawTriangles can refill
    // the buffer without setting the layout again.
    glBindVertexArray(dynamic_.vao);
    glBindBuffer(GL_ARRAY_BUFFER, dynamic_.vbo);
    meshLayout();

    glGenVertexArrays(1, &quadVao_);
    glGenBuffers(1, &quadVbo_);
    glBindVertexArray(quadVao_);
    glBindBuffer(GL_ARRAY_BUFFER, quadVbo_);
    // Eight floats a vertex: position, texture coordinates, then colour, in the order quad()
    // appends them.
    const GLsizei stride = 8 * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(2 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(4 * sizeof(float)));
    glBindVertexArray(0);

    const unsigned char px[4] = {255, 255, 255, 255};
    // One white texel stands for "no texture": flush2D recognises its handle and takes the program
    // that samples nothing.
    white_ = upload(1, 1, px);
    return true;
}

// Takes a plain triangle list, three vertices each, and returns an indexed mesh in GPU buffers.
// The caller stores the result, as the handles are freed only through the maps the destructor
// walks.
Gl::Mesh Gl::build(std::vector<MeshVertex> vertices, bool closed) {
    // Closed meshes turn every triangle counter-clockwise seen from outside, so back faces can be culled.
    if (closed)
        for (std::size_t i = 0; i + 2 < vertices.size(); i += 3) {
            // The cross product points to the side from which the corners run counter-clockwise.
            // Corners (0,0,0), (0,1,0), (1,0,0) with normals +z give (0,0,-1); the dot product
            // with the summed normals is -3, so two corners are swapped.
            const glm::vec3 face = glm::cross(vertices[i + 1].position - vertices[i].position,
                                              vertices[i + 2].position - vertices[i].position);
            if (glm::dot(face, vertices[i].normal + vertices[i + 1].normal + vertices[i + 2].normal) < 0.0f)
                std::swap(vertices[i + 1], vertices[i + 2]);
        }
    // Shared corners are shaded once: the vertex stage is what a software rasteriser pays most for.
    std::vector<MeshVertex> unique;
    std::vector<GLuint> indices;
    // Vertices merge only when all eight floats are equal, so corners at one place with different
    // normals stay apart and flat faces keep their hard edges.
    std::map<std::array<float, 8>, GLuint> seen;
    for (const MeshVertex& v : vertices) {
        const std::array<float, 8> key{v.position.x, v.position.y, v.position.z, v.normal.x,
                                       v.normal.y,   v.normal.z,   v.uv.x,       v.uv.y};
        // emplace leaves an existing entry alone and returns it, so the index is right for new and
        // repeated vertices. Two triangles sharing an edge give 4 vertices and 6 indices.
        auto [it, added] = seen.emplace(key, static_cast<GLuint>(unique.size()));
        if (added) unique.push_back(v);
        indices.push_back(it->second);
    }
    Mesh m;
    glGenVertexArrays(1, &m.vao);
    glGenBuffers(1, &m.vbo);
    glGenBuffers(1, &m.ibo);
    glBindVertexArray(m.vao);
    glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(unique.size() * sizeof(MeshVertex)), unique.data(),
                 GL_STATIC_DRAW);
    meshLayout();
    // The index buffer binding belongs to the vertex array, so it must be made while m.vao is
    // bound and left in place until that is unbound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLuint)), indices.data(),
                 GL_STATIC_DRAW);
    glBindVertexArray(0);
    m.count = static_cast<GLsizei>(indices.size());
    m.closed = closed;
    return m;
}

const Gl::Mesh& Gl::mesh(platform::MeshKind kind) {
    const int key = static_cast<int>(kind);
    auto it = meshes_.find(key);
    // Plane and Quad are open sheets with no inside, so they keep their winding and are not marked
    // closed.
    if (it == meshes_.end()) it = meshes_.emplace(key, build(primitiveMesh(kind), kind != platform::MeshKind::Plane && kind != platform::MeshKind::Quad)).first;
    return it->second;
}

const Gl::Mesh& Gl::capsule(float radius, float height) {
    // Sizes are keyed in whole thousandths, so nearly equal capsules share a mesh: radius 0.5 and
    // 0.5004 both give 500, and the first one asked for sets the actual shape.
    const std::pair<int, int> key{static_cast<int>(std::lround(radius * 1000.0f)),
                                  static_cast<int>(std::lround(height * 1000.0f))};
    auto it = capsules_.find(key);
    if (it == capsules_.end()) it = capsules_.emplace(key, build(capsuleMesh(radius, height), true)).first;
    return it->second;
}

void Gl::begin3D(const glm::mat4& viewProjection, const Lighting& lighting) {
    for (const GLuint p : meshPrograms_) {
        // glUniform calls write to the program in use, so each one is bound in turn. towardsLight
        // must have unit length, because the shader normalises only the normal.
        glUseProgram(p);
        glUniformMatrix4fv(glGetUniformLocation(p, "uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
        glUniform3fv(glGetUniformLocation(p, "uTowardsLight"), 1, glm::value_ptr(lighting.towardsLight));
        glUniform3fv(glGetUniformLocation(p, "uLightColor"), 1, glm::value_ptr(lighting.color));
        glUniform3fv(glGetUniformLocation(p, "uAmbient"), 1, glm::value_ptr(lighting.ambient));
    }
    // The loop leaves the pattern program bound; recording it keeps draw's test for a switch true
    // to the real state.
    meshProgram_ = meshPrograms_[1];
}


Gl::Instance Gl::instance(const glm::mat4& model, const Surface& s) {
    Instance i;
    i.model = model;
    // Normals by the inverse transpose, once an instance rather than once a vertex.
    i.normal = glm::transpose(glm::inverse(glm::mat3(model)));
    i.color = s.color;
    // The shader reads x to decide on lighting; y is read by draw, on the CPU, to choose the
    // program.
    i.flags = {s.lit ? 1.0f : 0.0f, s.textured ? 1.0f : 0.0f, 0.0f, 0.0f};
    i.uv = {s.uvOffset, s.uvScale};
    return i;
}

void Gl::draw(const Mesh& mesh, const glm::mat4& model, const Surface& s) { draw(mesh, {instance(model, s)}); }

// Draws all the instances in one call. The program comes from the first, so instances that differ
// in `textured` must not share a list; lighting, colour and texture offset may vary within it.
void Gl::draw(const Mesh& mesh, const std::vector<Instance>& instances) {
    if (instances.empty()) return;
    const GLuint program = meshPrograms_[instances.front().flags.y > 0.5f ? 1 : 0];
    if (program != meshProgram_) glUseProgram(program);
    meshProgram_ = program;
    glBindVertexArray(mesh.vao);
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
    // New storage each time, so draws already queued keep the data they were given.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size() * sizeof(Instance)), instances.data(),
                 GL_STREAM_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(Instance));
    // Divisor 1 moves the attribute on once an instance instead of once a vertex. The pointers are
    // set on every call because they live in the vertex array of whichever mesh is drawn.
    auto attribute = [&](GLuint location, GLint size, std::size_t offset) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offset));
        glVertexAttribDivisor(location, 1);
    };
    // A matrix attribute takes one location a column: the model fills 3 to 6 and the normal matrix
    // 7 to 9.
    for (GLuint c = 0; c < 4; ++c) attribute(3 + c, 4, offsetof(Instance, model) + c * sizeof(glm::vec4));
    for (GLuint c = 0; c < 3; ++c) attribute(7 + c, 3, offsetof(Instance, normal) + c * sizeof(glm::vec3));
    attribute(10, 4, offsetof(Instance, color));
    attribute(11, 4, offsetof(Instance, flags));
    attribute(12, 4, offsetof(Instance, uv));
    // Built meshes have an index buffer; dynamic_ has none and is drawn straight from its
    // vertices.
    if (mesh.ibo)
        glDrawElementsInstanced(GL_TRIANGLES, mesh.count, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(instances.size()));
    else
        glDrawArraysInstanced(GL_TRIANGLES, 0, mesh.count, static_cast<GLsizei>(instances.size()));
}

// For geometry that changes from call to call: each call overwrites the one dynamic buffer and
// draws at once. The model matrix is the identity, so positions must already be in world space.
void Gl::drawTriangles(const std::vector<MeshVertex>& vertices, const Surface& surface) {
    if (vertices.empty()) return;
    glBindBuffer(GL_ARRAY_BUFFER, dynamic_.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(MeshVertex)), vertices.data(),
                 GL_STREAM_DRAW);
    dynamic_.count = static_cast<GLsizei>(vertices.size());
    draw(dynamic_, glm::mat4(1.0f), surface);
}

void Gl::begin2D(int width, int height) {
    // Quads still waiting belong to the earlier screen size, so they go out before the uniforms
    // change.
    flush2D();
    glUseProgram(plainQuadProgram_);
    glUniform2f(uPlainScreen_, static_cast<float>(width), static_cast<float>(height));
    glUseProgram(quadProgram_);
    glUniform2f(uScreen_, static_cast<float>(width), static_cast<float>(height));
    glUniform1i(uTex_, 0);
    program2D_ = quadProgram_;
    // Quads cover each other in the order they are drawn, with no depth test. begin3D does not
    // restore depth or blending, so a later 3D pass needs its caller to set them.
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

void Gl::quad(const std::array<glm::vec2, 4>& c, const std::array<glm::vec2, 4>& uv, GLuint texture,
              const glm::vec4& color) {
    // A batch has one texture. Drawing the waiting quads before a change also keeps the painting
    // order across textures.
    if (texture != batchTexture_) flush2D();
    batchTexture_ = texture;
    // The corners go round the quad, and the two triangles share the diagonal from 0 to 2. Each
    // quad adds 6 vertices, 48 floats.
    for (const int i : {0, 1, 2, 0, 2, 3})
        batch_.insert(batch_.end(), {c[i].x, c[i].y, uv[i].x, uv[i].y, color.r, color.g, color.b, color.a});
}

void Gl::rect(float x, float y, float w, float h, const glm::vec4& color) {
    // Corners start at the lower left and v is 1 at the bottom, which fits images stored top row
    // first.
    quad({glm::vec2(x, y), {x + w, y}, {x + w, y + h}, {x, y + h}}, {glm::vec2(0, 1), {1, 1}, {1, 0}, {0, 0}}, white_,
         color);
}

// The side strips stop short of the top and bottom ones, so a translucent colour is not blended
// twice in the corners. For a 10x6 frame with t 1 they are 1x4 between two 10x1 strips. h should
// be at least 2t.
void Gl::frame(float x, float y, float w, float h, float t, const glm::vec4& color) {
    rect(x, y, w, t, color);
    rect(x, y + h - t, w, t, color);
    rect(x, y + t, t, h - 2 * t, color);
    rect(x + w - t, y + t, t, h - 2 * t, color);
}

void Gl::flush2D() {
    if (batch_.empty()) return;
    glBindVertexArray(quadVao_);
    glBindBuffer(GL_ARRAY_BUFFER, quadVbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch_.size() * sizeof(float)), batch_.data(), GL_STREAM_DRAW);
    // The texture is bound only for the sampling program; the plain one never reads it.
    const GLuint program = batchTexture_ == white_ ? plainQuadProgram_ : quadProgram_;
    if (program != program2D_) glUseProgram(program);
    program2D_ = program;
    if (program == quadProgram_) {
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, batchTexture_);
    }
    // Eight floats make a vertex, so one quad's 48 floats draw as 6 vertices.
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(batch_.size() / 8));
    batch_.clear();
}

GLuint Gl::upload(const platform::RgbaImage& image) { return upload(image.width, image.height, image.rgba.data()); }

// Expects width * height tightly packed RGBA pixels of 4 bytes. The caller owns the returned
// texture and gives it back through release.
GLuint Gl::upload(int width, int height, const void* rgba) {
    GLuint t = 0;
    glGenTextures(1, &t);
    glBindTexture(GL_TEXTURE_2D, t);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Level 0 is the only one filled, which is enough because the filters below use no mipmaps.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    // Nearest texels: a software rasteriser spends a quarter less on the overlay, and text is drawn
    // at one texel a pixel anyway.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return t;
}

void Gl::release(GLuint texture) {
    // Quads waiting in the batch refer to the texture only by its handle, so they must be drawn
    // before it is deleted.
    if (texture == batchTexture_) flush2D();
    if (texture) glDeleteTextures(1, &texture);
}

}  // namespace app::window
