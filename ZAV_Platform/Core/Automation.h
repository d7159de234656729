#pragma once
// Google Earth's automation interface, shaped as the autopilot calls it:
// CoInitialize, CoCreateInstance of the application class, then the
// application's render window, versions, camera and terrain points. A server
// (the built-in simulator) registers a factory; without one, CoCreateInstance
// fails and hands back null, as when Google Earth is not installed.

#include <cstdint>
#include <functional>

#include "ZAV_Platform/Core/Types.h"

namespace platform {

using HRESULT = std::int32_t;
using BOOL = int;
using ULONG = std::uint32_t;

inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT E_NOINTERFACE = static_cast<HRESULT>(0x80004002u);
inline constexpr HRESULT E_POINTER = static_cast<HRESULT>(0x80004003u);
inline constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005u);
inline constexpr HRESULT E_INVALIDARG = static_cast<HRESULT>(0x80070057u);
inline constexpr HRESULT CLASS_E_NOAGGREGATION = static_cast<HRESULT>(0x80040110u);
inline constexpr HRESULT REGDB_E_CLASSNOTREG = static_cast<HRESULT>(0x80040154u);
inline constexpr HRESULT CO_E_NOTINITIALIZED = static_cast<HRESULT>(0x800401F0u);
inline constexpr HRESULT RPC_E_DISCONNECTED = static_cast<HRESULT>(0x80010108u);

inline constexpr DWORD CLSCTX_INPROC_SERVER = 0x1;
inline constexpr DWORD CLSCTX_INPROC_HANDLER = 0x2;
inline constexpr DWORD CLSCTX_LOCAL_SERVER = 0x4;

struct GUID {
  std::uint32_t Data1 = 0;
  std::uint16_t Data2 = 0;
  std::uint16_t Data3 = 0;
  std::uint8_t Data4[8] = {};
  friend bool operator==(const GUID&, const GUID&) = default;
};

// {8097D7E9-DB9E-4AEF-9B28-61D82A1DF784}
inline constexpr GUID CLSID_ApplicationGE{0x8097D7E9, 0xDB9E, 0x4AEF, {0x9B, 0x28, 0x61, 0xD8, 0x2A, 0x1D, 0xF7, 0x84}};
// {2830837B-D4E8-48C6-B6EE-04633372ABE4}
inline constexpr GUID IID_IApplicationGE{0x2830837B, 0xD4E8, 0x48C6, {0xB6, 0xEE, 0x04, 0x63, 0x33, 0x72, 0xAB, 0xE4}};

// How a camera's focus point altitude is meant; the autopilot asks for absolute.
enum AltitudeModeGE : int { RelativeToGroundAltitudeGE = 1, AbsoluteAltitudeGE = 2 };

// Reference counted like COM objects: each object handed out carries one
// reference that its receiver gives back with Release.
class IUnknownGE {
 public:
  virtual ULONG AddRef() = 0;
  virtual ULONG Release() = 0;

 protected:
  ~IUnknownGE() = default;
};

class ICameraInfoGE : public IUnknownGE {
 public:
  virtual HRESULT put_FocusPointAltitudeMode(AltitudeModeGE mode) = 0;
  virtual HRESULT get_FocusPointLatitude(double* degrees) = 0;
  virtual HRESULT get_FocusPointLongitude(double* degrees) = 0;
  virtual HRESULT get_FocusPointAltitude(double* metres) = 0;
  virtual HRESULT get_Range(double* metres) = 0;     // camera to focus point
  virtual HRESULT get_Tilt(double* degrees) = 0;     // 0 = looking straight down
  virtual HRESULT get_Azimuth(double* degrees) = 0;  // -180 .. 180, 0 = north

 protected:
  ~ICameraInfoGE() = default;
};

class IPointOnTerrainGE : public IUnknownGE {
 public:
  virtual HRESULT get_Latitude(double* degrees) = 0;
  virtual HRESULT get_Longitude(double* degrees) = 0;
  virtual HRESULT get_Altitude(double* metres) = 0;

 protected:
  ~IPointOnTerrainGE() = default;
};

class IApplicationGE : public IUnknownGE {
 public:
  virtual HRESULT GetRenderHwnd(HWND* window) = 0;
  virtual HRESULT get_VersionMajor(int* major) = 0;
  virtual HRESULT get_VersionMinor(int* minor) = 0;
  virtual HRESULT get_VersionBuild(int* build) = 0;
  virtual HRESULT GetCamera(BOOL considerTerrain, ICameraInfoGE** camera) = 0;
  // x and y in -1 .. +1 across the view, (0, 0) its centre, y = +1 its top.
  virtual HRESULT GetPointOnTerrainFromScreenCoords(double x, double y, IPointOnTerrainGE** point) = 0;

 protected:
  ~IApplicationGE() = default;
};

// Per thread, as COM: CoCreateInstance needs CoInitialize on the calling thread.
HRESULT CoInitialize(void* reserved);
void CoUninitialize();
// Only CLSID_ApplicationGE with IID_IApplicationGE is known; *object is null on failure.
HRESULT CoCreateInstance(const GUID& clsid, void* outer, DWORD context, const GUID& iid, void** object);

// The server side. The factory returns a new application object holding one
// reference, or null; it is called on the thread that calls CoCreateInstance.
using ApplicationFactory = std::function<IApplicationGE*()>;
void RegisterAutomationServer(ApplicationFactory factory);
// After this, CoCreateInstance fails; objects already handed out stay the
// server's to answer (the simulator answers them with RPC_E_DISCONNECTED).
void RevokeAutomationServer();

// Holds one reference and gives it back on destruction.
template <class T>
class ComPtr {
 public:
  ComPtr() = default;
  explicit ComPtr(T* adopted) : p_(adopted) {}
  ComPtr(const ComPtr&) = delete;
  ComPtr& operator=(const ComPtr&) = delete;
  ComPtr(ComPtr&& other) noexcept : p_(other.p_) { other.p_ = nullptr; }
  ComPtr& operator=(ComPtr&& other) noexcept {
    if (this != &other) {
      Reset();
      p_ = other.p_;
      other.p_ = nullptr;
    }
    return *this;
  }
  ~ComPtr() { Reset(); }

  T* get() const { return p_; }
  T* operator->() const { return p_; }
  T& operator*() const { return *p_; }
  explicit operator bool() const { return p_ != nullptr; }
  // For out parameters: releases what is held and lends the slot.
  T** put() {
    Reset();
    return &p_;
  }
  void Reset() {
    if (p_ != nullptr) {
      p_->Release();
      p_ = nullptr;
    }
  }

 private:
  T* p_ = nullptr;
};

}  // namespace platform
