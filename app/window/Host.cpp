/*
 * Runs a desktop window for the engine: SDL supplies the window, the input and the OpenGL context,
 * and the engine's world drives the drawing. Opening builds the parts in dependency order, then
 * hooks a draw step into the world and a reader into screen capture. Both hooks lead to the same
 * draw, which does its work once per frame number, whoever asks first. Polling turns SDL events
 * into calls on the event feed, and presenting swaps the finished back buffer and moves the audio
 * on. A capture has to read before the swap, because the back buffer's contents are undefined
 * afterwards.
 */
#include "WindowHost.h"

#include <chrono>
#include <cstring>
#include <optional>

#include <SDL.h>
#include <epoxy/gl.h>

#include "Audio.h"
#include "Events.h"
#include "Gl.h"
#include "Overlay.h"
#include "Scene.h"
#include "Text.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "platform/device/Screen.h"
#include "platform/device/ScreenCapture.h"

namespace app::window {

namespace {

// Draws in the render step, so an end-of-frame capture reads this frame.
class DrawStep : public platform::Subsystem {
public:
    explicit DrawStep(std::function<void()> draw) : draw_(std::move(draw)) {}
    void onRender() override { draw_(); }

private:
    std::function<void()> draw_;
};

}  // namespace

// Holds the window's state at a fixed heap address, which both registered hooks rely on. The parts
// are optionals so that opening can stop halfway and the destructor still copes.
struct Host::Impl {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    std::optional<Gl> gl;
    std::optional<Text> text;
    std::optional<Overlay> overlay;
    std::optional<Audio> audio;
    std::optional<DrawStep> step;
    int width = 0, height = 0;  // drawable pixels
    EventFeed events;
    // Starts at the largest value, so frame 0 is not taken for one already drawn.
    std::uint64_t drawnFrame = ~std::uint64_t{0};
    DrawStats stats;
    bool closing = false;
    // How many entries of the screen's request list have been dealt with; present compares it with
    // the list's size.
    std::size_t requestsSeen = 0;

    // Takes things down in the reverse of the order they depend on each other. The hooks go first,
    // since they point into this object. Overlay and text were built on the Gl object, so they go
    // before it, and GL objects can be deleted only while the context lives. The tests let a
    // half-opened window pass through here too.
    ~Impl() {
        if (step) platform::World::get().removeSubsystem(&*step);
        platform::ScreenCapture::hostSetSource(nullptr);
        audio.reset();
        overlay.reset();
        text.reset();
        gl.reset();
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    // Reads both sizes because they differ on high-density displays: a 1280 x 720 window at scale
    // 2 has 2560 x 1440 drawable pixels. Events are given both, while drawing and the engine's
    // screen use the pixels.
    void resized() {
        int windowWidth = 0, windowHeight = 0;
        SDL_GL_GetDrawableSize(window, &width, &height);
        SDL_GetWindowSize(window, &windowWidth, &windowHeight);
        events.resize(windowWidth, windowHeight, width, height);
        platform::Screen::hostSetSize(width, height);
    }

    void draw() {
        const std::uint64_t frame = platform::World::get().frameCount();
        // The render step and a capture may both ask in one frame; the second call returns here
        // and leaves picture and statistics as they are.
        if (frame == drawnFrame) return;
        drawnFrame = frame;
        const auto start = std::chrono::steady_clock::now();
        drawScene(*gl, width, height);
        overlay->draw(width, height);
        text->endFrame();
        // Waits for the GPU, so the time measured below covers the rendering itself and not just
        // the queuing of commands.
        glFinish();
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        ++stats.frames;
        stats.totalMs += ms;
        stats.worstMs = std::max(stats.worstMs, ms);
    }

    // Gives the current frame as tightly packed RGB with the top row first, or nothing while the
    // window has no area. Drawing first makes sure the back buffer holds this frame even when the
    // capture comes before the render step.
    std::optional<platform::Image> read() {
        draw();
        if (width <= 0 || height <= 0) return std::nullopt;
        platform::Image image;
        image.width = width;
        image.height = height;
        std::vector<std::uint8_t> rows(static_cast<std::size_t>(width) * height * 3);
        // Rows are packed without padding. With GL's default alignment of 4, a row 5 pixels wide
        // would take 16 bytes instead of 15 and the read would run past the buffer.
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadBuffer(GL_BACK);
        glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, rows.data());
        image.rgb.resize(rows.size());
        const std::size_t stride = static_cast<std::size_t>(width) * 3;
        // GL's first row is the bottom one, so the rows are copied in reverse: with a height of 4,
        // row 0 comes from row 3.
        for (int y = 0; y < height; ++y)
            std::memcpy(image.rgb.data() + static_cast<std::size_t>(y) * stride,
                        rows.data() + static_cast<std::size_t>(height - 1 - y) * stride, stride);
        return image;
    }
};

Host::Host(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Defaulted here, where Impl is a complete type, as unique_ptr needs for deleting it.
Host::~Host() = default;

std::unique_ptr<Host> Host::open(int width, int height, const std::string& title, std::string& error) {
    // Touches and the mouse stay apart; each becomes its own engine input.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no display to open a window on (") + SDL_GetError() + ")";
        return nullptr;
    }
    // Made straight after the video subsystem starts, so each later early return shuts it down
    // again through the destructor.
    auto impl = std::make_unique<Impl>();
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    // These drivers initialise without trouble but show nothing on a screen, so they count as
    // having no display.
    if (driver == "offscreen" || driver == "dummy" || driver == "evdev") {
        error = "no display to open a window on (SDL found only its \"" + driver + "\" video driver)";
        return nullptr;
    }
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    impl->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                    SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!impl->window) {
        error = std::string("the window did not open (") + SDL_GetError() + ")";
        return nullptr;
    }
    impl->context = SDL_GL_CreateContext(impl->window);
    if (!impl->context) {
        error = std::string("no OpenGL 3.3 core context (") + SDL_GetError() + ")";
        return nullptr;
    }
    SDL_GL_SetSwapInterval(1);
    // Needs a current context, which SDL_GL_CreateContext has just provided.
    impl->gl.emplace();
    if (!impl->gl->init(error)) {
        error = "OpenGL refused the window's shaders: " + error;
        return nullptr;
    }
    impl->text.emplace(*impl->gl);
    impl->overlay.emplace(*impl->gl, *impl->text);
    impl->audio.emplace();
    // Requests made before the window opened count as seen, so present does not apply them.
    impl->requestsSeen = platform::Screen::requests().size();
    impl->resized();

