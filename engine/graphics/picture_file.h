#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/graphics/texture.h"

namespace plume {

/// Reads and decodes a picture file without holding up a frame. `done` gets null when the file is missing or no
/// picture, and is not called once `owner` is gone.
void LoadPictureFile(const Object& owner, std::string path, std::function<void(std::shared_ptr<Picture>)> done);

}  // namespace plume
