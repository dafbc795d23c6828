#pragma once

#include <exception>
#include <string>

#include "engine/core/component.h"
#include "engine/core/signal.h"

namespace plume::zuno {

/// Reports, each time it starts, the local notification that opened the app.
class NotificationManager : public Component {
public:
    static Signal<const std::string&>& OnLog();
    static Signal<const std::exception&>& OnException();

    static void GetLastNotification();

private:
    void OnStart() override { GetLastNotification(); }
};

}  // namespace plume::zuno
