#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/driver.h"
#include "tests/support/temporary_folder.h"

namespace plume {

/// A test that drives an app in a data folder of its own, at 540 × 960 on 10 March 2026 at nine in the morning. It
/// fails when the app logs a defect: an escaped exception, or a missing sprite, clip or text.
class AppTest : public testing::Test, private TemporaryFolder, public Driver {
protected:
    explicit AppTest(Action start);
    ~AppTest() override;

    /// Every line logged so far that contains the text.
    std::vector<std::string> Logged(const std::string& text) const;
    /// For a test that provokes defects: those logged so far, which then no longer fail it.
    std::vector<std::string> TakeDefects();

    /// Checks that every visible label fits its box at a legible size, in every language; under `./dev shots` it also
    /// writes `<name>.png`. Tests that call it belong to a suite whose name has "Shots" in it.
    void Shoot(const std::string& name);

private:
    struct Log;
    std::shared_ptr<Log> log_;
};

/// An app that is running, with one empty scene and nothing of the game.
class EngineTest : public AppTest {
protected:
    EngineTest();
    static Node& Scene() { return scenes::Active(); }
};

}  // namespace plume
