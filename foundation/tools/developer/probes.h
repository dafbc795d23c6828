#pragma once

#include "engine/core/single_instance.h"

namespace plume {

class Label;

/// Shows the smoothed frame time and the version in the screen's top left corner.
class FPSDisplay : public SingleInstance<FPSDisplay> {
public:
    /// Over everything, until its node is destroyed.
    static FPSDisplay& Show();

    std::string Version;
    /// In seconds.
    float deltaTime = 0;
    Ref<Label> frameLabel;
    Ref<Label> versionLabel;

private:
    void OnStart() override;
    void OnUpdate() override;
};

/// Shows that the data folder can be written, and that it keeps what was written.
class TestFile : public Component {
public:
    static constexpr std::string_view kFileName = "TestText.dat";

private:
    void OnStart() override;
};

}  // namespace plume
