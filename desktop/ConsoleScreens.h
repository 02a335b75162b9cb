/// The desktop's screens: a line on the console for each window and notice.
#pragma once

#include "app/platform/Log.h"
#include "app/platform/Screens.h"
#include "desktop/Console.h"

namespace desktop {

class ConsoleScreens : public app::platform::Screens {
 public:
  ConsoleScreens(Console& console, app::platform::Log& log) : console_(console), log_(log) {}

  void showWindow(const std::string& name, const app::Value& args) override {
    console_.line("window " + name + ' ' + app::describe(args));
  }

  void showSimpleNotice(const std::string& title, const std::string& text) override {
    console_.line("notice " + title + ": " + text);
  }

  void updateHeadById(const std::string& openid, const app::Value& portrait) override {
    log_.print("head of " + openid + ": " + app::describe(portrait));
  }

  /// Holds the one text that the layer asks for. Any other id reads as its number.
  std::string getTranslation(int textId) const override {
    return textId == 531033 ? "新的地图已经解锁啦，快回来继续冒险吧！" : std::to_string(textId);
  }

 private:
  Console& console_;
  app::platform::Log& log_;
};

}  // namespace desktop
