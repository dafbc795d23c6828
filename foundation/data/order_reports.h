#pragma once

#include <string>

namespace plume {

/// Tells the back end that the order can be served. Whichever screen finds that out first reports it, and only once.
void ReportServableOnce(const std::string& taskId);

/// How many of the current orders can be served now; each is reported the first time it can.
int CountServableOrders();

}  // namespace plume
