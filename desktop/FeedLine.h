/// One line of a feed, which stands in for the game server and the screens.
#pragma once

#include <string>
#include <string_view>

#include "app/value/Value.h"

namespace desktop {

struct FeedLine {
  enum class Kind { Notify, Event, Hook, Wait };

  Kind kind;
  std::string name{};
  app::Value payload{};  ///< A notification's record or an event's arguments, if any.
  double seconds = 0;
};

/// Throws std::invalid_argument, which says what is wrong.
FeedLine parseFeedLine(std::string_view text);

}  // namespace desktop
