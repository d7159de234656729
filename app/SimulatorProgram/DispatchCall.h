#pragma once
// A call by IDispatch::Invoke made on an object's vtable through its
// interface's type, with two rules of this server: a method's failure comes
// back as Invoke's own result, the very HRESULT the simulator gave (not
// wrapped in DISP_E_EXCEPTION), and whole numbers come back as VT_I4, which
// every automation client reads (the library's int and OLE_HANDLE would
// give VT_INT and VT_UI4).

#include "ZAV_Platform/Win32/WindowsApi.h"

#include <oaidl.h>

namespace ornavel {

HRESULT InvokeByTypeInfo(void* object, ITypeInfo* info, DISPID member, WORD flags, DISPPARAMS* parameters,
                         VARIANT* result, EXCEPINFO* exception, UINT* argumentError);

}  // namespace ornavel
