/*
 * Turns coloured text runs into textures and caches them under a key of pixel size, colours and
 * text. On a miss the runs are split into lines and the lines into segments of one font and
 * colour; the rendered segments are joined into rows, and the rows into one image for upload.
 * Drawing marks an entry as used; endFrame drops the unmarked ones and clears the marks, so it
 * belongs after the frame's last render. A returned pointer leads into the cache and holds until
 * its entry is erased.
 */
#include "Text.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <map>

#include <SDL.h>
#include <SDL_ttf.h>

#include "platform/Log.h"

namespace app::window {

namespace {

const char* const kLatinFonts[] = {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"};
const char* const kCjkFonts[] = {"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
                                 "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
                                 "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc"};

template <std::size_t N>
std::string firstExisting(const char* const (&paths)[N]) {
    for (const char* p : paths)
        if (std::filesystem::exists(p)) return p;
    return {};
}

// Decodes one UTF-8 code point at `i`, moving `i` past it.
char32_t next(const std::string& s, std::size_t& i) {
    const auto b = static_cast<unsigned char>(s[i]);
    // The lead byte's top bits tell how many bytes follow; a byte that fits no pattern stands for
    // itself, so the caller still moves on. With the hex bytes E4 B8 AD, E4 means two more: the
    // mask leaves 4, then 4 << 6 | 38 is 138, and 138 << 6 | 2D is 4E2D.
    int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : 0;
    char32_t cp = extra == 0 ? b : b & (0x3f >> extra);
    ++i;
    // The size test ends a sequence cut off by the string's end instead of reading past it.
    for (; extra > 0 && i < s.size(); --extra, ++i) cp = (cp << 6) | (static_cast<unsigned char>(s[i]) & 0x3f);
    return cp;
}

struct Segment {
    std::string text;
    SDL_Color color;
    bool cjk = false;
};

}  // namespace

struct Text::Impl {
    Gl& gl;
    bool ready = false;
    std::string latinPath, cjkPath;
    // By pixel size, the Latin font first and the CJK one second. A failed open is kept as null,
    // so it is not tried again for that size.
    std::map<int, std::pair<TTF_Font*, TTF_Font*>> fonts;
    struct Entry {
        TextBlock block;
        bool used = true;
    };
    // A map's nodes stay put when others are inserted or erased, so a block's pointer survives
    // later render calls.
    std::map<std::string, Entry> cache;

    explicit Impl(Gl& g) : gl(g) {
        latinPath = firstExisting(kLatinFonts);
        cjkPath = firstExisting(kCjkFonts);
        if (latinPath.empty()) {
            platform::Log::once("window.font", platform::LogLevel::Warning,
                                "No DejaVu Sans font (fonts-dejavu-core); labels are not drawn");
            // Leaves before TTF_Init with ready still false, so render returns null and the
            // destructor skips TTF_Quit.
            return;
        }
        if (cjkPath.empty())
            platform::Log::once("window.cjkFont", platform::LogLevel::Warning,
                                "No CJK font (fonts-wqy-microhei); Chinese text draws as missing glyphs");
        ready = TTF_Init() == 0;
        if (!ready)
            platform::Log::once("window.ttf", platform::LogLevel::Warning,
                                std::string("SDL2_ttf did not start: ") + TTF_GetError());
    }

    // Fonts have to be closed before TTF_Quit. The textures go back through gl, which must
    // therefore outlive this object.
    ~Impl() {
        for (auto& [k, e] : cache) gl.release(e.block.texture);
        for (auto& [size, pair] : fonts) {
            if (pair.first) TTF_CloseFont(pair.first);
            if (pair.second) TTF_CloseFont(pair.second);
        }
        if (ready) TTF_Quit();
    }

    std::pair<TTF_Font*, TTF_Font*> font(int size) {
        auto it = fonts.find(size);
        if (it != fonts.end()) return it->second;
        TTF_Font* latin = TTF_OpenFont(latinPath.c_str(), size);
        TTF_Font* cjk = cjkPath.empty() ? nullptr : TTF_OpenFont(cjkPath.c_str(), size);
        return fonts[size] = {latin, cjk};
    }

