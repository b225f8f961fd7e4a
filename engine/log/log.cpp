/*
 * Sends each line to the console, an optional file and the registered sinks, all held in one
 * LogState behind one lock. The info, warning and error helpers go through write(), which applies
 * the level filter to console and file and then hands the line to the sinks unfiltered. The lock
 * is held for the whole of write(), so lines from different threads do not mix. LogCapture is a
 * sink whose registration lasts as long as the object.
 */
#include "engine/log/log.hpp"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <mutex>

namespace ink {

namespace {
struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;
using Sink = std::function<void(const LogEntry&)>;

// The shared pointer makes copying a slot cheap and keeps the function alive while it runs, even
// if it removes itself.
struct SinkSlot {
  int id;
  std::shared_ptr<const Sink> sink;
};

struct LogState {
  // Recursive so that a sink may itself log; held while sinks run so a removed sink is never called afterwards.
  std::recursive_mutex mutex;
  LogLevel level = LogLevel::Info;
  bool consoleEnabled = true;
  FilePtr file;
  std::vector<SinkSlot> sinks;
  int nextSinkId = 1;
};

// Built on first use, so logging also works from the constructors of other static objects.
LogState& state() {
  static LogState instance;
  return instance;
}

void writeLine(std::FILE* stream, std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), stream);
  std::fputc('\n', stream);
  std::fflush(stream);  // a crash must not swallow the last lines
}

// None needs its own test: by number alone, a line written at level None (3) would pass the filter
// None (3).
bool passes(LogLevel level, LogLevel filter) { return filter != LogLevel::None && level >= filter; }

bool isRegistered(const LogState& s, int id) {
  return std::any_of(s.sinks.begin(), s.sinks.end(), [id](const SinkSlot& slot) { return slot.id == id; });
}

// Works from a copy of the list, so a sink added during this line first hears the next one. Ids
// count up and are not reused, so the isRegistered check cannot mistake a new sink for a removed
// one.
void notifySinks(LogState& s, const LogEntry& entry) {
  if (s.sinks.empty()) return;
  // A sink may add or remove sinks (itself included) while we go through them.
  const std::vector<SinkSlot> snapshot = s.sinks;
  for (const SinkSlot& slot : snapshot) {
    if (isRegistered(s, slot.id)) (*slot.sink)(entry);
  }
}
}  // namespace

namespace log {

void info(std::string_view text) { write(LogLevel::Info, text); }
void warning(std::string_view text) { write(LogLevel::Warning, text); }
void error(std::string_view text) { write(LogLevel::Error, text); }

void write(LogLevel level, std::string_view text) {
  LogState& s = state();
  std::lock_guard lock(s.mutex);
  if (passes(level, s.level)) {
    if (s.consoleEnabled) writeLine(level == LogLevel::Info ? stdout : stderr, text);
    if (s.file) writeLine(s.file.get(), text);
  }
  // A sink that logs is called again for its own line, so it must not log on every call.
  if (!s.sinks.empty()) notifySinks(s, LogEntry{level, std::string(text)});
}

void setConsoleLevel(LogLevel level) {
  std::lock_guard lock(state().mutex);
  state().level = level;
}

LogLevel consoleLevel() {
  std::lock_guard lock(state().mutex);
  return state().level;
}

bool parseLevel(std::string_view name, LogLevel& out) {
  std::string lower(name);
  // The unsigned char parameter matters: tolower is undefined for negative char values.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  static constexpr std::pair<std::string_view, LogLevel> kNames[] = {
      {"info", LogLevel::Info}, {"warning", LogLevel::Warning}, {"error", LogLevel::Error}, {"none", LogLevel::None}};
  for (const auto& [levelName, level] : kNames) {
    if (lower == levelName) {
      out = level;
      return true;
    }
  }
  return false;
}

void setConsoleEnabled(bool enabled) {
  std::lock_guard lock(state().mutex);
  state().consoleEnabled = enabled;
}

bool consoleEnabled() {
  std::lock_guard lock(state().mutex);
  return state().consoleEnabled;
}

bool openFile(const std::string& path) {
  namespace fs = std::filesystem;
  LogState& s = state();
  std::lock_guard lock(s.mutex);
  // The current file is closed before the rename, since it may be the very file being moved.
  s.file.reset();
  const fs::path file(path);
  std::error_code ignored;
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), ignored);
  // Only a regular file is moved, so a device path such as /dev/null stays in place. An older ".1"
  // file is replaced.
  if (fs::is_regular_file(file, ignored)) fs::rename(file, fs::path(path + ".1"), ignored);
  s.file.reset(std::fopen(path.c_str(), "w"));
  if (!s.file) {
    const std::string reason = std::strerror(errno);
    // The lock is already held here, which the recursive mutex allows; with s.file null, the
    // warning cannot go to the file.
    warning("Could not open the log file " + path + " (" + reason + "); logging to the console only.");
  }
  return s.file != nullptr;
}

void closeFile() {
  std::lock_guard lock(state().mutex);
  state().file.reset();
}

int addSink(std::function<void(const LogEntry&)> sink) {
  LogState& s = state();
  std::lock_guard lock(s.mutex);
  const int id = s.nextSinkId++;
  s.sinks.push_back({id, std::make_shared<const Sink>(std::move(sink))});
  return id;
}

// Called from another thread, this waits until the line in progress has reached its sinks. An
// unknown id does nothing.
void removeSink(int id) {
  LogState& s = state();
  std::lock_guard lock(s.mutex);
  std::erase_if(s.sinks, [id](const SinkSlot& slot) { return slot.id == id; });
}

}  // namespace log

// entries_ is declared before id_, so the vector exists before the sink can be called.
LogCapture::LogCapture() : id_(log::addSink([this](const LogEntry& entry) { entries_.push_back(entry); })) {}

LogCapture::~LogCapture() { log::removeSink(id_); }

bool LogCapture::contains(std::string_view text) const { return count(text) > 0; }

// Counts lines, not occurrences: "a" in the line "banana" counts once. An empty text matches each
// line.
int LogCapture::count(std::string_view text) const {
  return static_cast<int>(std::count_if(entries_.begin(), entries_.end(),
                                        [text](const LogEntry& e) { return e.text.find(text) != std::string::npos; }));
}

int LogCapture::count(LogLevel level) const {
  return static_cast<int>(
      std::count_if(entries_.begin(), entries_.end(), [level](const LogEntry& e) { return e.level == level; }));
}

}  // namespace ink
