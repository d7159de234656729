#pragma once
// Google Earth's application class as COM hands it to clients: each new
// instance an application object of the simulator running in this
// program (platform::CoCreateInstance on this thread), over the window that
// shows its render window. The program's window, not the clients, decides
// when the program ends, so LockServer changes nothing.

#include <atomic>

#include "ZAV_Platform/Win32/WindowsApi.h"

#include <unknwn.h>

namespace ornavel {

class ApplicationClassFactory final : public IClassFactory {
 public:
  // Holding one reference.
  explicit ApplicationClassFactory(HWND renderWindow);
  ApplicationClassFactory(const ApplicationClassFactory&) = delete;
  ApplicationClassFactory& operator=(const ApplicationClassFactory&) = delete;

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
  ULONG STDMETHODCALLTYPE AddRef() override;
  ULONG STDMETHODCALLTYPE Release() override;
  // The simulator's failure to make one (its HRESULT) goes back as it is.
  HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID iid, void** object) override;
  HRESULT STDMETHODCALLTYPE LockServer(BOOL lock) override;

 private:
  virtual ~ApplicationClassFactory() = default;

  HWND renderWindow_;
  std::atomic<ULONG> references_{1};
};

}  // namespace ornavel
