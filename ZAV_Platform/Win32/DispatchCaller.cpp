/*
 * Invokes members of one IDispatch object by name and turns the answers into HRESULTs and plain
 * numbers. Call, Get and Put all go through Invoke. Invoke looks up the member's DISPID, caching
 * it in ids_, orders the arguments as IDispatch expects and maps an automation exception to its
 * error code. The object's reference is held until destruction.
 */
#include "ZAV_Platform/Win32/DispatchCaller.h"

#include <algorithm>

namespace platform::win32 {

DispatchCaller::~DispatchCaller() {
  if (object_ != nullptr) {
    object_->Release();
  }
}

// A name that resolves is remembered, so each member is looked up by name once per object; a
// failed lookup is not cached and is tried again on the next call.
HRESULT DispatchCaller::IdOf(const wchar_t* name, DISPID* id) {
  const auto known = ids_.find(name);
  if (known != ids_.end()) {
    *id = known->second;
    return S_OK;
  }
  LPOLESTR names[] = {const_cast<LPOLESTR>(name)};
  const HRESULT found = object_->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, id);
  if (SUCCEEDED(found)) {
    ids_.emplace(name, *id);
  }
  return found;
}

// An exception's scode is used only when it is a failure code; a success scode or zero becomes
// E_FAIL, so a raised exception never comes back as success.
HRESULT ErrorOf(HRESULT invoked, const EXCEPINFO& exception) {
  if (invoked != DISP_E_EXCEPTION) {
    return invoked;
  }
  return FAILED(exception.scode) ? exception.scode : E_FAIL;
}

HRESULT DispatchCaller::Invoke(const wchar_t* name, WORD flags, std::vector<VARIANT>& arguments, VARIANT* result) {
  if (object_ == nullptr) {
    return E_POINTER;
  }
  DISPID id = DISPID_UNKNOWN;
  const HRESULT found = IdOf(name, &id);
  if (FAILED(found)) {
    return found;
  }
  // Invoke takes the arguments last first.
  std::reverse(arguments.begin(), arguments.end());
  DISPPARAMS parameters{arguments.data(), nullptr, static_cast<UINT>(arguments.size()), 0};
  // IDispatch takes a property write's value only as the named argument DISPID_PROPERTYPUT.
  DISPID named = DISPID_PROPERTYPUT;
  if (flags == DISPATCH_PROPERTYPUT) {
    parameters.rgdispidNamedArgs = &named;
    parameters.cNamedArgs = 1;
  }
  EXCEPINFO exception{};
  UINT wrongArgument = 0;
  if (result != nullptr) {
    ::VariantInit(result);
  }
  const HRESULT invoked =
      object_->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, flags, &parameters, result, &exception, &wrongArgument);
  ::SysFreeString(exception.bstrSource);
  ::SysFreeString(exception.bstrDescription);
  ::SysFreeString(exception.bstrHelpFile);
  return ErrorOf(invoked, exception);
}

HRESULT DispatchCaller::Call(const wchar_t* name, std::vector<VARIANT> arguments, VARIANT* result) {
  return Invoke(name, DISPATCH_METHOD, arguments, result);
}

HRESULT DispatchCaller::Get(const wchar_t* name, VARIANT* result) {
  std::vector<VARIANT> none;
  return Invoke(name, DISPATCH_PROPERTYGET, none, result);
}

HRESULT DispatchCaller::Put(const wchar_t* name, VARIANT value) {
  std::vector<VARIANT> one{value};
  return Invoke(name, DISPATCH_PROPERTYPUT, one, nullptr);
}

HRESULT DispatchCaller::GetDouble(const wchar_t* name, double* value) {
  if (value == nullptr) {
    return E_POINTER;
  }
  VARIANT result;
  HRESULT got = Get(name, &result);
  if (SUCCEEDED(got)) {
    // Converted in place, so an integer property holding 42 reads as 42.0; a value that cannot
    // convert returns the conversion's error and leaves *value untouched.
    got = ::VariantChangeType(&result, &result, 0, VT_R8);
    if (SUCCEEDED(got)) {
      *value = result.dblVal;
    }
  }
  ::VariantClear(&result);
  return got;
}

HRESULT DispatchCaller::GetInt(const wchar_t* name, int* value) {
  if (value == nullptr) {
    return E_POINTER;
  }
  VARIANT result;
  HRESULT got = Get(name, &result);
  if (SUCCEEDED(got)) {
    got = ::VariantChangeType(&result, &result, 0, VT_I4);
    if (SUCCEEDED(got)) {
      *value = static_cast<int>(result.lVal);
    }
  }
  ::VariantClear(&result);
  return got;
}

}  // namespace platform::win32
