#pragma once

#include <string>
#include <string_view>

/// The ad files' container: a stream in the published format [MS-NRBF] whose one object is a text.
namespace plume::object_stream {

std::string Encode(std::string_view text);
/// Ignores whatever follows the end record. Throws `std::runtime_error` for any other content.
std::string Decode(std::string_view stream);

}  // namespace plume::object_stream
