/*
 * Loads the sprite atlases and finds sprites by name. The list of atlases names one JSON index
 * each; an index gives its page files and the sprites on them. Indexes are read when Atlases is
 * constructed, whereas page pixels are decoded only when asked for. Sprites point at their pages,
 * and callers receive pointers to sprites, so both live in containers whose elements keep their
 * address as more are added.
 */
#include "engine/graphics/atlas.h"

#include <algorithm>
#include <deque>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/shared.h"
#include "engine/platform/assets.h"

namespace plume {
namespace {

using nlohmann::json;

const std::string kFolder = "assets/atlases/";

// A texture that holds a file name rather than pixels. Its density starts at 0, meaning unknown,
// and is settled by the sprites placed on it.
class AtlasPage final : public Texture {
public:
    explicit AtlasPage(std::string file) : file_(std::move(file)) {}

    /// Read afresh each time the renderer takes the page up again. One that is missing or damaged draws as nothing, and
    /// is reported the first time.
    const Bitmap& Pixels(Bitmap& scratch) const override {
        // Does the background work at once on the calling thread. A width of 0 is the sign of
        // failure, and the result lives in the caller's `scratch`.
        scratch = PixelsInBackground()();
        if (scratch.width == 0) scratch = InPlaceOfUnread();
        return scratch;
    }
    Bitmap InPlaceOfUnread() const override {
        if (!std::exchange(isReported_, true)) log::Missing("atlas page", file_);
        return Bitmap(1, 1);
    }
    std::function<Bitmap()> PixelsInBackground() const override {
        // Captures the path by value and not the page, so the function does not depend on the
        // page's lifetime.
        return [path = kFolder + file_] {
            std::optional<Bitmap> decoded = Bitmap::Decode(assets::Read(path).value_or(""));
            if (!decoded) return Bitmap();
            decoded->Premultiply();
            return std::move(*decoded);
        };
    }
    bool IsReadFromFile() const override { return true; }
    bool WantsMipmaps() const override { return true; }
    float Density() const override { return density_; }

    /// The page is as fine as its coarsest sprite needs it to be.
    void Holds(const Sprite& sprite) {
        const Vec2 texels = sprite.pixels.Size();
        if (sprite.size.x > 0) Consider(texels.x / sprite.size.x);
        if (sprite.size.y > 0) Consider(texels.y / sprite.size.y);
    }

private:
    void Consider(float density) { density_ = density_ > 0 ? std::min(density_, density) : density; }

    std::string file_;
    float density_ = 0;
    mutable bool isReported_ = false;
};

// Throws when a number is missing or of another kind; the Atlases constructor catches that for the
// whole index.
Vec2 PairAt(const json& numbers, size_t first) {
    return {numbers.at(first).get<float>(), numbers.at(first + 1).get<float>()};
}

Sprite ReadSprite(const json& entry, const Texture& page) {
    // "pixels" holds a corner and an extent: 10, 20, 30, 40 covers (10, 20) to (40, 60).
    const Vec2 corner = PairAt(entry.at("pixels"), 0);
    Sprite sprite{.name = entry.at("name"),
                  .texture = &page,
                  .pixels = {corner, corner + PairAt(entry.at("pixels"), 2)},
                  .size = PairAt(entry.at("size"), 0)};
    if (const auto border = entry.find("border"); border != entry.end()) {
        sprite.border = {border->at(0), border->at(1), border->at(2), border->at(3)};
    }
    if (const auto pivot = entry.find("pivot"); pivot != entry.end()) {
        // The file measures the pivot in units of the sprite's size; here it becomes a fraction
        // with y flipped. For a size of 100 by 50, (25, 10) becomes (0.25, 0.8).
        sprite.pivot = {PairAt(*pivot, 0).x / sprite.size.x, 1 - PairAt(*pivot, 0).y / sprite.size.y};
    }
    return sprite;
}

struct Atlases {
    /// An index that is missing or damaged is reported, and its sprites are missing as well: the game goes on without
    /// them rather than stop at its first picture.
    Atlases() {
        // This parse does not throw: bad text gives a discarded value, which is no array. The
        // parse of each index below does throw, so one bad atlas is reported and the next still
        // loads.
        const json names = json::parse(assets::Read("assets/atlases.json").value_or(""), nullptr, false);
        if (!names.is_array()) log::Missing("list of atlases", "assets/atlases.json");
        for (const json& name : names.is_array() ? names : json::array()) {
            try {
                Add(json::parse(assets::Read(kFolder + name.get<std::string>() + ".json").value_or("")));
            } catch (const std::exception& fault) {
                log::Defect("the atlas {} cannot be read: {}", name.dump(), fault.what());
            }
        }
    }

    /// All of the index, or none of it.
    void Add(const json& index) {
        std::vector<std::string> files;
        for (const json& file : index.at("pages")) files.push_back(file.get<std::string>());
        const AtlasPage unplaced("");
        std::vector<std::pair<size_t, Sprite>> read;
        for (const json& entry : index.at("sprites")) {
            const auto page = entry.at("page").get<size_t>();
            // Also catches a page of -1, which converts to a huge size_t.
            if (page >= files.size()) throw std::out_of_range("a sprite on a page that the atlas does not have");
            read.emplace_back(page, ReadSprite(entry, unplaced));
        }
        // Everything that checks the index is done by now. Page numbers count from 0 within each
        // atlas: with three pages loaded before, its page 1 is pages[4].
        const size_t firstPage = pages.size();
        for (std::string& file : files) pages.emplace_back(std::move(file));
        for (auto& [number, sprite] : read) {
            AtlasPage& page = pages.at(firstPage + number);
            sprite.texture = &page;
            // The key is looked up before the assignment moves the sprite, name included. When a
            // name repeats, the later sprite replaces the earlier.
            page.Holds(sprites[sprite.name] = std::move(sprite));
        }
    }

    // A deque, because growing at the end leaves existing pages where sprites point to them.
    std::deque<AtlasPage> pages;
    std::map<std::string, Sprite, std::less<>> sprites;
};

}  // namespace

const Sprite* FindSprite(std::string_view name) {
    const auto& sprites = Shared<Atlases>().sprites;
    const auto found = sprites.find(name);
    return found != sprites.end() ? &found->second : nullptr;
}

// Reporting does not replace the result: callers still get null for a missing sprite.
const Sprite* GetSprite(std::string_view name) {
    const Sprite* sprite = FindSprite(name);
    if (sprite == nullptr) log::Missing("sprite", name);
    return sprite;
}

}  // namespace plume
