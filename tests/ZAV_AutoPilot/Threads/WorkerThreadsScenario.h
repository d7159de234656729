/*
 * Run builds the five threads around one Shared block, links the sender and responder to each
 * other, and points the presser at the responder's window and at the cycler. It then starts, stops
 * and ends them all by posted messages. Every count goes through Shared::Count under one mutex,
 * and every log line goes through EventLog, which stamps it with the installed clock, so any
 * thread can record without further locking. The ticker and cycler step through the ZAV_Thread
 * states idle, starting, running, stopping, stopped and back to idle, and each stop takes effect
 * only at their next tick or cycle. Run returns the counts, the log and those two threads' states
 * as read once the stop has had time to settle.
 */
#pragma once
// Five worker threads in the shapes the autopilot's threads take, run for a
// given time on whatever clock is installed:
//
// - ticker: a ZAV_Thread ticking on a 500 ms ZAV_Timer toward itself while
//   running (started and stopped by message, like the HUD thread);
// - cycler: a ZAV_Thread cycling on a 10 s timed wait of an event, removing
//   duplicate cycle messages, woken early by PulseEvent (like the COM
//   interface thread);
// - presser: a CWinThread pressing a key every 3 s (a character to a window
//   with 10 ms pauses, a key down and up through SendInput), waking the
//   cycler every 7th press and echoing each press through a 50 ms one-shot;
// - sender and responder: records posted to each other every 200 ms through
//   two-counter objects; the responder also owns the window the keys go to.
//
// Shared by the scenario tests and the benchmark of the simulated clock.

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <string>

#include "ZAVLIB/ZAV_InterlockedObject.h"
#include "ZAVLIB/ZAV_OneShotTimer.h"
#include "ZAVLIB/ZAV_Timer.h"
#include "ZAV_AutoPilot/Threads/ZAV_Thread.h"
#include "ZAV_Platform/Core/CEvent.h"
#include "ZAV_Platform/Core/CWinThread.h"
#include "ZAV_Platform/Core/CWnd.h"
#include "ZAV_Platform/Core/Clock.h"
#include "ZAV_Platform/Core/MessageQueue.h"
#include "ZAV_Platform/Core/Thread.h"
#include "ZAV_Platform/Core/Window.h"

namespace worker_threads_scenario {

using namespace platform;

// Message numbers shared by the threads below; each thread's map routes only the ones it handles,
// and kStart and kStop go to several threads.
inline constexpr UINT kStart = WM_APP + 10;
inline constexpr UINT kStop = WM_APP + 11;
inline constexpr UINT kRecord = WM_APP + 12;
inline constexpr UINT kReply = WM_APP + 15;
inline constexpr UINT kTick = WM_APP + 16;
inline constexpr UINT kCycle = WM_APP + 20;
inline constexpr UINT kPress = WM_APP + 2;
inline constexpr UINT kEcho = WM_APP + 30;
inline constexpr UINT kSend = WM_APP + 3;

// Tallies written only through Shared::Count; the scenario tests compare them with counts worked
// out from each thread's period.
struct Counts {
  int ticks = 0;
  int cyclesTimedOut = 0;
  int cyclesWoken = 0;
  int duplicateCycles = 0;
  int presses = 0;
  int characters = 0;
  int keyDowns = 0;
  int keyUps = 0;
  int echoes = 0;
  int recordsSent = 0;
  int recordsAnswered = 0;
  int tornCopies = 0;
};

// Events as "<clock seconds> <thread> <event>" lines.
class EventLog {
 public:
  explicit EventLog(bool keep) : keep_(keep) {}
  // With keep_ off nothing is formatted or locked. Otherwise vsnprintf cuts the event to 95
  // characters and snprintf cuts the line to 159; the clock is read before the lock, and only the
  // append holds the mutex.
  void Add(const char* thread, const char* format, ...) __attribute__((format(printf, 3, 4))) {
    if (!keep_) {
      return;
    }
    char event[96];
    va_list args;
    va_start(args, format);
    std::vsnprintf(event, sizeof event, format, args);
    va_end(args);
    char line[160];
    std::snprintf(line, sizeof line, "%.6f %s %s\n", Now(), thread, event);
    std::lock_guard lock(mutex_);
    text_ += line;
  }
  std::string Text() const {
    std::lock_guard lock(mutex_);
    return text_;
  }

