#include "app/data_model/AD/LoadADDataModel.h"

#include <utility>

namespace app::data_model {
namespace {

bool isOn(const Value& flag) { return flag == 1 || flag == Value(true); }

Value orFalse(const Value& flag) { return flag.isNothing() ? Value(false) : flag; }

template <class Callback>
Callback orEmpty(const Callback& callback) {
  return callback ? callback : Callback(LoadADDataModel::emptyFunction);
}

}  // namespace

LoadADDataModel::LoadADDataModel(Value adId, const Value& isPreLoad, const Value& canPreLoad,
                                 const OnClose& onClose, const OnError& onError, const OnAd& onCached,
                                 const OnAd& onShow, const Value& landingPageOpen,
                                 const Value& againRewardOpen)
    : id(std::move(adId)),
      b_is_pre_load(isOn(isPreLoad)),
      b_can_pre_load(isOn(canPreLoad)),
      on_ad_cached(orEmpty(onCached)),
      on_ad_show(orEmpty(onShow)),
      on_ad_close(orEmpty(onClose)),
      on_ad_error(orEmpty(onError)),
      b_landing_page_open(orFalse(landingPageOpen)),
      b_again_reward_open(orFalse(againRewardOpen)) {}

}  // namespace app::data_model
