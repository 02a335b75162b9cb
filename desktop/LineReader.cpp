/*
 * Collects input in buffer_ and cuts lines from it. next() searches what is there and calls
 * readMore() until a line break turns up, no more bytes are ready or the input ends; a partial
 * line waits in the buffer for the next call.
 */
#include "desktop/LineReader.h"

#include <algorithm>
#include <cerrno>
#include <stdexcept>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace desktop {

// Standard input is duplicated, so the destructor's close leaves the original descriptor open.
LineReader::LineReader(std::string path)
    : path_(std::move(path)), descriptor_(path_ == "-" ? dup(STDIN_FILENO) : open(path_.c_str(), O_RDONLY)) {
  if (descriptor_ < 0) throw std::system_error(errno, std::generic_category(), path_);
}

LineReader::~LineReader() { close(descriptor_); }

std::optional<std::string> LineReader::next() {
  std::size_t end = buffer_.find('\n');
  while (end == std::string::npos) {
    // Of a line that is too long, nothing more is kept.
    if (skipping_ || buffer_.size() > kMaxLine) {
      skipping_ = true;
      buffer_.clear();
    }
    // Only newly read bytes are searched, as the earlier ones held no line break.
    const std::size_t searched = buffer_.size();
    if (!readMore()) break;
    end = buffer_.find('\n', searched);
  }
  // The last line needs no line break.
  if (end == std::string::npos && (!closed_ || (buffer_.empty() && !skipping_))) return std::nullopt;
  const std::size_t length = std::min(end, buffer_.size());
  const bool isTooLong = std::exchange(skipping_, false) || length > kMaxLine;
  std::string line = isTooLong ? std::string() : buffer_.substr(0, length);
  // The extra 1 removes the line break. The line is taken out and counted before the throw, so
  // place() names it and the next call goes on after it.
  buffer_.erase(0, length + 1);
  ++line_;
  if (isTooLong) throw std::invalid_argument("longer than " + std::to_string(kMaxLine) + " bytes");
  return line;
}

bool LineReader::readMore() {
  pollfd input{descriptor_, POLLIN, 0};
  // A timeout of 0 makes poll return at once.
  if (closed_ || poll(&input, 1, 0) <= 0) return false;
  char bytes[4096];
  const ssize_t count = read(descriptor_, bytes, sizeof bytes);
  if (count < 0) throw std::system_error(errno, std::generic_category(), path_);
  buffer_.append(bytes, count);
  closed_ = count == 0;
  return !closed_;
}

}  // namespace desktop