    // Moving the unique_ptr into the Host leaves the Impl where it is, so this pointer stays good
    // until the destructor takes both hooks back.
    Impl* self = impl.get();
    impl->step.emplace([self] { self->draw(); });
    platform::World::get().addSubsystem(&*impl->step);
    platform::ScreenCapture::hostSetSource([self] { return self->read(); });
    return std::unique_ptr<Host>(new Host(std::move(impl)));
}

// Empties SDL's queue and answers false once a close was asked for. The flag is never cleared, so
// later calls answer false as well.
bool Host::pollEvents() {
    Impl& h = *impl_;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: h.closing = true; break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_CLOSE) h.closing = true;
                // SDL sends this for size changes by the user and by the program alike.
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) h.resized();
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) h.events.focusLost();
                break;
            case SDL_MOUSEMOTION: h.events.mouseMove(e.motion.x, e.motion.y, (e.motion.state & SDL_BUTTON_LMASK) != 0); break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                const MouseButton b = e.button.button == SDL_BUTTON_LEFT     ? MouseButton::Left
                                      : e.button.button == SDL_BUTTON_RIGHT  ? MouseButton::Right
                                      : e.button.button == SDL_BUTTON_MIDDLE ? MouseButton::Middle
                                                                             : MouseButton::Other;
                h.events.mouseButton(b, e.type == SDL_MOUSEBUTTONDOWN, e.button.x, e.button.y);
                break;
            }
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                const FingerPhase phase = e.type == SDL_FINGERDOWN ? FingerPhase::Down
                                          : e.type == SDL_FINGERUP ? FingerPhase::Up
                                                                   : FingerPhase::Move;
                // Finger positions are fractions of the window from 0 to 1, unlike the mouse's
                // window coordinates.
                h.events.finger(static_cast<std::int64_t>(e.tfinger.fingerId), phase, e.tfinger.x, e.tfinger.y);
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                // Auto-repeats are dropped, so a key held down arrives as one press and one
                // release.
                if (!e.key.repeat) h.events.key(SDL_GetKeyName(e.key.keysym.sym), e.type == SDL_KEYDOWN);
                break;
            default: break;
        }
    }
    return !h.closing;
}

void Host::present() {
    // The game's own resolution and full-screen requests size the window.
    const auto& requests = platform::Screen::requests();
    // Only the newest request counts: with 2 seen and 5 in the list, the fifth is applied and the
    // two before it are skipped.
    if (requests.size() > impl_->requestsSeen) {
        impl_->requestsSeen = requests.size();
        const auto& r = requests.back();
        // Desktop full screen keeps the display's own mode, so the requested width and height
        // matter only for a windowed request.
        SDL_SetWindowFullscreen(impl_->window, r.fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        if (!r.fullScreen) SDL_SetWindowSize(impl_->window, r.width, r.height);
        impl_->resized();
    }
    SDL_GL_SwapWindow(impl_->window);
    impl_->audio->frame(platform::Time::unscaledDeltaTime());
}

// Falls back to 60 when the display cannot be found or its mode gives no rate, which SDL reports
// as 0.
int Host::refreshRate() const {
    SDL_DisplayMode mode;
    const int display = SDL_GetWindowDisplayIndex(impl_->window);
    if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0) return mode.refresh_rate;
    return 60;
}

const DrawStats& Host::stats() const { return impl_->stats; }

std::string Host::sound() const { return impl_->audio->summary(); }

std::string Host::renderer() const {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name ? name : "unknown";
}

}  // namespace app::window
