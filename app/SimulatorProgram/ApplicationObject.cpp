/*
 * Serves IApplicationGE by forwarding each call to the simulator's application held in a ComPtr.
 * Camera and terrain-point results are wrapped in CameraObject and TerrainPointObject, so clients
 * receive this server's dispatch objects rather than the simulator's. The version getters pass
 * straight through. GetRenderHwnd answers with the program's own window once the simulator has
 * replied.
 */
#include "app/SimulatorProgram/ApplicationObject.h"

#include <utility>

#include "app/SimulatorProgram/CameraObject.h"
#include "app/SimulatorProgram/TerrainPointObject.h"

namespace ornavel {

ApplicationObject::ApplicationObject(platform::ComPtr<platform::IApplicationGE> application, HWND renderWindow)
    : application_(std::move(application)), renderWindow_(renderWindow) {}

HRESULT ApplicationObject::GetCamera(int considerTerrainOcclusion, ICameraInfoGE** camera) {
  if (camera == nullptr) {
    return E_POINTER;
  }
  *camera = nullptr;
  platform::ComPtr<platform::ICameraInfoGE> simulators;
  // On failure the simulator's HRESULT is returned unchanged.
  const platform::HRESULT hr = application_->GetCamera(considerTerrainOcclusion, simulators.put());
  if (FAILED(hr)) {
    return hr;
  }
  *camera = new CameraObject(std::move(simulators));
  return S_OK;
}

HRESULT ApplicationObject::GetRenderHwnd(OLE_HANDLE* hwnd) {
  if (hwnd == nullptr) {
    return E_POINTER;
  }
  *hwnd = 0;
  // The simulator says whether it is still there; its window is shown in ours.
  platform::HWND simulators = 0;
  const platform::HRESULT hr = application_->GetRenderHwnd(&simulators);
  if (FAILED(hr)) {
    return hr;
  }
  *hwnd = HandleToUlong(renderWindow_);
  return S_OK;
}

// Null-pointer handling for the version getters is left to the simulator's application.
HRESULT ApplicationObject::get_VersionMajor(int* major) { return application_->get_VersionMajor(major); }

HRESULT ApplicationObject::get_VersionMinor(int* minor) { return application_->get_VersionMinor(minor); }

HRESULT ApplicationObject::get_VersionBuild(int* build) { return application_->get_VersionBuild(build); }

HRESULT ApplicationObject::GetPointOnTerrainFromScreenCoords(double screen_x, double screen_y,
                                                             IPointOnTerrainGE** point) {
  if (point == nullptr) {
    return E_POINTER;
  }
  *point = nullptr;
  platform::ComPtr<platform::IPointOnTerrainGE> simulators;
  const platform::HRESULT hr = application_->GetPointOnTerrainFromScreenCoords(screen_x, screen_y, simulators.put());
  if (FAILED(hr)) {
    return hr;
  }
  *point = new TerrainPointObject(std::move(simulators));
  return S_OK;
}

}  // namespace ornavel
