/*
 * Holds the work of two small developer probes: a frame time readout that is refreshed each
 * update, and a one-shot write to the data folder.
 */
#include "foundation/tools/developer/probes.h"

#include "engine/core/clock.h"
#include "engine/platform/files.h"
#include "engine/text/label.h"

namespace plume {

void FPSDisplay::OnStart() {
    versionLabel->SetText("Version: " + Version);
}

void FPSDisplay::OnUpdate() {
    constexpr float kSmoothing = 0.1f;
    // Moves a tenth of the way to the newest frame time: from 0.020, a frame of 0.030 gives 0.021,
    // shown as "21.0 ms (48 fps)". The check below keeps the division from meeting a zero.
    deltaTime = Lerp(deltaTime, Time().RealDelta(), kSmoothing);
    if (deltaTime > 0) frameLabel->SetText(fmt::format("{:.1f} ms ({:.0f} fps)", deltaTime * 1000, 1 / deltaTime));
}

void TestFile::OnStart() {
    const std::string path = files::InData(kFileName);
    files::Write(path, files::Exists(path) ? "This is second time" : "Hello and Welcome");
}

}  // namespace plume