 private:
  bool keep_;
  mutable std::mutex mutex_;
  std::string text_;
};

struct Shared {
  explicit Shared(bool keepLog) : log(keepLog) {}
  EventLog log;
  std::mutex countsMutex;
  Counts counts;
  template <class F>
  void Count(F change) {
    std::lock_guard lock(countsMutex);
    change(counts);
  }
};

class Ticker : public ZAV_Thread {
 public:
  Shared* shared = nullptr;

 protected:
  // Stops the timer in case the thread is quit while still ticking.
  int ExitInstance() override {
    timer_.ZAV_Stop();
    return ZAV_Thread::ExitInstance();
  }
  const ThreadMessageMap* GetMessageMap() const override {
    static const ThreadMessageEntry entries[] = {
        ON_THREAD_MESSAGE(kStart, &Ticker::OnStart),
        ON_THREAD_MESSAGE(kStop, &Ticker::OnStop),
        ON_THREAD_MESSAGE(kTick, &Ticker::OnTick),
    };
    static const ThreadMessageMap map{ZAV_Thread::GetMessageMap(), entries};
    return &map;
  }

 private:
  // A start outside idle is ignored. The two advances bracket the timer start because
  // ZAV_AdvanceState accepts only the next state in order.
  void OnStart(WPARAM, LPARAM) {
    if (ZAV_GetState() != ZAV_THREADSTATE_IDLE) {
      return;
    }
    ZAV_AdvanceState(ZAV_THREADSTATE_STARTING);
    timer_.ZAV_Start(this, 500, kTick, 0, 0);
    ZAV_AdvanceState(ZAV_THREADSTATE_RUNNING);
    shared->log.Add("ticker", "started");
  }
  // Only marks the stop; the timer keeps running, and the next tick, up to 500 ms later, finishes
  // it.
  void OnStop(WPARAM, LPARAM) {
    if (ZAV_GetState() == ZAV_THREADSTATE_RUNNING) {
      ZAV_AdvanceState(ZAV_THREADSTATE_STOPPING);
    }
  }
  void OnTick(WPARAM, LPARAM) {
    if (ZAV_GetState() == ZAV_THREADSTATE_RUNNING) {
      shared->Count([](Counts& c) { ++c.ticks; });
      shared->log.Add("ticker", "tick");
    } else if (ZAV_GetState() == ZAV_THREADSTATE_STOPPING) {
      // A tick at stopping stops the timer and passes through stopped back to idle, so a later
      // kStart can run it again.
      timer_.ZAV_Stop();
      ZAV_AdvanceState(ZAV_THREADSTATE_STOPPED);
      ZAV_ReturnFromStopped();
      shared->log.Add("ticker", "stopped");
    }
  }
  ZAV_Timer timer_;
};

class Cycler : public ZAV_Thread {
 public:
  Shared* shared = nullptr;
  // Any thread: ends a waiting cycle at once.
  void ZAV_WakeUp() { wake_.PulseEvent(); }

 protected:
  const ThreadMessageMap* GetMessageMap() const override {
    static const ThreadMessageEntry entries[] = {
        ON_THREAD_MESSAGE(kStart, &Cycler::OnStart),
        ON_THREAD_MESSAGE(kStop, &Cycler::OnStop),
        ON_THREAD_MESSAGE(kCycle, &Cycler::OnCycle),
    };
    static const ThreadMessageMap map{ZAV_Thread::GetMessageMap(), entries};
    return &map;
  }

