#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The values of `resources/settings.json`. A nested key is written with dots: "addresses.remoteConfig". A key that
/// is missing or of another type reads as empty, zero or false.
namespace plume::settings {

/// Reads the shipped settings and lays a JSON merge patch over them. Throws when either is no JSON object.
void Load(std::string_view patch);

std::string Text(std::string_view key);
double Number(std::string_view key);
bool Flag(std::string_view key);
std::vector<std::string> Texts(std::string_view key);

}  // namespace plume::settings
