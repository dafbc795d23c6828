#pragma once

#include "engine/graphics/image.h"
#include "game_services/ads/zuno_ads_store.h"

namespace plume::zuno {

/// A small in-house ad that a scene places where it likes. It stays hidden unless a creative is there after `delay`.
class ZunoAdsIcon : public Component {
public:
    Ref<Image> adsImage;
    Ref<Node> iconBackground;
    /// In seconds of real time.
    int delay = 10;

    void OnClickAds();

private:
    void OnStart() override;
    void ShowIcon();

    std::optional<ZunoAdsData> adsData_;
};

ZunoAdsIcon& AddAdsIcon(Node& parent);

}  // namespace plume::zuno
