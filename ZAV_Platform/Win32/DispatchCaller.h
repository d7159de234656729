#pragma once
// Calls on an automation object by its members' names (IDispatch): how the
// autopilot talks to Google Earth's application, camera and terrain points,
// so it depends on the names the type library gives, not on the order of
// the interfaces' methods.

#include <map>
#include <string>
#include <vector>

#include "ZAV_Platform/Win32/WindowsApi.h"

#include <oleauto.h>

namespace platform::win32 {

class DispatchCaller {
 public:
  // Takes over one reference of `object`.
  explicit DispatchCaller(IDispatch* object) : object_(object) {}
  ~DispatchCaller();
  DispatchCaller(const DispatchCaller&) = delete;
  DispatchCaller& operator=(const DispatchCaller&) = delete;

  // A method with arguments (in their order), or a property read (no
  // arguments, isProperty). `result` is cleared first; the caller clears it.
  HRESULT Call(const wchar_t* name, std::vector<VARIANT> arguments, VARIANT* result);
  HRESULT Get(const wchar_t* name, VARIANT* result);
  HRESULT Put(const wchar_t* name, VARIANT value);

  // Convenience reads of a number property.
  HRESULT GetDouble(const wchar_t* name, double* value);
  HRESULT GetInt(const wchar_t* name, int* value);

 private:
  HRESULT Invoke(const wchar_t* name, WORD flags, std::vector<VARIANT>& arguments, VARIANT* result);
  HRESULT IdOf(const wchar_t* name, DISPID* id);

  IDispatch* object_;
  std::map<std::wstring, DISPID> ids_;
};

// The automation error an Invoke's exception carries, or the call's own.
HRESULT ErrorOf(HRESULT invoked, const EXCEPINFO& exception);

}  // namespace platform::win32
