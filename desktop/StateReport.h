/// A few lines on the player's state, read as a screen would read it: through the getters, with names from
/// the design tables.
#pragma once

#include "app/data/DataCenter.h"
#include "desktop/Console.h"
#include "desktop/Services.h"

namespace desktop {

void reportState(const app::data::DataCenter& data, const Reminders& reminders, Console& console);

}  // namespace desktop
