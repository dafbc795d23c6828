#include "game_services/core/domain_helper.h"

#include <stdexcept>

#include "engine/core/settings.h"
#include "engine/core/shared.h"
#include "game_services/core/zuno_core_base.h"

namespace plume::zuno {
namespace {

struct Domains {
    DomainHelper::Bases production{
        .domainZuno = settings::Text("addresses.zunoProd"),
        .domainSSO = settings::Text("addresses.zunoSSO"),
        .domainGame = settings::Text("addresses.zunoGame"),
        .domainAds = settings::Text("addresses.zunoAds"),
        .domainAnalytic = settings::Text("addresses.zunoAnalytic"),
        .domainSessionTime = settings::Text("addresses.zunoSessionTime"),
    };
    std::string development = settings::Text("addresses.zunoDev");
    std::string config = settings::Text("addresses.zunoConfig");
    DomainHelper::Bases active = production;
};

bool UsesMessagePack() {
    const ZunoCoreBase* core = ZunoCoreBase::GetInstance();
    return core != nullptr && core->GetRequestContentType() == RequestContentType::MessagePack;
}

}  // namespace

Constants& Constants::Current() {
    return Shared<Constants>();
}

const DomainHelper::Bases& DomainHelper::Active() {
    return Shared<Domains>().active;
}

bool DomainHelper::HasAnyAddress() {
    const auto& [zuno, sso, game, ads, analytic, sessionTime] = Active();
    return !(Shared<Domains>().config.empty() && zuno.empty() && sso.empty() && game.empty() && ads.empty() &&
             analytic.empty() && sessionTime.empty());
}

void DomainHelper::SetDomain(Environment environment) {
    Domains& domains = Shared<Domains>();
    const std::string& dev = domains.development;
    if (environment == Environment::Production) domains.active = domains.production;
    if (environment == Environment::Development) domains.active = {dev, dev, dev, dev, dev, dev};
}

void DomainHelper::SetDomain(const std::map<std::string, std::string>& domains) {
    const auto take = [&domains](const std::string& key, std::string& stored) {
        const auto found = domains.find(key);
        if (found == domains.end()) throw std::runtime_error("The configuration has no domain \"" + key + "\"");
        stored = found->second;
    };
    Domains& stored = Shared<Domains>();
    take("game", stored.production.domainGame);
    take("zunoProd", stored.production.domainZuno);
    take("zunoDev", stored.development);
    take("sso", stored.production.domainSSO);
    take("ads", stored.production.domainAds);
    take("zunoAnalytic", stored.production.domainAnalytic);
    take("zunoSessionTime", stored.production.domainSessionTime);
}

std::string DomainHelper::FormatUrl(std::string_view domain, std::string_view api) {
    return std::string(domain).append(api);
}

std::string DomainHelper::GetLoginUrl() {
    return FormatUrl(Active().domainSSO, UsesMessagePack() ? "/api/auth/sdk/login" : "/api/auth/login");
}

std::string DomainHelper::GetLogEventUrl() {
    return FormatUrl(Active().domainAnalytic,
                     UsesMessagePack() ? "/api/analytic/log/event/batch" : "/api/analytic/log/eventbatch");
}

std::string DomainHelper::GetConfigUrl() {
    return FormatUrl(Shared<Domains>().config, "/api/config");
}

}  // namespace plume::zuno
