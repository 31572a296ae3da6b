#pragma once
// Everything drawn flat over the scene, from the engine's state: screen-space textures (the
// on-screen stick among them), each UI root's widgets in depth order (sprites from their atlas
// pages, labels, sliders), then the immediate-mode GUI record of the frame.
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "Gl.h"
#include "SpriteCut.h"
#include "Text.h"
#include "platform/device/Png.h"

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
    struct Cut {
        std::weak_ptr<const platform::RgbaImage> page;  // expired: a page read again, cut anew
        std::vector<SpritePiece> pieces;
    };
    std::map<std::tuple<const platform::RgbaImage*, int, int, int, int>, Cut> cuts_;
};

}  // namespace app::window
