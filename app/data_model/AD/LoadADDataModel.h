/// One request to load and show an advert, with the callbacks through which the advert component reports
/// back. Ids, codes and the callbacks' results pass through unread.
#pragma once

#include <functional>

#include "app/value/Value.h"

namespace app::data_model {

class LoadADDataModel {
 public:
  using OnAd = std::function<Value(const Value& id)>;
  using OnClose = std::function<Value(bool b_has_looked_ad, bool b_has_landing_page_click_ad,
                                      int again_reward_click_ad_times, const Value& id)>;
  using OnError = std::function<Value(const Value& error_code, const Value& data)>;

  /// Stands in for a callback that was left out.
  static constexpr auto emptyFunction = [](const auto&...) { return Value(); };

  /// The two pre-load flags are on for true or 1. The last two flags are kept as they come.
  explicit LoadADDataModel(Value adId = {}, const Value& isPreLoad = {}, const Value& canPreLoad = {},
                           const OnClose& onClose = {}, const OnError& onError = {},
                           const OnAd& onCached = {}, const OnAd& onShow = {},
                           const Value& landingPageOpen = {}, const Value& againRewardOpen = {});

  bool isPreLoad() const { return b_is_pre_load; }
  bool canPreLoad() const { return b_can_pre_load; }
  bool isEmbeddedH5() const { return b_Embedded_H5; }
  void setEmbeddedH5(bool b) { b_Embedded_H5 = b; }
  Value isAdLandingPageOpen() const { return b_landing_page_open; }
  Value isAdAgainRewardOpen() const { return b_again_reward_open; }

  Value onAdCached(const Value& adId) const { return on_ad_cached(adId); }
  Value onAdShow(const Value& adId) const { return on_ad_show(adId); }
  Value onAdClose(bool b_has_looked_ad, bool b_has_landing_page_click_ad, int again_reward_click_ad_times,
                  const Value& adId) const {
    return on_ad_close(b_has_looked_ad, b_has_landing_page_click_ad, again_reward_click_ad_times, adId);
  }
  Value onAdError(const Value& error_code, const Value& data) const { return on_ad_error(error_code, data); }

  Value id;
  bool b_is_pre_load;   ///< It is to be loaded ahead of its showing.
  bool b_can_pre_load;  ///< It may be.
  OnAd on_ad_cached;
  OnAd on_ad_show;
  OnClose on_ad_close;
  OnError on_ad_error;
  bool b_Embedded_H5 = false;  ///< It is shown in an embedded web page.
  Value b_landing_page_open;
  Value b_again_reward_open;  ///< The player may watch again for a further reward.
};

}  // namespace app::data_model
