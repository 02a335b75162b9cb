/// The home-decoration contests. The table is keyed by contest number; the server names the activity.
#pragma once

#include "app/exported_data/HomeCompetitionConfig.h"

namespace app::lookup {

const exported_data::HomeCompetitionConfigRow* homeContestByActivity(int activityId);

}  // namespace app::lookup
