/*
 * Performs IDispatch::Invoke through DispInvoke on the type info and then rewrites two outcomes.
 * An exception that carries a failing scode comes back as that scode. VT_INT, VT_UI4 and VT_UINT
 * results become VT_I4.
 */
#include "app/SimulatorProgram/DispatchCall.h"

#include <oleauto.h>

namespace ornavel {

HRESULT InvokeByTypeInfo(void* object, ITypeInfo* info, DISPID member, WORD flags, DISPPARAMS* parameters,
                         VARIANT* result, EXCEPINFO* exception, UINT* argumentError) {
  if (info == nullptr) {
    return E_UNEXPECTED;
  }
  // A local EXCEPINFO lets its strings be freed whether or not the caller supplied one.
  EXCEPINFO thrown{};
  HRESULT hr = DispInvoke(object, info, member, flags, parameters, result, &thrown, argumentError);
  if (hr == DISP_E_EXCEPTION && FAILED(thrown.scode)) {
    hr = thrown.scode;
  } else if (hr == DISP_E_EXCEPTION && exception != nullptr) {
    *exception = thrown;
    return hr;
  }
  // The fields are zero-initialised, and SysFreeString ignores null, so freeing is harmless when
  // nothing was filled in.
  SysFreeString(thrown.bstrSource);
  SysFreeString(thrown.bstrDescription);
  SysFreeString(thrown.bstrHelpFile);
  if (SUCCEEDED(hr) && result != nullptr) {
    if (V_VT(result) == VT_INT) {
      const INT value = V_INT(result);
      V_VT(result) = VT_I4;
      V_I4(result) = value;
    } else if (V_VT(result) == VT_UI4 || V_VT(result) == VT_UINT) {
      // A handle: its 32 bits as they are.
      const ULONG value = V_VT(result) == VT_UI4 ? V_UI4(result) : V_UINT(result);
      V_VT(result) = VT_I4;
      V_I4(result) = static_cast<LONG>(value);
    }
  }
  return hr;
}

}  // namespace ornavel
