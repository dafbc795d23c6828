#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/input/input.h"

// The samples on the main screen's other tabs. They write what happens to the log.
namespace plume::zuno::demo {

/// A sample that is driven from the keyboard for as long as it is on show.
class KeyboardSample : public Component {
protected:
    virtual void OnKey(Key /*key*/) {}
    /// In lower case.
    virtual void OnLetter(const std::string& letter) = 0;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Tries the ranking events and a stopwatch by key, and every service at once.
class ZunoSample : public KeyboardSample {
public:
    void Sample();
    void SetPropertyLater();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnKey(Key key) override;
    void OnLetter(const std::string& letter) override;

    void QueryEvents();
    template <class Kind>
    void ClaimFinishedEvents();
    void SampleProperties();
    void SampleMail();
    void SampleLeaderboards();

    int score_ = 700;
};

/// Times a task: S starts it, C marks it as ready and E finishes it.
class ZunoDurationSample : public KeyboardSample {
private:
    void OnCreate() override;
    void OnLetter(const std::string& letter) override;
    void OnApplicationPause(bool paused) override;
};

/// Starts from empty preferences, and logs level records by hand until a batch leaves.
class TestEventBatch : public Component {
public:
    void Login();
    static void SendEvent();

private:
    void OnStart() override;
};

}  // namespace plume::zuno::demo
