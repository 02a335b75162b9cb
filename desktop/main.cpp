/// match3_client: the logic layer on a PC, with a feed in place of the game server and the screens.
#include <iostream>

#include <CLI/CLI.hpp>

#include "desktop/Client.h"

namespace {

// The last second of the year 9999 in UTC, so a date made from --now still has a four-digit year.
constexpr std::int64_t kEndOfYear9999 = 253402300799;

constexpr const char* kHelp = R"(A feed is JSON Lines, with one of these on a line:
  {"notify": "CS_MAIL_LIST_NTF", "record": {"mailType": {"const": "CS_MAIL_TYPE_SYSTEM"}}}
  {"event": "rpc_service", "args": {"cmd": "on_logout"}}
  {"hook": "testReqCreateBug"}     or testFragmentStore, run, run1
  {"wait": 1.5}
{"const": NAME} stands for the number of a protocol constant. The player's open id is "desktop-player".

Standard output gets a line for each stage, event, reminder, notice, window and web request, and
after a feed the player's state. The status is 1 when a line could not be used or a request failed.
The log and the save files are in ./Documents/. With StartGameSetting.txt there, the client starts
in the editor mode.

testReqCreateBug needs BUG_TRACKER_URL, BUG_TRACKER_USER, BUG_TRACKER_PASSWORD,
BUG_TRACKER_WORKSPACE and BUG_TRACKER_REPORTER in the environment.)";

}  // namespace

int main(int argc, char** argv) {
  // The parser is given these members by reference and fills them while it parses. An option that
  // is not on the command line leaves its member as desktop::Options set it.
  desktop::Options options;
  CLI::App commandLine("Runs the match-3 game's client logic on a PC. Without a feed it only starts.");
  commandLine.add_option("--feed", options.feed, "Play this feed; - is standard input")
      ->option_text("FILE|-");
  commandLine
      .add_option("--now", options.now, "Set the clocks, which then move only by wait, without sleeping")
      ->check(CLI::Range(std::int64_t{0}, kEndOfYear9999))
      ->option_text("EPOCH");
  commandLine.add_flag("--debug", options.debug, "Act as a debug build: show the server's debug notices");
  commandLine.add_flag("--verbose", options.verbose, "Copy the log to standard error");
  commandLine.footer(kHelp);
  // On a bad argument, or on --help, this macro prints the text and returns from main with the
  // library's own exit code, so no client is made.
  CLI11_PARSE(commandLine, argc, argv);

  try {
    // run() answers true for success, which has to be turned round into the exit status 0.
    return desktop::Client(options).run() ? 0 : 1;
  } catch (const std::exception& error) {
    // An error thrown while the client is made ends here too, with the same status as a feed that
    // had an unusable line.
    std::cerr << error.what() << '\n';
    return 1;
  }
}
