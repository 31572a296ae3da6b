/*
 * Draws the flat layer over the scene in screen pixels, with later quads covering earlier ones.
 * Screen textures come first, then each UI root's widgets by depth followed by its sliders, and
 * last the immediate-mode commands. Everything goes through the Gl object's batch, which is
 * flushed at the end. Two caches last between frames: uploaded atlas pages, and large sprites cut
 * into sampled and plain pieces.
 */
#include "Overlay.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "SpriteCut.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/World.h"
#include "platform/render/GUI.h"
#include "platform/render/ScreenTexture.h"
#include "platform/ui/AtlasPages.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UiRoot.h"
#include "platform/ui/WidgetCollider.h"

namespace app::window {

namespace {

using namespace platform;
using namespace platform::ui;

constexpr glm::vec4 kMissingPixels{1.0f, 0.0f, 1.0f, 1.0f};
// Labels whose size was never set (a scale of 1) draw at the toolkit's usual size.
constexpr float kSmallestFont = 4.0f;
constexpr float kDefaultFont = 20.0f;
constexpr float kGuiFont = 16.0f;

glm::vec4 toVec(const Color& c) { return {c.r, c.g, c.b, c.a}; }

// The widget's unit box placed by its pivot: x and y offsets of its minimum corner.
glm::vec2 pivotOffset(Pivot pivot) {
    // Pivots count row by row from the top left, three to a row. Value 0 gives (0, -1), a box
    // hanging right and down from the pivot, and value 4 gives (-0.5, -0.5), a centred one.
    const int p = static_cast<int>(pivot);
    return {-static_cast<float>(p % 3) * 0.5f, static_cast<float>(p / 3) * 0.5f - 1.0f};
}

// Goes from the widget's space through the world to the root's space and then to pixels; depth is
// dropped on the way.
glm::vec2 toScreen(const UiRoot& root, const Transform& t, const glm::vec3& local) {
    const glm::vec3 r = root.toRootSpace(t.transformPoint(local));
    return root.uiToScreen(glm::vec2(r.x, r.y));
}

// Corners in the order Gl::quad expects. Each is transformed by itself, so a rotated or stretched
// widget keeps its shape.
std::array<glm::vec2, 4> widgetCorners(const UiRoot& root, const Widget& w) {
    const glm::vec2 o = pivotOffset(w.pivot());
    const Transform& t = w.transform();
    return {toScreen(root, t, {o.x, o.y, 0}), toScreen(root, t, {o.x + 1, o.y, 0}),
            toScreen(root, t, {o.x + 1, o.y + 1, 0}), toScreen(root, t, {o.x, o.y + 1, 0})};
}

// Screen rectangles are given with the origin at the lower left.
void textAt(Gl& gl, const TextBlock& b, float x, float top, const glm::vec4& tint) {
    // The block hangs from its top edge, and v runs down the page, so the lower corners take v =
    // 1.
    const float bottom = top - static_cast<float>(b.height);
    gl.quad({glm::vec2(x, bottom), {x + b.width, bottom}, {x + b.width, top}, {x, top}},
            {glm::vec2(0, 1), {1, 1}, {1, 0}, {0, 0}}, b.texture, tint);
}

// Sprites covering fewer screen pixels draw as one quad: cutting them saves less than the calls cost.
constexpr float kCutArea = 128.0f * 128.0f;

float area(const std::array<glm::vec2, 4>& c) {
    // The cross product of the two edges at the lower left corner, which is exact for a
    // parallelogram; the absolute value covers mirrored widgets.
    const glm::vec2 a = c[1] - c[0], b = c[3] - c[0];
    return std::abs(a.x * b.y - a.y * b.x);
}

}  // namespace

// Uses the Gl object, which therefore has to outlive the overlay.
Overlay::~Overlay() {
    for (auto& [name, tex] : pages_) gl_.release(tex);
}

// Uploads a page on first use and hands back the same texture as long as the name brings the same
// image object. The comparison is by address, so changed pixels reach the GPU only as a new
// object.
GLuint Overlay::page(const std::string& name, const RgbaImage& image) {
    auto it = pages_.find(name);
    // A page read again after a content reload is a new image.
    if (it != pages_.end() && pageImages_[name] == &image) return it->second;
    if (it != pages_.end()) gl_.release(it->second);
    pageImages_[name] = &image;
    return pages_[name] = gl_.upload(image);
}

void Overlay::draw(int width, int height) {
    gl_.begin2D(width, height);
    // Needed to turn the immediate-mode rectangles, measured from the top, into distances from the
    // bottom.
    const float H = static_cast<float>(height);

    std::vector<ScreenTexture*> screenTextures;
    std::vector<UiRoot*> roots;
    World::get().forEachLookupObject([&](GameObject& o) {
        for (const auto& c : o.components()) {
            if (auto* st = dynamic_cast<ScreenTexture*>(c.get()); st && st->isDrawing()) screenTextures.push_back(st);
            if (auto* r = dynamic_cast<UiRoot*>(c.get()); r && r->isActiveAndEnabled()) roots.push_back(r);
        }
        return true;
    });

    // Screen-space textures: no texture has pixels, so each is its box in its colour.
    for (const ScreenTexture* st : screenTextures) {
        const Rect r = st->placedRect();
        gl_.rect(r.x, r.y, r.width, r.height, toVec(st->color));
    }

    for (const UiRoot* root : roots) {
        std::vector<Widget*> widgets;
        // A root nested under another also turns up in the outer one's search; comparing each
        // widget's own root keeps it from being drawn twice.
        for (Widget* w : root->gameObject().getComponentsInChildren<Widget>(false))
            if (w->isDrawn() && UiRoot::of(w->gameObject()) == root) widgets.push_back(w);
        // Stable, so widgets of equal depth keep the order in which they were found.
        std::stable_sort(widgets.begin(), widgets.end(),
                         [](const Widget* a, const Widget* b) { return a->depth() < b->depth(); });
        for (const Widget* w : widgets) {
            glm::vec4 tint = toVec(w->drawnColor());
            tint.a = w->finalAlpha();
            // Leaving here also spares invisible widgets the page upload and the text rendering.
            if (tint.a <= 0.0f) continue;
            if (const auto* sprite = dynamic_cast<const Sprite*>(w)) {
                const auto corners = widgetCorners(*root, *sprite);
                const auto px = AtlasPages::find(sprite->atlas, sprite->spriteName());
                if (!px) {
                    // The key names atlas and sprite, so each missing sprite has its own warning.
                    Log::once("window.spritePixels:" + sprite->atlas + ":" + sprite->spriteName(), LogLevel::Warning,
                              "Sprite \"" + sprite->spriteName() + "\" of atlas \"" + sprite->atlas +
                                  "\" has no pixels (scripts/make_atlas_pages.py draws them); it shows magenta");
                    // Takes the widget's alpha but not its colour, so the marker fades with its
                    // panel and stays magenta.
                    gl_.quad(corners, {glm::vec2(0, 1), {1, 1}, {1, 0}, {0, 0}}, gl_.white(),
                             {kMissingPixels.r, kMissingPixels.g, kMissingPixels.b, tint.a});
                    continue;
                }
                const float pw = static_cast<float>(px->page->width), ph = static_cast<float>(px->page->height);
                const GLuint texture = page(px->pageName, *px->page);
                // Texels (from the sprite's top left) to page uv and to the screen.
                auto uvAt = [&](int tx, int ty) {
                    // For a sprite starting at x = 64 on a page 256 wide, texel 32 gives u = 96 /
                    // 256 = 0.375.
                    return glm::vec2(static_cast<float>(px->x + tx) / pw, static_cast<float>(px->y + ty) / ph);
                };
                // Blends along the top and bottom edges by s, then between them by t, going down.
                // Texel 16 of a sprite 64 wide lies a quarter of the way across, also when the
                // widget is rotated.
                auto at = [&](int tx, int ty) {
                    const float s = static_cast<float>(tx) / static_cast<float>(px->width);
                    const float t = static_cast<float>(ty) / static_cast<float>(px->height);
                    return glm::mix(glm::mix(corners[3], corners[2], s), glm::mix(corners[0], corners[1], s), t);
                };
                // A 100 x 100 sprite covers 10000 pixels, below the limit of 16384, and goes out
                // whole; one of 200 x 100 is cut.
                if (area(corners) < kCutArea) {
                    // Inside this block w is the sprite's width and hides the widget of the same
                    // name.
                    const int w = px->width, h = px->height;
                    gl_.quad(corners, {uvAt(0, h), uvAt(w, h), uvAt(w, 0), uvAt(0, 0)}, texture, tint);
                    continue;
                }
                // The same page can hold many sprites, so the key joins its address with the
                // sprite's rectangle.
                const auto key = std::make_tuple(px->page.get(), px->x, px->y, px->width, px->height);
                Cut& cut = cuts_[key];
                // True for a fresh entry and also once the page it was cut from is gone. A new
                // page that happens to get the old address is therefore cut again.
                if (cut.page.expired()) {
                    cut.page = px->page;
                    cut.pieces = cutSprite(*px->page, px->x, px->y, px->width, px->height);
                }
                // The pieces do not overlap, so the sampled ones go first in one batch, then the plain ones.
                for (const bool sampled : {true, false})
                    for (const SpritePiece& p : cut.pieces) {
                        if (p.sampled != sampled) continue;
                        // Texel rows count downwards, so y1 is the lower edge and comes first.
                        const std::array<glm::vec2, 4> c{at(p.x0, p.y1), at(p.x1, p.y1), at(p.x1, p.y0), at(p.x0, p.y0)};
                        if (sampled)
                            gl_.quad(c, {uvAt(p.x0, p.y1), uvAt(p.x1, p.y1), uvAt(p.x1, p.y0), uvAt(p.x0, p.y0)}, texture,
                                     tint);
                        else
                            gl_.quad(c, {glm::vec2(0, 1), {1, 1}, {1, 0}, {0, 0}}, gl_.white(), p.color * tint);
                    }
                continue;
            }
            if (const auto* label = dynamic_cast<const Label*>(w)) {
                const Transform& t = label->transform();
                const glm::vec2 anchor = toScreen(*root, t, {0, 0, 0});
                // The length on screen of one local unit, so the label's scale sets its font size:
                // at one pixel per unit, a scale of 24 gives 24 pixels.
                float size = glm::length(toScreen(*root, t, {1, 0, 0}) - anchor);
                if (size < kSmallestFont) size = kDefaultFont * root->pixelsPerUnit();
                const TextBlock* block = text_.render(label->runs(), static_cast<int>(std::lround(size)));
                if (!block) continue;
                const int p = static_cast<int>(label->pivot());
                // The pivot's column moves the block left by none, half or all of its width, and
                // its row raises it likewise. A centred block of 100 x 20 at (200, 300) gets x =
                // 150 and top = 310.
                const float x = anchor.x - static_cast<float>(p % 3) * 0.5f * static_cast<float>(block->width);
                const float top = anchor.y + static_cast<float>(p / 3) * 0.5f * static_cast<float>(block->height);
                // Whole pixels keep the glyphs sharp. The white tint leaves the block's own
                // colours alone and passes on just the alpha.
                textAt(gl_, *block, std::round(x), std::round(top), {1, 1, 1, tint.a});
            }
        }
        // Sliders: a track and the filled part, over the slider's own widgets.
        for (const Slider* s : root->gameObject().getComponentsInChildren<Slider>(false)) {
            if (!s->isActiveAndEnabled()) continue;
            const auto* collider = s->gameObject().getComponent<WidgetCollider>();
            const auto box = collider ? collider->box(*root) : std::nullopt;
            // A slider without a collider box has no area to draw in and is left out.
            if (!box) continue;
            const glm::vec2 a = root->uiToScreen(box->min), b = root->uiToScreen(box->max);
            const float fade = Panel::alphaOver(s->gameObject());
            gl_.rect(a.x, a.y, b.x - a.x, b.y - a.y, {0.0f, 0.0f, 0.0f, 0.45f * fade});
            // The fill covers the track from the left in proportion to the value: 0.25 on a track
            // of 200 pixels fills 50.
            gl_.rect(a.x, a.y, (b.x - a.x) * s->value(), b.y - a.y, {1.0f, 1.0f, 1.0f, 0.7f * fade});
        }
    }

    // The immediate-mode record: rectangles from the top left, y down.
    for (const GuiCommand& c : GUI::lastFrame()) {
        // Gives the lower edge: on a screen 720 high, a rectangle at y = 10 with height 30 gets y
        // = 680.
        const float x = c.rect.x, y = H - c.rect.y - c.rect.height, w = c.rect.width, h = c.rect.height;
        switch (c.kind) {
            case GuiCommand::Kind::Texture:
                // Textures have no pixels: their box, outlined.
                gl_.rect(x, y, w, h, {1.0f, 1.0f, 1.0f, 0.2f});
                gl_.frame(x, y, w, h, 2.0f, {1.0f, 1.0f, 1.0f, 0.9f});
                break;
            case GuiCommand::Kind::Button:
                gl_.rect(x, y, w, h, {0.15f, 0.15f, 0.15f, 0.8f});
                gl_.frame(x, y, w, h, 1.0f, {0.8f, 0.8f, 0.8f, 0.9f});
                // A button has its box by now and goes on to share the label's text drawing.
                [[fallthrough]];
            case GuiCommand::Kind::Label: {
                // The wrap width is in units of the font size, so a label 160 pixels wide passes
                // 10. Buttons and labels without a width pass 0.
                const float wrap = c.kind == GuiCommand::Kind::Label && w > 0.0f ? w / kGuiFont : 0.0f;
                const std::string text = Font::standard().WrapText(c.text, wrap, 0, true);
                const TextBlock* block = text_.render(colorRuns(text, Color::white(), true), static_cast<int>(kGuiFont));
                if (!block) break;
                // Button text is centred both ways: with y = 680, h = 30 and a block 16 high, the
                // top is 703 and 7 pixels remain above and below. Label text starts at the
                // rectangle's top left.
                if (c.kind == GuiCommand::Kind::Button)
                    textAt(gl_, *block, std::round(x + (w - block->width) * 0.5f),
                           std::round(y + (h + block->height) * 0.5f), glm::vec4(1.0f));
                else
                    textAt(gl_, *block, x, y + h, glm::vec4(1.0f));
                break;
            }
        }
    }
    // Quads still waiting in the batch would otherwise miss this frame.
    gl_.flush2D();
}

}  // namespace app::window
