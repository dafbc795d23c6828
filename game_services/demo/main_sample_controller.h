#pragma once

#include "engine/controls/button.h"
#include "engine/text/label.h"

namespace plume::zuno::demo {

/// The elements of the main screen.
struct MainGameUI {
    Ref<Label> status;
    Ref<Label> update;
    Ref<Label> deviceId;
    Ref<Label> os;
    Ref<Label> version;
    Ref<Label> packageName;
    Ref<Label> sdkVersion;
    Ref<Label> properties;
    Ref<Label> logLine;
    Ref<Button> inHouseAds;
    Ref<Button> leaderboard;
    Ref<Button> notification;
};

/// Starts the library in the order that an app should: configuration, update check, outside services, login.
class MainSampleController : public Component {
public:
    MainGameUI ui;

private:
    void OnCreate() override;
    void OnStart() override;

    void SetZunoEventHandler();
    void GetZunoConfig();
    void ShowLoginInfo() const;
    void CheckUpdate();
    static void InitZuno();
    void OnLoggedIn();
};

/// Writes what is known about the device to the log.
class Test : public Component {
private:
    void OnStart() override;
};

}  // namespace plume::zuno::demo
