#pragma once

#include <string>

// Advertisements for a doughnut, as the content of their files.
namespace plume {

/// A PNG.
std::string SamplePicture(int width, int height);
/// A plain grey JPEG.
std::string SampleJpeg(int width, int height);
/// An MP4 of 24 frames a second in which it turns and hops to a hum. Both sides must be even.
std::string SampleVideo(int width, int height, int seconds);

}  // namespace plume
