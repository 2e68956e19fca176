#pragma once

#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "platform/AdMediation.h"

namespace tuckaway {

class AudioDevice;
class IDevice;

/// The desktop's adverts: the game advertises its own town, and earns nothing by it. Game time and sound stand still
/// while one shows. A rewarded advert pays when its countdown ends and can be closed before that; an interstitial
/// cannot. `HouseAdScreen` draws it.
class HouseAds final : public Object, public IAdMediation {
public:
    static constexpr float CountdownSeconds = 3;

    HouseAds(const IDevice& device, AudioDevice& audio) : _device(device), _audio(audio) {}

    std::string Name() const override { return "house"; }
    void Initialize(const Setup&) override { Start(); }
    IFullScreenAds& Interstitial() override { return _interstitial; }
    IFullScreenAds& Rewarded() override { return _rewarded; }
    IBannerAds& Banner() override { return _banner; }

    bool IsShowing() const { return _showing != nullptr; }
    bool IsRewarded() const { return _showing == &_rewarded; }
    float SecondsLeft() const { return _secondsLeft; }
    bool CanClose() const { return IsRewarded() || _secondsLeft <= 0; }
    /// Takes effect on the next frame, and only when `CanClose`.
    void Close() { _closing = CanClose(); }

    Event<> Opened;
    Event<> Closed;

private:
    struct Format final : IFullScreenAds {
        Format(HouseAds& owner, const char* name) : owner(owner), name(name) {}

        void Load(const std::string&) override { owner.Load(this); }
        bool IsReady(const std::string&) const override { return ready; }
        void Show(const std::string&) override { owner.Show(this); }

        HouseAds& owner;
        const char* name;
        bool ready = false;
    };

    /// There is no house banner.
    struct NoBanner final : IBannerAds {
        void Create(const std::string&, BannerPosition, Color) override {}
        void Hide(const std::string&) override {}
    };

    Task<> Start();
    Task<> Load(Format* format);
    Task<> Show(Format* format);
    Task<> RunUntilClosed();

    const IDevice& _device;
    AudioDevice& _audio;
    Format _interstitial{*this, "interstitial"};
    Format _rewarded{*this, "rewarded"};
    NoBanner _banner;
    Format* _showing = nullptr;
    float _secondsLeft = 0;
    bool _closing = false;
};

}  // namespace tuckaway
