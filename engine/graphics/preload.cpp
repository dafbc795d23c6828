/*
 * Gathers requests for pages and letters in shared state until `Fulfil` takes them all. That call
 * also stamps the number of the frame being drawn, which `LeftOut` copies when something is not
 * drawn, so `Fulfil` has to come first in a frame. `CanWait` and `IsCoveredSceneDrawn` answer from
 * those stamps.
 */
#include "engine/graphics/preload.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/screen.h"
#include "engine/core/shared.h"
#include "engine/data/lists.h"
#include "engine/graphics/atlas.h"
#include "engine/graphics/graphic.h"
#include "engine/text/outline.h"

namespace plume::preload {
namespace {

struct Requests {
    /// A page may be a picture that goes before the frame that would take it up.
    Pages pages;
    std::vector<std::pair<std::string, TextStyle>> texts;
};

// Both stamps start at -2, so before anything is drawn `IsCoveredSceneDrawn` is false, and so is
// `CanWait` even at frame 0, as 0 - (-2) is 2.
struct Card {
    std::function<bool(const Texture&)> isOnCard;
    /// The frame that was drawn last.
    int64_t drawnFrame = -2;
    Lifetime overlay;
    /// The last frame drawn that left something out.
    int64_t leftOutFrame = -2;
};

void AddPage(const Texture& page) {
    AddOnce(Shared<Requests>().pages, page);
}

}  // namespace

void AddOnce(Pages& pages, const Texture& page) {
    // Compared by address, so a texture is asked for once however many sprites lie on it.
    if (std::ranges::none_of(pages, [&](const auto& asked) { return asked.second == &page; })) {
        pages.emplace_back(page, &page);
    }
}

void PageOf(std::string_view sprite) {
    if (const Sprite* found = GetSprite(sprite)) AddPage(*found->texture);
}

void Letters(std::string_view text, const TextStyle& style) {
    AddOnce(Shared<Requests>().texts, std::pair{std::string(text), style});
}

bool Warm(const Node& node) {
    const auto& isOnCard = Shared<Card>().isOnCard;
    if (!isOnCard) return true;
    // The loop does not stop at the first missing page, so a single call asks for them all.
    bool isWarm = true;
    for (const Texture* page : PagesOf(node)) {
        if (isOnCard(*page)) continue;
        AddPage(*page);
        isWarm = false;
    }
    return isWarm;
}

std::vector<const Texture*> PagesOf(const Node& node) {
    std::vector<const Texture*> pages;
    for (const Graphic* graphic : node.GetAllInChildren<Graphic>()) {
        for (const Sprite* sprite : graphic->Sprites()) AddOnce(pages, sprite->texture);
    }
    return pages;
}

void CoverWith(const Object& overlay) {
    Shared<Card>().overlay = overlay;
}

void Uncover() {
    Shared<Card>().overlay = {};
}

bool IsCovered() {
    return Shared<Card>().overlay.IsAlive();
}

bool IsCoveredSceneDrawn() {
    const Card& card = Shared<Card>();
    return card.leftOutFrame != card.drawnFrame;
}

void LeftOut() {
    Shared<Card>().leftOutFrame = Shared<Card>().drawnFrame;
}

bool CanWait() {
    const Card& card = Shared<Card>();
    // A frame drawn at 10 still counts at 11 but not at 12, so waiting ends soon after drawing
    // stops.
    return card.isOnCard && Time().Frame() - card.drawnFrame <= 1;
}

void SetCard(std::function<bool(const Texture&)> isOnCard) {
    Shared<Card>().isOnCard = std::move(isOnCard);
}

std::vector<const Texture*> Fulfil() {
    Shared<Card>().drawnFrame = Time().Frame();
    Requests requests = std::exchange(Shared<Requests>(), {});
    for (const auto& [text, style] : requests.texts) {
        const float pixels = style.size * screen::PixelsPerCanvasPixel();
        for (const char32_t character : DecodeUtf8(text)) {
            glyphs::Advance(style.weight, character);
            glyphs::Rendered(style.weight, character, pixels, 0);
            // An outlined letter needs a second rendering beside the plain one.
            if (style.outline.a > 0) glyphs::Rendered(style.weight, character, pixels, kOutlineWidth);
        }
    }
    std::vector<const Texture*> pages;
    for (const auto& [asked, page] : requests.pages) {
        // The pointer to a page that has gone since it was asked for would dangle, so it is
        // dropped here.
        if (asked.IsAlive()) pages.push_back(page);
    }
    return pages;
}

}  // namespace plume::preload
