/*
 * Drives the application from a feed of lines, at most one in each frame. The constructor installs
 * the platform before run() touches the application's singleton. completeSetUp(), handed to the
 * launcher as a callback, adds the services before it initialises the data center. Each turn of
 * the loop plays a line and then lets frame() move transfers, scheduler and coroutines along.
 */
#include "desktop/Client.h"

#include <stdexcept>
#include <utility>

#include "app/MyApp.h"
#include "app/coroutine/CoroutineManager.h"
#include "app/data/DataCenter.h"
#include "desktop/ShortName.h"
#include "desktop/StateReport.h"

namespace desktop {
namespace {

constexpr std::chrono::milliseconds kIdleFrame(16);

/// The build puts the resources beside the program.
std::filesystem::path resourceFolder() {
  // The link names the program itself, so the working folder does not matter.
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "resources";
}

}  // namespace

Client::Client(Options options) : options_(std::move(options)), files_("Documents", resourceFolder()) {
  app::platform::install(platform_);
}

bool Client::run() {
  std::optional<LineReader> feed;
  if (options_.feed) feed.emplace(*options_.feed);
  app::MyApp::getInstance().startUp();
  if (!feed) return true;

  while (true) {
    const bool played = playNextLine(*feed);
    frame();
    // Checked after the frame, so a request sent by a callback in that frame still keeps the loop
    // going. Coroutines that are still waiting do not.
    if (feed->hasEnded() && !isWaiting() && web_.isIdle() && scheduler_.isIdle()) break;
    // Sleeps only when no line was played, so a feed without waits runs at full speed.
    if (!played) web_.waitForTraffic(kIdleFrame);
  }
  reportState(app::data::DataCenter::getInstance(), reminders_, console_);
  return !hasBadLine_ && !web_.hasFailed();
}

void Client::completeSetUp() {
  services_.add(server_);
  services_.add(reminders_);
  services_.add(unlockMapAnimation_);
  services_.add(catalogue_);
  app::data::DataCenter::getInstance().init();
}

bool Client::playNextLine(LineReader& feed) {
  // The line stays unread in the feed until the wait is over.
  if (isWaiting()) return false;
  try {
    const auto text = feed.next();
    if (!text) return false;
    // A blank line counts as played, so the loop goes on without a sleep.
    if (text->find_first_not_of(" \t\r") != std::string::npos) play(parseFeedLine(*text));
  } catch (const std::invalid_argument& fault) {
    // Faults of parsing and of playing both end here. The line is used up and the feed continues,
    // but run() will return false.
    errors_.line(feed.place() + ": " + fault.what());
    hasBadLine_ = true;
  }
  return true;
}

void Client::play(const FeedLine& line) {
  switch (line.kind) {
    case FeedLine::Kind::Notify:
      if (!server_.notify(line.name, line.payload)) {
        throw std::invalid_argument("unknown notification " + shortName(line.name));
      }
      break;
    case FeedLine::Kind::Event:
      if (!events_.deliver(line.name, line.payload)) {
        throw std::invalid_argument("nothing listens for event \"" + shortName(line.name) + '"');
      }
      break;
    case FeedLine::Kind::Hook:
      callHook(line.name);
      break;
    case FeedLine::Kind::Wait:
      // A clock set by hand jumps ahead at once and waitUntil_ stays 0, so nothing is held back.
      // With the real clock the frames go on until the moment is reached.
      if (clock_.isSetByHand()) {
        clock_.advance(line.seconds);
      } else {
        waitUntil_ = clock_.time_now() + line.seconds;
      }
      break;
  }
}

void Client::callHook(const std::string& name) {
  if (name == "testReqCreateBug") {
    if (!tracker_.missing.empty()) {
      throw std::invalid_argument("not set in the environment:" + tracker_.missing);
    }
    hooks_.testReqCreateBug();
  } else if (name == "testFragmentStore") {
    hooks_.testFragmentStore();
  } else if (name == "run") {
    hooks_.run();
  } else if (name == "run1") {
    hooks_.run1();
  } else {
    throw std::invalid_argument("unknown hook " + shortName(name));
  }
}

void Client::frame() {
  const double now = clock_.time_now();
  web_.update();
  scheduler_.tick();
  // exchange() stores the new time and yields the old one: frames at 10.0 and 10.016 give a step
  // of 0.016. After a wait of 5 on a clock set by hand, the step is 5.
  app::coroutine::CoroutineManager::getInstance().doUpdate(now - std::exchange(lastFrame_, now));
}

}  // namespace desktop
