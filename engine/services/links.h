#pragma once

#include <string>

namespace plume {

/// Hands an address to the browser, the store or the mail app.
class ILinks {
public:
    virtual ~ILinks() = default;

    /// False, and a line in the log, when the address is refused or nothing can open it.
    virtual bool Open(const std::string& url) = 0;
};

}  // namespace plume
