/// Reads lines from a file or standard input without blocking, so that frames go on while a pipe is silent.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace desktop {

/// Throws std::system_error when the input cannot be opened or read.
class LineReader {
 public:
  /// A line is the JSON of one notification, which this leaves ample room for.
  static constexpr std::size_t kMaxLine = std::size_t{64} << 20;

  /// "-" is standard input.
  explicit LineReader(std::string path);
  LineReader(const LineReader&) = delete;
  LineReader& operator=(const LineReader&) = delete;
  ~LineReader();

  /// Nothing when no whole line has arrived yet, or none is left. A line longer than kMaxLine is read to its
  /// end without being kept, and then reported as std::invalid_argument.
  std::optional<std::string> next();
  bool hasEnded() const { return closed_ && buffer_.empty(); }
  /// "FILE:LINE" of the last line given out.
  std::string place() const { return path_ + ':' + std::to_string(line_); }

 private:
  bool readMore();

  std::string path_;
  int descriptor_;
  std::string buffer_;
  bool closed_ = false;
  bool skipping_ = false;  ///< In a line that is too long.
  long line_ = 0;
};

}  // namespace desktop