 private:
  // Starting is entered here; running is entered only when the posted first cycle message is
  // handled.
  void OnStart(WPARAM, LPARAM) {
    if (ZAV_GetState() != ZAV_THREADSTATE_IDLE) {
      return;
    }
    ZAV_AdvanceState(ZAV_THREADSTATE_STARTING);
    PostThreadMessage(kCycle, 0, 0);
  }
  // Runs on this thread, so only between cycles and never during a wait. The next cycle message
  // then finds stopping and ends the chain, which is why Run pulses the event from outside.
  void OnStop(WPARAM, LPARAM) {
    if (ZAV_GetState() == ZAV_THREADSTATE_RUNNING) {
      ZAV_AdvanceState(ZAV_THREADSTATE_STOPPING);
      ZAV_WakeUp();
    }
  }
  // Each cycle posts the next one, so one kCycle should be queued at a time; any extra is removed
  // and counted before the wait.
  void OnCycle(WPARAM, LPARAM) {
    switch (ZAV_GetState()) {
      case ZAV_THREADSTATE_STARTING:
        ZAV_AdvanceState(ZAV_THREADSTATE_RUNNING);
        break;
      case ZAV_THREADSTATE_RUNNING:
        break;
      case ZAV_THREADSTATE_STOPPING:
        ZAV_AdvanceState(ZAV_THREADSTATE_STOPPED);
        ZAV_ReturnFromStopped();
        shared->log.Add("cycler", "stopped");
        return;
      // Idle or stopped: a stray cycle message is dropped and the chain ends.
      default:
        return;
    }
    MSG msg;
    while (PeekMessage(&msg, 0, kCycle, kCycle, PM_REMOVE)) {
      shared->Count([](Counts& c) { ++c.duplicateCycles; });
    }
    // Blocks this thread's queue for up to 10 s; a pulse from ZAV_WakeUp returns WAIT_OBJECT_0,
    // and anything else counts as a timeout.
    const DWORD result = wake_.Wait(10000);
    shared->Count([&](Counts& c) { ++(result == WAIT_OBJECT_0 ? c.cyclesWoken : c.cyclesTimedOut); });
    shared->log.Add("cycler", result == WAIT_OBJECT_0 ? "woken" : "timed out");
    PostThreadMessage(kCycle, 0, 0);
  }
  CEvent wake_;
};

class KeyTarget : public CWnd {
 public:
  Shared* shared = nullptr;

 protected:
  // Runs on the responder's thread, which created this window, and tallies each kind of key
  // message.
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM) override {
    switch (message) {
      case WM_CHAR:
        shared->Count([](Counts& c) { ++c.characters; });
        shared->log.Add("responder", "char %c", static_cast<char>(wParam));
        break;
      case WM_KEYDOWN:
        shared->Count([](Counts& c) { ++c.keyDowns; });
        shared->log.Add("responder", "key down %u", static_cast<unsigned>(wParam));
        break;
      case WM_KEYUP:
        shared->Count([](Counts& c) { ++c.keyUps; });
        shared->log.Add("responder", "key up %u", static_cast<unsigned>(wParam));
        break;
      default:
        break;
    }
    return 0;
  }
};

class Presser : public CWinThread {
 public:
  Shared* shared = nullptr;
  CWnd* target = nullptr;
  Cycler* cycler = nullptr;

  // The first press comes 3 s after the thread starts.
  bool InitInstance() override {
    timer_.ZAV_Start(this, 3000, kPress, 0, 0);
    return true;
  }
  int ExitInstance() override {
    timer_.ZAV_Stop();
    return CWinThread::ExitInstance();
  }

 protected:
  const ThreadMessageMap* GetMessageMap() const override {
    static const ThreadMessageEntry entries[] = {
        ON_THREAD_MESSAGE(kPress, &Presser::OnPress),
        ON_THREAD_MESSAGE(kEcho, &Presser::OnEcho),
        ON_THREAD_MESSAGE(kStop, &Presser::OnStop),
        ON_THREAD_MESSAGE(ZAV_MSG_QUIT_THREAD, &Presser::OnQuit),
    };
    static const ThreadMessageMap map{CWinThread::GetMessageMap(), entries};
    return &map;
  }

