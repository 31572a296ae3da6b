#pragma once
// Everything drawn flat over the scene, from the engine's state: screen-space textures (the
// on-screen stick among them), each UI root's widgets in depth order (sprites from their atlas
// pages, labels, sliders), then the immediate-mode GUI record of the frame.
#include <map>
#include <string>

#include "Gl.h"
#include "Text.h"

namespace app::window {

class Overlay {
public:
    Overlay(Gl& gl, Text& text) : gl_(gl), text_(text) {}
    ~Overlay();
    Overlay(const Overlay&) = delete;
    Overlay& operator=(const Overlay&) = delete;

    void draw(int width, int height);

private:
    GLuint page(const std::string& name, const platform::RgbaImage& image);

    Gl& gl_;
    Text& text_;
    std::map<std::string, GLuint> pages_;
    std::map<std::string, const platform::RgbaImage*> pageImages_;
};

}  // namespace app::window
