#include "engine/graphics/picture_file.h"

#include "engine/core/background.h"
#include "engine/platform/files.h"

namespace plume {

void LoadPictureFile(const Object& owner, std::string path, std::function<void(std::shared_ptr<Picture>)> done) {
    const auto bitmap = std::make_shared<std::optional<Bitmap>>();
    RunInBackground(
        owner, [bitmap, path = std::move(path)] { *bitmap = Bitmap::Decode(files::Read(path).value_or("")); },
        [bitmap, done = std::move(done)] { done(*bitmap ? std::make_shared<Picture>(std::move(**bitmap)) : nullptr); });
}

}  // namespace plume
