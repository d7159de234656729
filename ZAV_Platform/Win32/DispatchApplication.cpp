/*
 * Wraps a remote application's automation objects as the autopilot's application, camera and
 * terrain-point interfaces. CreateApplication makes the local-server object and asks it for
 * IDispatch. DispatchApplication reaches each member through a DispatchCaller by name, and its
 * object-returning methods wrap each IDispatch they receive in a new DispatchCamera or
 * DispatchTerrainPoint. Each wrapper starts at one reference, owns the IDispatch reference it was
 * given and deletes itself when Release brings its count to zero.
 */
#include "ZAV_Platform/Win32/DispatchApplication.h"

#include "ZAV_Platform/Core/ForeignWindows.h"

namespace platform::win32 {

namespace {

// The atomic decrement gives each caller its own remaining count, so only the call that reaches
// zero deletes, and the value returned is never read from the freed object.
template <class Object>
ULONG Released(Object* object, std::atomic<ULONG>& references) {
  const ULONG left = --references;
  if (left == 0) {
    delete object;
  }
  return left;
}

VARIANT Int(int value) {
  VARIANT v;
  ::VariantInit(&v);
  v.vt = VT_I4;
  v.lVal = value;
  return v;
}

VARIANT Double(double value) {
  VARIANT v;
  ::VariantInit(&v);
  v.vt = VT_R8;
  v.dblVal = value;
  return v;
}

::GUID FromPlatform(const GUID& id) {
  ::GUID system;
  system.Data1 = id.Data1;
  system.Data2 = id.Data2;
  system.Data3 = id.Data3;
  for (int i = 0; i < 8; ++i) {
    system.Data4[i] = id.Data4[i];
  }
  return system;
}

}  // namespace

ULONG DispatchCamera::Release() { return Released(this, references_); }
ULONG DispatchTerrainPoint::Release() { return Released(this, references_); }
ULONG DispatchApplication::Release() { return Released(this, references_); }

HRESULT DispatchCamera::put_FocusPointAltitudeMode(AltitudeModeGE mode) {
  return camera_.Put(L"FocusPointAltitudeMode", Int(static_cast<int>(mode)));
}

HRESULT DispatchApplication::GetRenderHwnd(HWND* window) {
  if (window == nullptr) {
    return E_POINTER;
  }
  *window = 0;
  VARIANT result;
  HRESULT got = application_.Call(L"GetRenderHwnd", {}, &result);
  if (SUCCEEDED(got)) {
    // The handle is widened to 64 bits, then only its low 32 bits are kept and sign-extended:
    // 0xFFFF1234 becomes 0xFFFFFFFFFFFF1234, while 0x00051234 stays as it is. *window stays 0 on
    // any failure.
    got = ::VariantChangeType(&result, &result, 0, VT_I8);
    if (SUCCEEDED(got)) {
      // A window handle is 32 bits wide across processes, sign-extended.
      *window = foreign::Adopt(static_cast<std::uint64_t>(
          static_cast<std::int64_t>(static_cast<std::int32_t>(static_cast<std::uint32_t>(result.llVal)))));
    }
  }
  ::VariantClear(&result);
  return got;
}

// AddRef comes before VariantClear, which drops the variant's own reference; the caller ends up
// owning one reference. A success that brings back no object, or something else, becomes E_FAIL.
HRESULT DispatchApplication::CallForObject(const wchar_t* name, std::vector<VARIANT> arguments, IDispatch** object) {
  *object = nullptr;
  VARIANT result;
  HRESULT got = application_.Call(name, std::move(arguments), &result);
  if (SUCCEEDED(got)) {
    if (result.vt == VT_DISPATCH && result.pdispVal != nullptr) {
      *object = result.pdispVal;
      (*object)->AddRef();
    } else {
      got = E_FAIL;
    }
  }
  ::VariantClear(&result);
  return got;
}

HRESULT DispatchApplication::GetCamera(BOOL considerTerrain, ICameraInfoGE** camera) {
  if (camera == nullptr) {
    return E_POINTER;
  }
  IDispatch* object = nullptr;
  // The new wrapper takes over the reference CallForObject added. On failure *camera is null and
  // the error is passed on.
  const HRESULT got = CallForObject(L"GetCamera", {Int(considerTerrain)}, &object);
  *camera = object != nullptr ? new DispatchCamera(object) : nullptr;
  return got;
}

HRESULT DispatchApplication::GetPointOnTerrainFromScreenCoords(double x, double y, IPointOnTerrainGE** point) {
  if (point == nullptr) {
    return E_POINTER;
  }
  IDispatch* object = nullptr;
  const HRESULT got = CallForObject(L"GetPointOnTerrainFromScreenCoords", {Double(x), Double(y)}, &object);
  *point = object != nullptr ? new DispatchTerrainPoint(object) : nullptr;
  return got;
}

}  // namespace platform::win32

namespace platform::foreign {

// Google Earth runs as a local server; its application interface is dual,
// so the object it hands back is called by name.
HRESULT CreateApplication(IApplicationGE** application) {
  *application = nullptr;
  // The platform's GUIDs are copied field by field into the system's layout before
  // CoCreateInstance takes them.
  const ::GUID classId = win32::FromPlatform(CLSID_ApplicationGE);
  const ::GUID interfaceId = win32::FromPlatform(IID_IApplicationGE);
  IUnknown* object = nullptr;
  HRESULT created =
      ::CoCreateInstance(classId, nullptr, CLSCTX_LOCAL_SERVER, interfaceId, reinterpret_cast<void**>(&object));
  if (FAILED(created)) {
    return created;
  }
  IDispatch* dispatch = nullptr;
  created = object->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&dispatch));
  object->Release();
  if (FAILED(created)) {
    return created;
  }
  *application = new win32::DispatchApplication(dispatch);
  return S_OK;
}

}  // namespace platform::foreign
