#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/services/links.h"

namespace plume {

/// Opens web, store and mail addresses, and refuses every other kind: links come from servers, and must not be able
/// to start a program or open a file.
class LocalLinks final : public ILinks {
public:
    using Opener = std::function<bool(const std::string& url)>;

    /// Without an opener, as in a run without a window, addresses are only noted.
    explicit LocalLinks(Opener opener = {}) : opener_(std::move(opener)) {}

    bool Open(const std::string& url) override;
    const std::vector<std::string>& Opened() const { return opened_; }

private:
    Opener opener_;
    std::vector<std::string> opened_;
};

}  // namespace plume
