#pragma once
// AdManager: the advertising component. The game shows no adverts; the menu's calls are kept
// (and logged at debug level) so the points where adverts would appear stay visible.
#include "core/engine.h"
#include "game/persistent_single.h"

namespace game {

class AdManager : public Behaviour<AdManager> {
public:
    static constexpr const char* kTypeName = "AdManager";

    bool bannerShown = false;
    int interstitialCount = 0;

    static AdManager* s_instance() { return FindObjectOfType<AdManager>(); }

    void Awake() override { KeepSingle(*this); }
    void ShowBanner() {
        bannerShown = true;
        Log::Debug("ad: show banner");
    }
    void HideBanner() {
        bannerShown = false;
        Log::Debug("ad: hide banner");
    }
    void ShowInterstitial() {
        ++interstitialCount;
        Log::Debug("ad: show interstitial");
    }
    void Inspect(Inspector& out) const override {
        out.Field("bannerShown", bannerShown);
        out.Field("interstitialCount", interstitialCount);
    }
};

}  // namespace game
