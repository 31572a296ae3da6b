#pragma once
// The OpenGL 3.3 core side of the window: programs for lit meshes (plain, patterned) and screen quads (sampled, plain), the primitive
// meshes in buffers, textures from RGBA pixels and a batch of screen-space quads.
#include <array>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include <epoxy/gl.h>
#include <glm/glm.hpp>

#include "Meshes.h"
#include "platform/device/Png.h"

namespace app::window {

struct Lighting {
    glm::vec3 towardsLight{0.0f, 1.0f, 0.0f};
    glm::vec3 color{1.0f};
    glm::vec3 ambient{0.35f};
};

struct Surface {
    glm::vec4 color{1.0f};
    bool lit = true;
    bool textured = false;  // a texture without pixels shows as a pattern that its offset moves
    glm::vec2 uvOffset{0.0f};
    glm::vec2 uvScale{1.0f};
};

class Gl {
public:
    struct Mesh {
        GLuint vao = 0;
        GLuint vbo = 0;
        GLuint ibo = 0;  // none: the vertices are the triangles
        GLsizei count = 0;
        bool closed = false;  // its triangles turn counter-clockwise seen from outside
    };

    Gl() = default;
    Gl(const Gl&) = delete;
    Gl& operator=(const Gl&) = delete;
    ~Gl();

    // Compiles the programs; false with `error` when the driver refuses them.
    bool init(std::string& error);

    const Mesh& mesh(platform::MeshKind kind);
    // Capsules keep round caps whatever their proportions, so each size is its own mesh.
    const Mesh& capsule(float radius, float height);

    // One drawn copy of a mesh.
    struct Instance {
        glm::mat4 model;
        glm::mat3 normal;
        glm::vec4 color;
        glm::vec4 flags;  // lit, textured
        glm::vec4 uv;     // offset, scale
    };
    static Instance instance(const glm::mat4& model, const Surface& surface);

    void begin3D(const glm::mat4& viewProjection, const Lighting& lighting);
    void draw(const Mesh& mesh, const glm::mat4& model, const Surface& surface);
    // Every copy in one call: software rasterisers pay for each call, not for each copy.
    void draw(const Mesh& mesh, const std::vector<Instance>& instances);
    // Triangles made this frame (particles, lines, decals), in world space.
    void drawTriangles(const std::vector<MeshVertex>& vertices, const Surface& surface);

    // Screen pixels, origin at the lower left.
    void begin2D(int width, int height);
    // Corners lower left, lower right, upper right, upper left; uv likewise (v down the page).
    void quad(const std::array<glm::vec2, 4>& corners, const std::array<glm::vec2, 4>& uv, GLuint texture,
              const glm::vec4& color);
    void rect(float x, float y, float w, float h, const glm::vec4& color);
    void frame(float x, float y, float w, float h, float thickness, const glm::vec4& color);
    void flush2D();

    GLuint white() const { return white_; }
    GLuint upload(const platform::RgbaImage& image);
    GLuint upload(int width, int height, const void* rgba);
    void release(GLuint texture);

private:
    Mesh build(std::vector<MeshVertex> vertices, bool closed);

    std::array<GLuint, 2> meshPrograms_{};  // plain, patterned
    GLuint meshProgram_ = 0;                 // the one in use
    GLuint quadProgram_ = 0;
    GLuint plainQuadProgram_ = 0;
    GLuint program2D_ = 0;
    GLint uPlainScreen_ = -1;
    GLint uScreen_ = -1, uTex_ = -1;
    GLuint instanceVbo_ = 0;
    std::map<int, Mesh> meshes_;
    std::map<std::pair<int, int>, Mesh> capsules_;  // by radius and height in millimetres
    Mesh dynamic_;
    GLuint quadVao_ = 0, quadVbo_ = 0;
    GLuint white_ = 0;
    GLuint batchTexture_ = 0;
    std::vector<float> batch_;  // x, y, u, v, r, g, b, a
};

}  // namespace app::window
