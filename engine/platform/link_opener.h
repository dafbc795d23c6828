#pragma once

#include <string>

namespace plume {

/// Has the system open an address. It is passed as one argument, never through a shell, and nothing waits for it.
bool OpenWithSystem(const std::string& url);

}  // namespace plume
