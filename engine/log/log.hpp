#pragma once
// The engine's log. The text of each line is printed exactly as written (no timestamps or decorations); the level is
// metadata for filtering. Lines go to the console (info to stdout, warnings and errors to stderr), to the log file the
// app opens ($XDG_STATE_HOME/inktide/inktide.log), and to any added sink. Every call prints its text and one newline.
// Safe to call from any thread.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ink {

// None is only a filter setting (nothing passes it), not a level to write at.
enum class LogLevel { Info = 0, Warning = 1, Error = 2, None = 3 };

struct LogEntry {
  LogLevel level;
  std::string text;
};

namespace log {
void info(std::string_view text);
void warning(std::string_view text);
void error(std::string_view text);
void write(LogLevel level, std::string_view text);

// Lines below this level are dropped by the console and the file (sinks still see everything).
void setConsoleLevel(LogLevel level);
LogLevel consoleLevel();
bool parseLevel(std::string_view name, LogLevel& out);  // "info", "warning", "error", "none", any case
void setConsoleEnabled(bool enabled);
bool consoleEnabled();
// Opens (truncating) the log file, creating its folder; the previous file is kept beside it with ".1" appended
// (inktide.log.1). Returns false, with a warning on the console, on failure.
bool openFile(const std::string& path);
void closeFile();

// Extra receivers (tests capture lines with one). Returns an id for removeSink. Sinks run under the log's lock, one
// line at a time, and may log themselves; once removeSink returns the sink is never called again.
int addSink(std::function<void(const LogEntry&)> sink);
void removeSink(int id);
}  // namespace log

// Collects log lines while alive, whatever the level filter; for tests. Read it when no other thread is logging.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  const std::vector<LogEntry>& entries() const { return entries_; }
  bool contains(std::string_view text) const;               // some line contains text
  int count(std::string_view text) const;                   // lines containing text
  int count(LogLevel level) const;
  void clear() { entries_.clear(); }

 private:
  std::vector<LogEntry> entries_;
  int id_;
};

}  // namespace ink
