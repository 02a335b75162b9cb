/// Everything that the running game needs of the client around this layer. All of it is used on one thread,
/// and must outlive whatever it is handed to.
#pragma once

#include "app/platform/Clock.h"
#include "app/platform/Events.h"
#include "app/platform/Files.h"
#include "app/platform/Launcher.h"
#include "app/platform/Log.h"
#include "app/platform/Protocol.h"
#include "app/platform/Screens.h"
#include "app/platform/Services.h"
#include "app/platform/System.h"

namespace app::platform {

struct Platform {
  Clock& clock;
  Files& files;
  Log& log;
  ProtoBridge& protocol;
  EventManager& events;
  Scheduler& scheduler;
  ServiceManager& services;
  SystemBridge& system;
  PlatformUtil& player;
  Screens& screens;
  MailUtil& mailUtil;
  Launcher& launcher;
};

/// Names the platform on which every getInstance() builds its object. Call it once, before any of them.
void install(const Platform& platform);

/// Throws std::logic_error before install().
const Platform& installed();

}  // namespace app::platform