 private:
  // Press 1 sends 'B' and press 26 sends 'A', cycling through the letters. The character goes
  // straight to target, while VK_NEXT goes to the foreground window, which the responder makes the
  // same window.
  void OnPress(WPARAM, LPARAM) {
    const int press = ++presses_;
    shared->Count([](Counts& c) { ++c.presses; });
    shared->log.Add("presser", "press %d", press);
    ZAV_Thread::ZAV_SendKey('A' + static_cast<UINT>(press % 26), target);
    ZAV_Thread::ZAV_SendKey(VK_NEXT);
    if (press % 7 == 0) {
      cycler->ZAV_WakeUp();
    }
    // The echo returns to this thread's own queue 50 ms later, carrying the press number in
    // wParam.
    ZAV_OneShotTimer::ZAV_Start(50, 0, m_nThreadID, kEcho, static_cast<WPARAM>(press), 0);
  }
  void OnEcho(WPARAM wParam, LPARAM) {
    shared->Count([](Counts& c) { ++c.echoes; });
    shared->log.Add("presser", "echo %d", static_cast<int>(wParam));
  }
  // Stopping ends only the presses; echoes already due still arrive, and the thread runs until its
  // quit message.
  void OnStop(WPARAM, LPARAM) { timer_.ZAV_Stop(); }
  void OnQuit(WPARAM, LPARAM) { PostQuitMessage(0); }

  ZAV_Timer timer_;
  int presses_ = 0;
};

// padding only enlarges what each interlocked write and read copies.
struct Record {
  std::int32_t sequence = 0;
  double time = 0.0;
  std::int32_t padding[6] = {};
};

// Sender's handlers that call into the responder are defined below, once Responder is a complete
// type.
class Responder;

class Sender : public ZAV_Thread {
 public:
  Shared* shared = nullptr;
  Responder* responder = nullptr;
  // Written only by the sender's thread and read by the responder through the address posted in
  // wParam.
  ZAV_InterlockedObject<Record> published;

  bool InitInstance() override {
    timer_.ZAV_Start(this, 200, kSend, 0, 0);
    return true;
  }
  int ExitInstance() override {
    timer_.ZAV_Stop();
    return ZAV_Thread::ExitInstance();
  }

 protected:
  const ThreadMessageMap* GetMessageMap() const override;

 private:
  void OnSend(WPARAM, LPARAM);
  void OnReply(WPARAM wParam, LPARAM);
  void OnStop(WPARAM, LPARAM) { timer_.ZAV_Stop(); }

  ZAV_Timer timer_;
  std::int32_t sequence_ = 0;
};

class Responder : public CWinThread {
 public:
  Shared* shared = nullptr;
  Sender* sender = nullptr;
  KeyTarget keys;
  // The responder's own reply object, so the two threads never write the same object.
  ZAV_InterlockedObject<Record> published;

  // keys gets its shared pointer before Create and is made the foreground window, so the presser's
  // VK_NEXT reaches it.
  bool InitInstance() override {
    keys.shared = shared;
    keys.Create("keys");
    SetForegroundWindow(keys.m_hWnd);
    return true;
  }
  int ExitInstance() override {
    keys.DestroyWindow();
    return CWinThread::ExitInstance();
  }

 protected:
  const ThreadMessageMap* GetMessageMap() const override {
    static const ThreadMessageEntry entries[] = {
        ON_THREAD_MESSAGE(kRecord, &Responder::OnRecord),
        ON_THREAD_MESSAGE(ZAV_MSG_QUIT_THREAD, &Responder::OnQuit),
    };
    static const ThreadMessageMap map{CWinThread::GetMessageMap(), entries};
    return &map;
  }

 private:
  // A copy that fails to read is counted as torn and gets no reply, so recordsAnswered can fall
  // short of recordsSent.
  void OnRecord(WPARAM wParam, LPARAM) {
    Record copy;
    if (!ZAV_InterlockedObject<Record>::ZAV_FromWParam(wParam)->ZAV_Read(copy)) {
      shared->Count([](Counts& c) { ++c.tornCopies; });
      return;
    }
    shared->log.Add("responder", "record %d", copy.sequence);
    published.ZAV_Write(copy);
    sender->PostThreadMessage(kReply, published.ZAV_AsWParam(), 0);
  }
  void OnQuit(WPARAM, LPARAM) { PostQuitMessage(0); }
};

