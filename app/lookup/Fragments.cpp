/*
 * Holds a hand-written map from fragment to target, built on the first query and only read
 * afterwards. Single fragments are listed outright; runs of consecutive ids are expanded by a loop
 * into the same map.
 */
#include "app/lookup/Fragments.h"

#include <map>

namespace app::lookup {
namespace {

constexpr GoodsAddress resource(int attribute) { return {GOODS_TYPE_ATTRIBUTE, attribute, 0}; }
constexpr GoodsAddress tool(int toolId) { return {GOODS_TYPE_ATTRIBUTE, GOODS_ATTR_STAGE_ITEM, toolId}; }
constexpr GoodsAddress prize(int prizeId) { return {GOODS_TYPE_PHYSICAL_PRIZE, prizeId, 0}; }

// A new fragment is added here as well as to the sheets.
std::map<int, FragmentExchange> listExchanges() {
  // The third value, where given, is the amount: five of fragment 2349 make 1288 gold.
  std::map<int, FragmentExchange> exchanges = {
      {2145, {std::nullopt, {GOODS_TYPE_PET, 244, 0}}}, {2347, {5, resource(GOODS_ATTR_HEART)}},
      {2348, {5, resource(GOODS_ATTR_DIAMOND)}},        {2349, {5, resource(GOODS_ATTR_GOLD), 1288}},
      {2361, {50, {GOODS_TYPE_CODE_COUPON, 122, 0}}},
  };

  // Fragments with consecutive ids stand for consecutive targets.
  const struct {
    int firstFragment;
    int lastFragment;
    std::optional<int> fragmentsNeeded;
    GoodsAddress (*addressOfTarget)(int);
    // The first two runs adjoin in fragment ids but stay apart, since their targets jump from tool
    // 9 to tool 11.
    int firstTarget;
  } runs[] = {
      {2332, 2340, 10, tool, 1},    {2341, 2343, 10, tool, 11},   {2344, 2346, 10, tool, 18},
      {2352, 2360, 50, prize, 233}, {2465, 2473, 50, prize, 244}, {2522, 2527, std::nullopt, prize, 253},
  };
  for (const auto& run : runs) {
    for (int fragment = run.firstFragment; fragment <= run.lastFragment; ++fragment) {
      // Fragment 2342 is one past 2341, so its target is tool 11 + 1 = 12.
      const int target = run.firstTarget + (fragment - run.firstFragment);
      // The amount keeps its default of 1. An id already in the map would be overwritten.
      exchanges[fragment] = {run.fragmentsNeeded, run.addressOfTarget(target)};
    }
  }
  return exchanges;
}

}  // namespace

std::optional<FragmentExchange> exchangeOfFragment(int bagItemId) {
  static const auto exchanges = listExchanges();
  const auto found = exchanges.find(bagItemId);
  if (found == exchanges.end()) return std::nullopt;
  return found->second;
}

}  // namespace app::lookup
