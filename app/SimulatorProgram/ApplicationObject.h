#pragma once
// Google Earth's application object served over COM: the simulator's
// application read through, its render window the real window that shows
// the simulator's picture and takes the input posted to it.

#include "ZAV_Platform/Core/Automation.h"

#include "ZAV_Platform/Win32/WindowsApi.h"

#include "ApplicationGE.h"
#include "app/SimulatorProgram/DispatchObject.h"

namespace ornavel {

class ApplicationObject final : public DispatchObject<IApplicationGE> {
 public:
  ApplicationObject(platform::ComPtr<platform::IApplicationGE> application, HWND renderWindow);

  HRESULT STDMETHODCALLTYPE GetCamera(int considerTerrainOcclusion, ICameraInfoGE** camera) override;
  HRESULT STDMETHODCALLTYPE GetRenderHwnd(OLE_HANDLE* hwnd) override;
  HRESULT STDMETHODCALLTYPE get_VersionMajor(int* major) override;
  HRESULT STDMETHODCALLTYPE get_VersionMinor(int* minor) override;
  HRESULT STDMETHODCALLTYPE get_VersionBuild(int* build) override;
  HRESULT STDMETHODCALLTYPE GetPointOnTerrainFromScreenCoords(double screen_x, double screen_y,
                                                              IPointOnTerrainGE** point) override;

 private:
  platform::ComPtr<platform::IApplicationGE> application_;
  HWND renderWindow_;
};

}  // namespace ornavel