inline const ThreadMessageMap* Sender::GetMessageMap() const {
  static const ThreadMessageEntry entries[] = {
      ON_THREAD_MESSAGE(kSend, &Sender::OnSend),
      ON_THREAD_MESSAGE(kReply, &Sender::OnReply),
      ON_THREAD_MESSAGE(kStop, &Sender::OnStop),
  };
  static const ThreadMessageMap map{ZAV_Thread::GetMessageMap(), entries};
  return &map;
}

// Sequence numbers start at 1, and the record is written before its address is posted.
inline void Sender::OnSend(WPARAM, LPARAM) {
  Record record;
  record.sequence = ++sequence_;
  record.time = Now();
  published.ZAV_Write(record);
  shared->Count([](Counts& c) { ++c.recordsSent; });
  responder->PostThreadMessage(kRecord, published.ZAV_AsWParam(), 0);
}

inline void Sender::OnReply(WPARAM wParam, LPARAM) {
  Record copy;
  if (!ZAV_InterlockedObject<Record>::ZAV_FromWParam(wParam)->ZAV_Read(copy)) {
    shared->Count([](Counts& c) { ++c.tornCopies; });
    return;
  }
  shared->Count([](Counts& c) { ++c.recordsAnswered; });
  shared->log.Add("sender", "answered %d", copy.sequence);
}

struct Result {
  Counts counts;
  std::string log;
  DWORD endWait = WAIT_FAILED;  // of the five threads, after the quit message
  // -1 until Run reads the states after the stop.
  long tickerState = -1;
  long cyclerState = -1;
};

// Runs the five threads for `milliseconds` on the installed clock, then
// stops them, lets the last work drain and ends them, as the main window
// does (waiting up to `endWaitMilliseconds` for their end).
inline Result Run(DWORD milliseconds, bool keepLog, DWORD endWaitMilliseconds = 5000) {
  Shared shared(keepLog);
  Ticker ticker;
  Cycler cycler;
  Sender sender;
  Responder responder;
  Presser presser;
  ticker.shared = cycler.shared = sender.shared = responder.shared = presser.shared = &shared;
  sender.responder = &responder;
  responder.sender = &sender;
  presser.target = &responder.keys;
  presser.cycler = &cycler;

  // Ticker, cycler and sender are created suspended, so their start messages are queued before
  // they resume; the sender's 200 ms timer starts in InitInstance once it resumes.
  ticker.CreateThread(CREATE_SUSPENDED);
  cycler.CreateThread(CREATE_SUSPENDED);
  sender.CreateThread(CREATE_SUSPENDED);
  responder.CreateThread();
  presser.CreateThread();
  ticker.PostThreadMessage(kStart, 0, 0);
  cycler.PostThreadMessage(kStart, 0, 0);
  cycler.ResumeThread();
  ticker.ResumeThread();
  sender.ResumeThread();

  // Sleep, the timers and the waits all follow the installed clock.
  Sleep(milliseconds);
  // The responder gets no stop, so it keeps answering whatever the sender has already sent.
  for (CWinThread* thread : std::initializer_list<CWinThread*>{&ticker, &cycler, &sender, &presser}) {
    thread->PostThreadMessage(kStop, 0, 0);
  }
  // The stop waits in the cycler's queue until its wait ends.
  cycler.ZAV_WakeUp();
  // Longer than a cycle, in case the wake-up came between two waits.
  Sleep(11000);
  // Read after the 11 s settle, when both threads should be back at idle.
  Result result;
  result.tickerState = ticker.ZAV_GetState();
  result.cyclerState = cycler.ZAV_GetState();
  for (CWinThread* thread : std::initializer_list<CWinThread*>{&ticker, &cycler, &sender, &responder, &presser}) {
    // All five, the responder included, are told to quit, and the wait below covers them all.
    thread->PostThreadMessage(ZAV_MSG_QUIT_THREAD, 0, 0);
  }
  result.endWait = WaitForThreads({&ticker, &cycler, &sender, &responder, &presser}, endWaitMilliseconds);
  // Counts and log are copied after waiting for the threads to end.
  result.counts = shared.counts;
  result.log = shared.log.Text();
  return result;
}

}  // namespace worker_threads_scenario
