/*
 * Stands in for COM object creation for the one application class. A per-thread count of
 * CoInitialize calls gates CoCreateInstance, which hands out objects from a factory set by
 * RegisterAutomationServer or, when none is set, from foreign::CreateApplication.
 */
#include "ZAV_Platform/Core/Automation.h"

#include <mutex>
#include <utility>

#include "ZAV_Platform/Core/ForeignWindows.h"

namespace platform {

namespace {

std::mutex& RegistryMutex() {
  static std::mutex mutex;
  return mutex;
}

ApplicationFactory& RegisteredFactory() {
  static ApplicationFactory factory;
  return factory;
}

// The count is per thread, so each thread must call CoInitialize itself before it creates objects.
thread_local int comInitialisations = 0;

}  // namespace

HRESULT CoInitialize(void* /*reserved*/) {
  ++comInitialisations;
  foreign::InitializeThread();
  return S_OK;
}

void CoUninitialize() {
  // Calls beyond the number of initialisations are ignored rather than passed on.
  if (comInitialisations > 0) {
    --comInitialisations;
    foreign::UninitializeThread();
  }
}

HRESULT CoCreateInstance(const GUID& clsid, void* outer, DWORD context, const GUID& iid, void** object) {
  // The out pointer is cleared right after this test, so every later failure returns it null.
  if (object == nullptr) {
    return E_POINTER;
  }
  *object = nullptr;
  if (comInitialisations == 0) {
    return CO_E_NOTINITIALIZED;
  }
  if (outer != nullptr) {
    return CLASS_E_NOAGGREGATION;
  }
  constexpr DWORD kServers = CLSCTX_INPROC_SERVER | CLSCTX_INPROC_HANDLER | CLSCTX_LOCAL_SERVER;
  if (!(clsid == CLSID_ApplicationGE) || (context & kServers) == 0) {
    return REGDB_E_CLASSNOTREG;
  }
  if (!(iid == IID_IApplicationGE)) {
    return E_NOINTERFACE;
  }
  ApplicationFactory factory;
  {
    std::lock_guard lock(RegistryMutex());
    // The factory is copied under the lock and called after the lock is released.
    factory = RegisteredFactory();
  }
  if (!factory) {
    // No server of our own: the system's Google Earth, where there is one.
    IApplicationGE* application = nullptr;
    const HRESULT created = foreign::CreateApplication(&application);
    *object = application;
    return created;
  }
  IApplicationGE* application = factory();
  if (application == nullptr) {
    return E_FAIL;
  }
  *object = application;
  return S_OK;
}

void RegisterAutomationServer(ApplicationFactory factory) {
  std::lock_guard lock(RegistryMutex());
  RegisteredFactory() = std::move(factory);
}

void RevokeAutomationServer() {
  std::lock_guard lock(RegistryMutex());
  RegisteredFactory() = nullptr;
}

}  // namespace platform
