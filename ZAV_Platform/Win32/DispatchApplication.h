#pragma once
// Google Earth's application, camera and terrain point as the autopilot
// calls them, over the automation objects the system hands back. Each holds
// its object's reference and is counted like one.

#include <atomic>

#include "ZAV_Platform/Core/Automation.h"
#include "ZAV_Platform/Win32/DispatchCaller.h"

namespace platform::win32 {

class DispatchCamera final : public ICameraInfoGE {
 public:
  explicit DispatchCamera(IDispatch* camera) : camera_(camera) {}
  ULONG AddRef() override { return ++references_; }
  ULONG Release() override;
  HRESULT put_FocusPointAltitudeMode(AltitudeModeGE mode) override;
  HRESULT get_FocusPointLatitude(double* degrees) override { return camera_.GetDouble(L"FocusPointLatitude", degrees); }
  HRESULT get_FocusPointLongitude(double* degrees) override {
    return camera_.GetDouble(L"FocusPointLongitude", degrees);
  }
  HRESULT get_FocusPointAltitude(double* metres) override { return camera_.GetDouble(L"FocusPointAltitude", metres); }
  HRESULT get_Range(double* metres) override { return camera_.GetDouble(L"Range", metres); }
  HRESULT get_Tilt(double* degrees) override { return camera_.GetDouble(L"Tilt", degrees); }
  HRESULT get_Azimuth(double* degrees) override { return camera_.GetDouble(L"Azimuth", degrees); }

 private:
  std::atomic<ULONG> references_{1};
  DispatchCaller camera_;
};

class DispatchTerrainPoint final : public IPointOnTerrainGE {
 public:
  explicit DispatchTerrainPoint(IDispatch* point) : point_(point) {}
  ULONG AddRef() override { return ++references_; }
  ULONG Release() override;
  HRESULT get_Latitude(double* degrees) override { return point_.GetDouble(L"Latitude", degrees); }
  HRESULT get_Longitude(double* degrees) override { return point_.GetDouble(L"Longitude", degrees); }
  HRESULT get_Altitude(double* metres) override { return point_.GetDouble(L"Altitude", metres); }

 private:
  std::atomic<ULONG> references_{1};
  DispatchCaller point_;
};

class DispatchApplication final : public IApplicationGE {
 public:
  explicit DispatchApplication(IDispatch* application) : application_(application) {}
  ULONG AddRef() override { return ++references_; }
  ULONG Release() override;
  // The render window comes back as a foreign window's handle.
  HRESULT GetRenderHwnd(HWND* window) override;
  HRESULT get_VersionMajor(int* major) override { return application_.GetInt(L"VersionMajor", major); }
  HRESULT get_VersionMinor(int* minor) override { return application_.GetInt(L"VersionMinor", minor); }
  HRESULT get_VersionBuild(int* build) override { return application_.GetInt(L"VersionBuild", build); }
  HRESULT GetCamera(BOOL considerTerrain, ICameraInfoGE** camera) override;
  HRESULT GetPointOnTerrainFromScreenCoords(double x, double y, IPointOnTerrainGE** point) override;

 private:
  // A method returning an automation object: the object, or null and the error.
  HRESULT CallForObject(const wchar_t* name, std::vector<VARIANT> arguments, IDispatch** object);

  std::atomic<ULONG> references_{1};
  DispatchCaller application_;
};

}  // namespace platform::win32
