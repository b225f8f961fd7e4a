// Cost of one log line on each path: to a capture sink, to the file, and filtered out.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "engine/log/log.hpp"

namespace {

const std::string kLine = "Loaded scene Harbour/Pier in 12 ms (42 objects)";

void BM_LogToSink(benchmark::State& state) {
  ink::log::setConsoleEnabled(false);
  int lines = 0;
  const int id = ink::log::addSink([&lines](const ink::LogEntry&) { ++lines; });
  for (auto _ : state) ink::log::info(kLine);
  // The sink holds a reference to the local counter, so it has to go before this function returns.
  ink::log::removeSink(id);
  benchmark::DoNotOptimize(lines);
}
BENCHMARK(BM_LogToSink);

void BM_LogToFile(benchmark::State& state) {
  ink::log::setConsoleEnabled(false);
  const auto file = std::filesystem::temp_directory_path() / "inktide-log-bench.log";
  ink::log::openFile(file.string());
  for (auto _ : state) ink::log::info(kLine);
  ink::log::closeFile();
  std::filesystem::remove(file);
  // Also clears a ".1" sibling of the log; removing a path that does not exist merely returns
  // false.
  std::filesystem::remove(file.string() + ".1");
}
BENCHMARK(BM_LogToFile);

void BM_LogFilteredOut(benchmark::State& state) {
  ink::log::setConsoleEnabled(true);
  // An info line ranks below Error, so the console drops it. The level is global state and is put
  // back to Info afterwards for the benchmarks that follow.
  ink::log::setConsoleLevel(ink::LogLevel::Error);
  for (auto _ : state) ink::log::info(kLine);
  ink::log::setConsoleLevel(ink::LogLevel::Info);
}
BENCHMARK(BM_LogFilteredOut);

}  // namespace
