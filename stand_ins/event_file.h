#pragma once

#include <string>
#include <string_view>

namespace plume {

/// A file in the data folder with one record to a line. Once full it becomes "<name>.old" and starts afresh, so the
/// two together never hold much more than twice `kMaxBytes`.
class EventFile {
public:
    static constexpr size_t kMaxBytes = size_t{512} << 10U;

    explicit EventFile(std::string_view name);
    void Append(const std::string& line);

private:
    std::string path_;
    size_t size_;
};

}  // namespace plume
