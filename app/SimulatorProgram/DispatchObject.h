/*
 * A base template that gives each server object the IUnknown and IDispatch halves of COM for its
 * interface. The reference count is atomic, starts at one, and deletes the object at zero.
 * Dispatch goes through the interface's ITypeInfo, looked up once from TypeLibrary at
 * construction. Derived classes implement only their interface's own methods. Invoke routes
 * through InvokeByTypeInfo, so its result rules apply to every object. When the type info is null,
 * the object reports no type info, and name lookup and invoke both fail with E_UNEXPECTED.
 */
#pragma once
// The COM side shared by the server's objects: reference counting, the
// interfaces they answer to (IUnknown, IDispatch and their own) and
// IDispatch by the names of the type library.

#include <atomic>

#include "ZAV_Platform/Win32/WindowsApi.h"

#include <oaidl.h>
#include <oleauto.h>

#include "app/SimulatorProgram/DispatchCall.h"
#include "app/SimulatorProgram/TypeLibrary.h"

namespace ornavel {

template <class Interface>
class DispatchObject : public Interface {
 public:
  // The type info is found by the interface's IID and may be null.
  DispatchObject() : info_(TypeLibrary::InterfaceInfo(__uuidof(Interface))) {}
  DispatchObject(const DispatchObject&) = delete;
  DispatchObject& operator=(const DispatchObject&) = delete;

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
    if (object == nullptr) {
      return E_POINTER;
    }
    // The one Interface pointer serves all three IIDs, because that interface carries the
    // IDispatch and IUnknown methods.
    if (iid == IID_IUnknown || iid == IID_IDispatch || iid == __uuidof(Interface)) {
      *object = static_cast<Interface*>(this);
      AddRef();
      return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
  ULONG STDMETHODCALLTYPE Release() override {
    const ULONG left = --references_;
    if (left == 0) {
      // The protected virtual destructor makes this delete destroy the derived object as well.
      delete this;
    }
    return left;
  }

  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
    if (count == nullptr) {
      return E_POINTER;
    }
    *count = info_ != nullptr ? 1 : 0;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID /*locale*/, ITypeInfo** info) override {
    if (info == nullptr) {
      return E_POINTER;
    }
    *info = nullptr;
    // Only index 0 exists, and only when type info was found.
    if (index != 0 || info_ == nullptr) {
      return DISP_E_BADINDEX;
    }
    // The caller receives its own reference and must release it.
    info_->AddRef();
    *info = info_;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID /*reserved*/, LPOLESTR* names, UINT count, LCID /*locale*/,
                                          DISPID* members) override {
    if (info_ == nullptr) {
      return E_UNEXPECTED;
    }
    return DispGetIDsOfNames(info_, names, count, members);
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID member, REFIID /*reserved*/, LCID /*locale*/, WORD flags,
                                   DISPPARAMS* parameters, VARIANT* result, EXCEPINFO* exception,
                                   UINT* argumentError) override {
    // Passing the Interface pointer gives DispInvoke the vtable that the type info describes.
    return InvokeByTypeInfo(static_cast<Interface*>(this), info_, member, flags, parameters, result, exception,
                            argumentError);
  }

 protected:
  // Protected, so that destruction happens only through Release.
  virtual ~DispatchObject() = default;

 private:
  ITypeInfo* info_;
  std::atomic<ULONG> references_{1};
};

}  // namespace ornavel
