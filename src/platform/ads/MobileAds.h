#pragma once
// Stand-in for the mobile ads SDK: a banner view, interstitials and the one shared rewarded
// video. Loads and shows follow the stand-in's script (AdsStandIn.h); every event is queued on
// AdEvents and reaches its handler only when the main thread drains the queue, never from inside
// a call of the SDK. Events of a destroyed ad, or of a load replaced by a newer one, are dropped.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/ads/AdsStandIn.h"

namespace platform::ads {

struct AdRequest {};  // the empty request

struct AdError {
    int code = 0;
    std::string message;
};

struct Reward {
    std::string type;
    double amount = 0.0;
};

enum class AdSize { Banner };  // the standard banner size
enum class AdPosition { Top, Bottom };
enum class AdEvent { Loaded, FailedToLoad, Opening, Started, Rewarded, Closed, LeavingApplication };

const char* toString(AdEvent e);
// "loaded", "failedToLoad", "opening", "started", "rewarded", "closed", "leavingApplication".
std::optional<AdEvent> adEventFromName(const std::string& name);

class MobileAds {
public:
    // The completion handler runs from the queue, like every SDK event.
    static void initialize(std::function<void()> onComplete);
    static bool isInitialized();
    static void reset();
};

struct AdUnitState;

class AdUnit {
public:
    virtual ~AdUnit();
    AdUnit(const AdUnit&) = delete;
    AdUnit& operator=(const AdUnit&) = delete;

    AdKind kind() const;
    const std::string& unitId() const;
    bool isLoaded() const;
    bool isDestroyed() const;
    // Loads started on this ad so far.
    int loadCount() const;
    int showCount() const;

    // Raises an event as the SDK would (the player tapping, a duplicate "closed"...). Thread-safe.
    void raise(AdEvent event, AdError error = {3, "No fill"});

protected:
    AdUnit(AdKind kind, std::string unitId);
    void startLoad();
    bool startShow();
    void markDestroyed();
    virtual void deliver(AdEvent event, const AdError& error, const Reward& reward) = 0;

    std::shared_ptr<AdUnitState> state_;

private:
    friend struct AdUnitAccess;
};

// The events a banner and an interstitial raise.
class AdViewEvents : public AdUnit {
public:
    std::function<void()> onLoaded;
    std::function<void(const AdError&)> onFailedToLoad;
    std::function<void()> onOpening;
    std::function<void()> onClosed;
    std::function<void()> onLeavingApplication;

protected:
    using AdUnit::AdUnit;

private:
    void deliver(AdEvent event, const AdError& error, const Reward& reward) override;
};

class BannerView final : public AdViewEvents {
public:
    BannerView(std::string unitId, AdSize size, AdPosition position);
    ~BannerView() override;

    void load(const AdRequest& request);
    void show();
    void hide();
    void destroy();
    // Shown on screen: after a load it shows itself until hidden.
    bool isVisible() const;
    AdPosition position() const { return position_; }
    AdSize size() const { return size_; }

private:
    AdSize size_;
    AdPosition position_;
};

class InterstitialAd final : public AdViewEvents {
public:
    explicit InterstitialAd(std::string unitId);
    ~InterstitialAd() override;

    void load(const AdRequest& request);
    // Shows a loaded ad once; does nothing when none is loaded.
    void show();
    void destroy();
};

class RewardedVideoAd final : public AdUnit {
public:
    // The SDK's one shared object.
    static RewardedVideoAd& instance();

    void load(const AdRequest& request, const std::string& unitId);
    void show();

    std::function<void()> onLoaded;
    std::function<void(const AdError&)> onFailedToLoad;
    std::function<void()> onOpening;
    std::function<void()> onStarted;
    std::function<void(const Reward&)> onRewarded;
    std::function<void()> onClosed;
    std::function<void()> onLeavingApplication;

    static void reset();

private:
    RewardedVideoAd();
    void deliver(AdEvent event, const AdError& error, const Reward& reward) override;
};

}  // namespace platform::ads
