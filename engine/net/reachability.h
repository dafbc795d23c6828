#pragma once

namespace plume {

/// What the device says of its connection, as `Shared<Reachability>()`. Whoever runs the app keeps it current. A
/// desktop says nothing, and finds out by trying.
struct Reachability {
    bool isReachable = true;
};

}  // namespace plume
