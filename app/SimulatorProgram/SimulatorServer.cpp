/*
 * Runs the simulator as a COM local server on the calling thread, in a fixed order. It opens the
 * truth file, sets the real clock, builds the host, starts COM and checks the embedded type
 * library. It then makes the window, offers the application class and pumps messages until the
 * window quits. Teardown runs in reverse once the loop ends, and each failing step writes its
 * reason on err and returns the Failed status.
 */
#include "app/SimulatorProgram/SimulatorServer.h"

#include <chrono>
#include <cstdio>
#include <exception>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "ZAV_Platform/Core/Automation.h"
#include "ZAV_Platform/Core/Clock.h"
#include "ZAV_Platform/Core/RealClock.h"
#include "ZAV_Simulator/Host/SimulatorHost.h"
#include "app/CommandLine/ExitCode.h"
#include "app/Flights/TruthRecorder.h"

#include "ZAV_Platform/Win32/WindowsApi.h"

#include "ApplicationGE.h"
#include "app/SimulatorProgram/ApplicationClassFactory.h"
#include "app/SimulatorProgram/SimulatorWindow.h"
#include "app/SimulatorProgram/TypeLibrary.h"

namespace ornavel {

namespace {

constexpr int kFailed = static_cast<int>(ExitCode::Failed);

// Gives wall-clock seconds since the Unix epoch for the truth rows; platform::Now, used for
// elapsed time, is separate.
double UnixTime() { return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count(); }

std::string HresultText(HRESULT hr) {
  char text[16];
  // Eight upper-case hex digits after "0x" make 11 characters with the terminator, well inside the
  // buffer.
  std::snprintf(text, sizeof text, "0x%08lX", static_cast<unsigned long>(hr));
  return text;
}

}  // namespace

int ServeSimulator(const SimulatorProgramOptions& options, std::ostream& out, std::ostream& err) {
  std::ofstream truthFile;
  std::optional<TruthRecorder> truth;
  if (!options.truthFile.empty()) {
    // Truncated so each run's file holds only that run; TruthRecorder writes the header as it is
    // made.
    truthFile.open(options.truthFile, std::ios::binary | std::ios::trunc);
    if (!truthFile) {
      err << "ornavel-sim: can't write " << options.truthFile << "\n";
      return kFailed;
    }
    truth.emplace(truthFile);
  }

  platform::RealClock clock;
  platform::ScopedClock clockScope(clock);
  // The reference for both the minutes limit and the time written in each truth row.
  const double start = platform::Now();
  std::unique_ptr<simulator::SimulatorHost> host;
  try {
    host = std::make_unique<simulator::SimulatorHost>(options.host);
  } catch (const std::exception& error) {
    err << "ornavel-sim: " << error.what() << "\n";
    return kFailed;
  }
  // The simulator's automation server answers this thread's platform CoCreateInstance.
  platform::CoInitialize(nullptr);

  // Pixels are pixels: the client area is the render window's size on a scaled display too.
  SetProcessDPIAware();
  // A single-threaded apartment: COM delivers incoming calls through this thread's message loop
  // below.
  if (const HRESULT hr = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED); FAILED(hr)) {
    err << "ornavel-sim: COM would not start (" << HresultText(hr) << ")\n";
    return kFailed;
  }
  if (TypeLibrary::Program() == nullptr) {
    err << "ornavel-sim: the program carries no type library\n";
    return kFailed;
  }
  {  // the window, and the class served over it, end before COM does
    const double minutes = options.minutes;
    SimulatorWindow window(*host, options.host.refreshMilliseconds, [&] {
      const double elapsedS = platform::Now() - start;
      // Due spaces rows a second apart in elapsed time; the row's own time is the snapshot's,
      // measured from the same start.
      if (truth && truth->Due(elapsedS)) {
        const simulator::TruthSnapshot now = host->Observe();
        truth->Write(now, now.time - start, UnixTime());
      }
      // Returning false closes the window. Example: minutes 1.5 closes it once 90 s have passed,
      // while 0 or less never does.
      return minutes <= 0.0 || elapsedS < minutes * 60.0;
    });
    if (window.Handle() == nullptr) {
      err << "ornavel-sim: can't make the window\n";
      return kFailed;
    }

    auto* factory = new ApplicationClassFactory(window.Handle());
    DWORD registration = 0;
    // With MULTIPLEUSE this one process serves every client. COM keeps its own reference to the
    // factory, so releasing ours below leaves it alive until the class is revoked.
    const HRESULT registered =
        CoRegisterClassObject(__uuidof(ApplicationGE), factory, CLSCTX_LOCAL_SERVER, REGCLS_MULTIPLEUSE, &registration);
    factory->Release();
    if (FAILED(registered)) {
      err << "ornavel-sim: can't offer the application class (" << HresultText(registered) << ")\n";
      return kFailed;
    }
    out << "ornavel-sim: serving Google Earth's application class; render window 0x" << std::hex
        << HandleToUlong(window.Handle()) << std::dec << (options.embedding ? ", started by COM" : "") << "\n"
        << std::flush;

    MSG message;
    // GetMessageW gives 0 on WM_QUIT and -1 on error, and both end the loop. Without
    // TranslateMessage no WM_CHAR is made, so only the raw key messages reach the window.
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
      DispatchMessageW(&message);
    }
    // Google Earth going away: no new clients, and those holding objects are cut off as the apartment ends.
    CoRevokeClassObject(registration);
  }
  CoUninitialize();
  platform::CoUninitialize();
  out << "ornavel-sim: closed\n" << std::flush;
  return static_cast<int>(ExitCode::Done);
}

}  // namespace ornavel
