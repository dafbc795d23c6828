#pragma once

#include <functional>
#include <string>

namespace plume {

struct ImpressionData;

/// Where the texts that the game services slice ad revenue by come from. Any of them may be left out.
struct ImpressionSuppliers {
    using Supplier = std::function<std::string()>;

    Supplier targetLevel;
    Supplier group;
    Supplier subGroup;
    Supplier userType;
};

/// Reports what an ad earned to the three services below; an impression without revenue goes to none.
struct IronsourceImpressionTracking {
    static void LogImpression(const ImpressionData& impression, const ImpressionSuppliers& suppliers);
};

struct FirebaseImpressionTracking {
    static void LogImpression(const ImpressionData& impression);
};

struct AdjustImpressionTracking {
    static void LogImpression(const ImpressionData& impression);
};

struct ZunoImpressionTracking {
    /// Needs the target level.
    static void LogImpression(const ImpressionData& impression, const ImpressionSuppliers& suppliers);
};

}  // namespace plume
