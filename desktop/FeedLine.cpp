/*
 * Turns one line of JSON into a FeedLine, or throws with a message on what is wrong. The command
 * field present in the line selects the kind, and the helpers then check the remaining fields.
 * Constants are resolved during parsing, so a payload may use them at any depth.
 */
#include "desktop/FeedLine.h"

#include <stdexcept>

#include "desktop/Json.h"
#include "desktop/ShortName.h"

namespace desktop {
namespace {

using app::Value;

// Works on a copy of the fields, so the line stays whole for its caller. An empty payload equals
// no field name, and then only the command itself is allowed.
void allowOnly(const Value& line, const std::string& command, const std::optional<std::string>& payload) {
  auto fields = line.fields();
  std::erase_if(fields, [&](const auto& field) { return field.first == command || field.first == payload; });
  if (!fields.empty()) {
    throw std::invalid_argument('"' + shortName(fields.begin()->first) + "\" does not go with \"" + command +
                                '"');
  }
}

FeedLine named(FeedLine::Kind kind, const Value& line, const std::string& command,
               const std::optional<std::string>& payloadField) {
  allowOnly(line, command, payloadField);
  const auto name = line[command].text();
  if (!name) throw std::invalid_argument('"' + command + "\" takes a name");
  // A missing or null payload stays Nothing and is accepted.
  const Value payload = payloadField ? line[*payloadField] : Value();
  if (!payload.isNothing() && !payload.isRecord()) {
    throw std::invalid_argument('"' + *payloadField + "\" must be an object");
  }
  return {kind, *name, payload};
}

FeedLine wait(const Value& line) {
  allowOnly(line, "wait", std::nullopt);
  // Text is turned to -1 first, so "wait": "5" fails the range check below just as a missing
  // number does.
  const double seconds = line["wait"].text() ? -1 : line["wait"].number().value_or(-1);
  if (seconds < 0 || seconds > 1e9) throw std::invalid_argument(R"("wait" takes seconds, from 0 to 1e9)");
  return {.kind = FeedLine::Kind::Wait, .seconds = seconds};
}

}  // namespace

FeedLine parseFeedLine(std::string_view text) {
  const Value line = parseJson(text, Constants::Resolve);
  if (!line["notify"].isNothing()) return named(FeedLine::Kind::Notify, line, "notify", "record");
  if (!line["event"].isNothing()) return named(FeedLine::Kind::Event, line, "event", "args");
  if (!line["hook"].isNothing()) return named(FeedLine::Kind::Hook, line, "hook", std::nullopt);
  if (!line["wait"].isNothing()) return wait(line);
  throw std::invalid_argument(R"(expected an object with "notify", "event", "hook" or "wait")");
}

}  // namespace desktop
