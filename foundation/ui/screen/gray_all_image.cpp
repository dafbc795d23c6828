#include "foundation/ui/screen/gray_all_image.h"

#include "engine/graphics/image.h"

namespace plume {

void GrayAllImage::DoGray() {
    if (std::exchange(Status, kGray) != kGray) SetGray(true);
}

void GrayAllImage::UndoGray() {
    Status = kNormal;
    SetGray(false);
}

void GrayAllImage::SetGray(bool isGray) const {
    // An image that was hidden meanwhile must get its colour back too.
    for (const Image* image : node().GetAllInChildren<Image>(isGray ? Search::ActiveOnly : Search::All)) {
        image->node().grey = isGray;
    }
}

}  // namespace plume
