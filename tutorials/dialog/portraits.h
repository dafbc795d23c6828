#pragma once

/// The pictures of those who speak in the tutorials.
namespace plume::portrait {

inline constexpr const char* kChef = "portrait_chef";
inline constexpr const char* kHappyChef = "portrait_chef_happy";
inline constexpr const char* kWorriedChef = "portrait_chef_worried";
inline constexpr const char* kGrandma = "portrait_grandma";
inline constexpr const char* kHappyGrandma = "portrait_grandma_happy";
inline constexpr const char* kBuilder = "portrait_builder";

}  // namespace plume::portrait
