/*
 * Makes a uniquely named folder under the system's temporary path and removes it again; `mkdtemp`
 * replaces the six X's in `path_` itself.
 */
#include "tests/support/temporary_folder.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "engine/platform/files.h"

namespace plume {

TemporaryFolder::TemporaryFolder() : path_(std::filesystem::temp_directory_path() / "plume-vaskel-XXXXXX") {
    if (mkdtemp(path_.data()) == nullptr) throw std::runtime_error("cannot make a temporary folder");
}

TemporaryFolder::~TemporaryFolder() {
    files::Remove(path_);
}

}  // namespace plume