    // One line's segments, split where the font must change.
    std::vector<Segment> segments(const std::vector<platform::ui::TextRun>& line, TTF_Font* latin, TTF_Font* cjk) {
        std::vector<Segment> out;
        for (const auto& run : line) {
            auto channel = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
            const SDL_Color color{channel(run.color.r), channel(run.color.g), channel(run.color.b), 255};
            for (std::size_t i = 0; i < run.text.size();) {
                const std::size_t start = i;
                const char32_t cp = next(run.text, i);
                // The CJK font is taken only for a code point that it has and the Latin one lacks;
                // one that neither has stays Latin and shows as a missing glyph.
                const bool wantCjk = cjk && !TTF_GlyphIsProvided32(latin, static_cast<Uint32>(cp)) &&
                                     TTF_GlyphIsProvided32(cjk, static_cast<Uint32>(cp));
                if (out.empty() || out.back().cjk != wantCjk || out.back().color.r != color.r ||
                    out.back().color.g != color.g || out.back().color.b != color.b)
                    out.push_back({"", color, wantCjk});
                out.back().text.append(run.text, start, i - start);
            }
        }
        return out;
    }
};

Text::Text(Gl& gl) : impl_(std::make_unique<Impl>(gl)) {}
Text::~Text() = default;

const TextBlock* Text::render(const std::vector<platform::ui::TextRun>& runs, int pixelSize) {
    if (!impl_->ready || pixelSize <= 0) return nullptr;
    std::string key = std::to_string(pixelSize);
    // Appended piece by piece: GCC 12 at -O3 raises a false -Wrestrict on "literal" + string.
    for (const auto& r : runs) {
        // White "Hi" at size 18 gives "18|1.000000,1.000000,1.000000:Hi". Alpha is left out
        // because segments ignores it.
        key += '|';
        key += std::to_string(r.color.r);
        key += ',';
        key += std::to_string(r.color.g);
        key += ',';
        key += std::to_string(r.color.b);
        key += ':';
        key += r.text;
    }
    if (auto it = impl_->cache.find(key); it != impl_->cache.end()) {
        it->second.used = true;
        return &it->second.block;
    }
    auto [latin, cjk] = impl_->font(pixelSize);
    if (!latin) return nullptr;

    // Lines split at newlines; the label has wrapped them already.
    std::vector<std::vector<platform::ui::TextRun>> lines(1);
    // The text after the last newline is added even when empty: "a\nb" gives the lines "a" and
    // "b", while "a\n" gives "a" and an empty line that still takes up height.
    for (const auto& r : runs) {
        std::size_t from = 0;
        for (std::size_t nl; (nl = r.text.find('\n', from)) != std::string::npos; from = nl + 1) {
            lines.back().push_back({r.text.substr(from, nl - from), r.color});
            lines.emplace_back();
        }
        lines.back().push_back({r.text.substr(from), r.color});
    }
    const int lineSkip = std::max(TTF_FontLineSkip(latin), cjk ? TTF_FontLineSkip(cjk) : 0);
    std::vector<SDL_Surface*> rendered;
    int width = 0;
    for (const auto& line : lines) {
        std::vector<SDL_Surface*> parts;
        int w = 0;
        for (const auto& seg : impl_->segments(line, latin, cjk)) {
            if (seg.text.empty()) continue;
            SDL_Surface* s = TTF_RenderUTF8_Blended(seg.cjk ? cjk : latin, seg.text.c_str(), {255, 255, 255, 255});
            if (!s) continue;
            SDL_SetSurfaceColorMod(s, seg.color.r, seg.color.g, seg.color.b);
            // Copies the alpha as it is. Blending onto the transparent row would multiply the
            // colour by the alpha and darken the glyphs' edges.
            SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
            parts.push_back(s);
            w += s->w;
        }
        SDL_Surface* row = SDL_CreateRGBSurfaceWithFormat(0, std::max(w, 1), lineSkip, 32, SDL_PIXELFORMAT_ABGR8888);
        int x = 0;
        for (SDL_Surface* s : parts) {
            SDL_Rect at{x, 0, s->w, s->h};
            SDL_BlitSurface(s, nullptr, row, &at);
            x += s->w;
            SDL_FreeSurface(s);
        }
        rendered.push_back(row);
        // Takes w, not the row's minimum of 1, so text made of empty lines alone ends with width 0
        // and yields null below.
        width = std::max(width, w);
    }
    const int height = lineSkip * static_cast<int>(rendered.size());
    if (width <= 0 || height <= 0) {
        for (SDL_Surface* s : rendered) SDL_FreeSurface(s);
        return nullptr;
    }
    SDL_Surface* all = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ABGR8888);
    for (std::size_t i = 0; i < rendered.size(); ++i) {
        SDL_SetSurfaceBlendMode(rendered[i], SDL_BLENDMODE_NONE);
        SDL_Rect at{0, static_cast<int>(i) * lineSkip, rendered[i]->w, rendered[i]->h};
        SDL_BlitSurface(rendered[i], nullptr, all, &at);
        SDL_FreeSurface(rendered[i]);
    }
    std::vector<unsigned char> pixels(static_cast<std::size_t>(width) * height * 4);
    SDL_LockSurface(all);
    // A surface's pitch may exceed width * 4, so the rows are copied one by one into the tightly
    // packed buffer.
    for (int y = 0; y < height; ++y)
        std::memcpy(pixels.data() + static_cast<std::size_t>(y) * width * 4,
                    static_cast<unsigned char*>(all->pixels) + static_cast<std::size_t>(y) * all->pitch,
                    static_cast<std::size_t>(width) * 4);
    SDL_UnlockSurface(all);
    SDL_FreeSurface(all);
    TextBlock block{impl_->gl.upload(width, height, pixels.data()), width, height};
    return &(impl_->cache[key] = Impl::Entry{block, true}).block;
}

// A block drawn in one frame and not in the next survives the first call, which clears its mark,
// and goes at the second.
void Text::endFrame() {
    for (auto it = impl_->cache.begin(); it != impl_->cache.end();) {
        if (!it->second.used) {
            impl_->gl.release(it->second.block.texture);
            it = impl_->cache.erase(it);
        } else {
            it->second.used = false;
            ++it;
        }
    }
}

}  // namespace app::window
