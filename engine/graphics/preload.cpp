#include "engine/graphics/preload.h"

#include "engine/animation/skeleton.h"
#include "engine/core/clock.h"
#include "engine/core/screen.h"
#include "engine/core/shared.h"
#include "engine/data/lists.h"
#include "engine/graphics/atlas.h"
#include "engine/graphics/image.h"
#include "engine/text/outline.h"

namespace plume::preload {
namespace {

struct Requests {
    std::vector<const Texture*> pages;
    std::vector<std::pair<std::string, TextStyle>> texts;
};

struct Card {
    std::function<bool(const Texture&)> isOnCard;
    /// The frame that was drawn last.
    int64_t drawnFrame = -2;
    Lifetime overlay;
    /// The last frame drawn that left something out.
    int64_t leftOutFrame = -2;
};

template <class T>
void AddOnce(std::vector<T>& list, T request) {
    if (!Contains(list, request)) list.push_back(std::move(request));
}

}  // namespace

void PageOf(std::string_view sprite) {
    if (const Sprite* found = GetSprite(sprite)) AddOnce(Shared<Requests>().pages, found->texture);
}

void Letters(std::string_view text, const TextStyle& style) {
    AddOnce(Shared<Requests>().texts, {std::string(text), style});
}

bool Warm(const Node& node) {
    const auto& isOnCard = Shared<Card>().isOnCard;
    if (!isOnCard) return true;
    bool isWarm = true;
    const auto ask = [&](const Sprite* sprite) {
        if (sprite == nullptr || isOnCard(*sprite->texture)) return;
        AddOnce(Shared<Requests>().pages, sprite->texture);
        isWarm = false;
    };
    for (const Image* image : node.GetAllInChildren<Image>()) ask(image->GetSprite());
    for (const Skeleton* figure : node.GetAllInChildren<Skeleton>()) {
        for (const Sprite* sprite : figure->Sprites()) ask(sprite);
    }
    return isWarm;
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
            if (style.outline.a > 0) glyphs::Rendered(style.weight, character, pixels, kOutlineWidth);
        }
    }
    return std::move(requests.pages);
}

}  // namespace plume::preload
