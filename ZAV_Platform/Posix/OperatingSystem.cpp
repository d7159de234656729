/*
 * Linux versions of the process, thread and time calls. They cover futex wait and wake on an
 * atomic word, processor and affinity queries through the scheduler, debugger detection from
 * /proc, and a dump folder under /tmp.
 */
#include "ZAV_Platform/Core/OperatingSystem.h"

#include <linux/futex.h>
#include <pthread.h>
#include <sched.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <string>

namespace platform::os {

DWORD CurrentProcessId() { return static_cast<DWORD>(::getpid()); }

// Straight on the kernel's futex: the wake needs only the word's address.
void WaitWhileEqual(std::atomic<std::uint32_t>& word, std::uint32_t value) {
  // The kernel sleeps only while the word still equals value, returns at once if it differs and
  // may return early, so callers must recheck the word.
  syscall(SYS_futex, reinterpret_cast<std::uint32_t*>(&word), FUTEX_WAIT_PRIVATE, value, nullptr, nullptr, 0);
}

void WakeOne(std::atomic<std::uint32_t>* word) {
  // Wakes at most one thread waiting on this word's address.
  syscall(SYS_futex, reinterpret_cast<std::uint32_t*>(word), FUTEX_WAKE_PRIVATE, 1, nullptr, nullptr, 0);
}

std::optional<int> CurrentProcessor() {
  const int processor = sched_getcpu();
  return processor >= 0 ? std::optional<int>(processor) : std::nullopt;
}

std::optional<ProcessorSet> ThreadProcessors() {
  cpu_set_t mine;
  CPU_ZERO(&mine);
  if (pthread_getaffinity_np(pthread_self(), sizeof mine, &mine) != 0) {
    return std::nullopt;
  }
  ProcessorSet set;
  // Bounded by both sizes so neither set is read past its end; processors past the shorter set are
  // left out.
  for (std::size_t i = 0; i < set.size() && i < CPU_SETSIZE; ++i) {
    set[i] = CPU_ISSET(i, &mine) != 0;
  }
  return set;
}

bool SetThreadProcessors(const ProcessorSet& processors) {
  cpu_set_t wanted;
  CPU_ZERO(&wanted);
  for (std::size_t i = 0; i < processors.size() && i < CPU_SETSIZE; ++i) {
    if (processors[i]) {
      CPU_SET(i, &wanted);
    }
  }
  return pthread_setaffinity_np(pthread_self(), sizeof wanted, &wanted) == 0;
}

bool IsDebuggerPresent() {
  // A tracer (gdb, lldb, strace) shows as a non-zero TracerPid.
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("TracerPid:", 0) == 0) {
      // The prefix is 10 characters long, so the rest is the number; stol skips the leading
      // whitespace.
      return std::stol(line.substr(10)) != 0;
    }
  }
  return false;
}

// With no debugger attached, SIGTRAP's default action ends the process.
void BreakIntoDebugger() { std::raise(SIGTRAP); }

std::tm LocalTime(std::time_t time) {
  std::tm local{};
  // localtime_r fills this local struct rather than a shared one, so calls on other threads cannot
  // overwrite it.
  localtime_r(&time, &local);
  return local;
}

std::string DumpFolder() { return "/tmp/Ornavel/"; }

}  // namespace platform::os
