/// What this layer asks of the game's screens.
#pragma once

#include <string>

#include "app/value/Value.h"

namespace app::platform {

class Screens {
 public:
  virtual ~Screens() = default;

  /// UIMgr: opens a window by its dotted name.
  virtual void showWindow(const std::string& name, const Value& args) = 0;
  /// MessageBoxUtils, also known as MsgBoxUtil.
  virtual void showSimpleNotice(const std::string& title, const std::string& text) = 0;
  /// UserHeadUtilNew: shows that player's head picture from a new address, which may be nothing.
  virtual void updateHeadById(const std::string& openid, const Value& portrait) = 0;
  /// TextConfigUtil: the display text of a text id.
  virtual std::string getTranslation(int textId) const = 0;
};

/// The mail screens' judgement of a stored mail.
class MailUtil {
 public:
  virtual ~MailUtil() = default;

  virtual bool IsUnknownMailType(const Value& mail) const = 0;
  /// Whether its attachments can be collected now.
  virtual bool IsAccessoryRetrievable(const Value& mail) const = 0;
};

}  // namespace app::platform
