#pragma once

#include <map>
#include <string>
#include <string_view>

namespace plume::zuno {

enum class Environment { Production = 0, Development = 1 };
enum class RequestContentType { Json = 0, MessagePack = 1 };

/// The tunables that a login reply may change.
struct Constants {
    static Constants& Current();

    int LogBatchSize = 10;
    /// In seconds.
    int DelayTimeSendScore = 20;
    /// In seconds; 0 switches the play-time report off.
    int DelaySendTimePlay = 0;
};

/// The base address of each service. They start as the settings "addresses.zuno…" and the configuration may replace
/// them; the environment picks the active ones.
class DomainHelper {
public:
    struct Bases {
        std::string domainZuno;
        std::string domainSSO;
        std::string domainGame;
        std::string domainAds;
        std::string domainAnalytic;
        std::string domainSessionTime;
    };

    static const Bases& Active();
    /// Whether there is any server to talk to.
    static bool HasAnyAddress();

    static void SetDomain(Environment environment);
    /// Replaces the stored addresses, which become active at the next `SetDomain(environment)`. Throws at the first
    /// missing key, leaving those before it applied.
    static void SetDomain(const std::map<std::string, std::string>& domains);

    static std::string FormatUrl(std::string_view domain, std::string_view api);
    static std::string GetLoginUrl();
    static std::string GetLogEventUrl();
    static std::string GetConfigUrl();
};

}  // namespace plume::zuno
