/*
 * Finds a contest through an index on `activityId`; if rows shared an activity, the first in table
 * order would be answered.
 */
#include "app/lookup/HomeContest.h"

#include "app/lookup/Index.h"

namespace app::lookup {

using exported_data::HomeCompetitionConfig;
using exported_data::HomeCompetitionConfigRow;

const HomeCompetitionConfigRow* homeContestByActivity(int activityId) {
  static const Index byActivity(HomeCompetitionConfig, &HomeCompetitionConfigRow::activityId);
  return byActivity.find(activityId);
}

}  // namespace app::lookup
