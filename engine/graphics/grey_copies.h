#pragma once

#include <functional>
#include <map>
#include <memory>

#include "engine/graphics/texture.h"

namespace plume {

class Residency;

/// Greys sprites out, on a page of their own, for what cannot be had or used yet.
class GreyCopies {
public:
    /// `read` gives a sprite's pixels as the card holds them.
    GreyCopies(Residency& residency, std::function<Bitmap(const Sprite&)> read)
        : residency_(residency), read_(std::move(read)) {}

    /// Empties the page once it is full.
    void StartAfreshIfFull();
    const Sprite& Of(const Sprite& sprite);
    /// Makes the grey copy of a sprite that may come into view in a moment, once its page is on the card.
    void Expect(const Sprite& sprite);

private:
    Residency& residency_;
    std::function<Bitmap(const Sprite&)> read_;
    std::unique_ptr<PatchPage> page_;
    std::map<const Sprite*, Sprite> copies_;
};

}  // namespace plume
