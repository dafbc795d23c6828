#pragma once

#include <vector>

#include "engine/services/links.h"

namespace plume {

/// Opens web, store and mail addresses, and refuses every other kind: links come from servers, and must not be able
/// to start a program or open a file.
class LocalLinks final : public ILinks {
public:
    /// A driven run, on its virtual clock, only notes the address.
    bool Open(const std::string& url) override;
    const std::vector<std::string>& Opened() const { return opened_; }

private:
    std::vector<std::string> opened_;
};

}  // namespace plume
