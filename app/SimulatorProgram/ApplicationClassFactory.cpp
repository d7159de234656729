/*
 * A COM class factory. Each CreateInstance asks the local server class for a fresh IApplicationGE
 * through platform::CoCreateInstance, then wraps it in an ApplicationObject that carries the
 * render window given at construction. The reference count is atomic and starts at one, and the
 * factory deletes itself on its last Release.
 */
#include "ZAV_Platform/Core/Automation.h"

#include "app/SimulatorProgram/ApplicationClassFactory.h"
#include "app/SimulatorProgram/ApplicationObject.h"

namespace ornavel {

ApplicationClassFactory::ApplicationClassFactory(HWND renderWindow) : renderWindow_(renderWindow) {}

HRESULT ApplicationClassFactory::QueryInterface(REFIID iid, void** object) {
  if (object == nullptr) {
    return E_POINTER;
  }
  // Answers only IUnknown and IClassFactory; each success adds a reference that the caller must
  // release.
  if (iid == IID_IUnknown || iid == IID_IClassFactory) {
    *object = static_cast<IClassFactory*>(this);
    AddRef();
    return S_OK;
  }
  *object = nullptr;
  return E_NOINTERFACE;
}

ULONG ApplicationClassFactory::AddRef() { return ++references_; }

ULONG ApplicationClassFactory::Release() {
  const ULONG left = --references_;
  if (left == 0) {
    // Self-deletion at zero, so the factory must not be touched after the last Release.
    delete this;
  }
  return left;
}

HRESULT ApplicationClassFactory::CreateInstance(IUnknown* outer, REFIID iid, void** object) {
  if (object == nullptr) {
    return E_POINTER;
  }
  *object = nullptr;
  // Aggregation is refused.
  if (outer != nullptr) {
    return CLASS_E_NOAGGREGATION;
  }
  void* made = nullptr;
  const platform::HRESULT hr = platform::CoCreateInstance(
      platform::CLSID_ApplicationGE, nullptr, platform::CLSCTX_LOCAL_SERVER, platform::IID_IApplicationGE, &made);
  if (FAILED(hr)) {
    return hr;
  }
  auto* application = new ApplicationObject(
      platform::ComPtr<platform::IApplicationGE>(static_cast<platform::IApplicationGE*>(made)), renderWindow_);
  // The new object starts with one reference. QueryInterface adds the caller's reference and
  // Release drops the construction one, so the caller ends up with the only reference. If the
  // query fails, the object is destroyed and the error is returned.
  const HRESULT answered = application->QueryInterface(iid, object);
  application->Release();
  return answered;
}

HRESULT ApplicationClassFactory::LockServer(BOOL /*lock*/) { return S_OK; }

}  // namespace ornavel
