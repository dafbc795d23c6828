/*
 * Runs the file read and the decoding on a background task and builds the `Picture` only in the
 * completion step.
 */
#include "engine/graphics/picture_file.h"

#include "engine/core/background.h"
#include "engine/platform/files.h"

namespace plume {
namespace {

/// As large as a downloaded creative may be.
constexpr size_t kLargestPictureFile = size_t{64} << 20U;

}  // namespace

void LoadPictureFile(const Object& owner, std::string path, std::function<void(std::shared_ptr<Picture>)> done) {
    // Shared by both steps, which outlive this call: the first fills it, the second moves the
    // bitmap out.
    const auto bitmap = std::make_shared<std::optional<Bitmap>>();
    RunInBackground(
        owner,
        [bitmap, path = std::move(path)] {
            *bitmap = Bitmap::Decode(files::Read(path, kLargestPictureFile).value_or(""));
        },
        [bitmap, done = std::move(done)] { done(*bitmap ? std::make_shared<Picture>(std::move(**bitmap)) : nullptr); });
}

}  // namespace plume
