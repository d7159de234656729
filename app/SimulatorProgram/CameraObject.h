#pragma once
// The camera a client asked for, served over COM: the simulator's camera
// info read through, as it was when asked for. As Google Earth's, a value
// the client may change; changing it moves nothing.

#include <optional>

#include "ZAV_Platform/Core/Automation.h"

#include "ZAV_Platform/Win32/WindowsApi.h"

#include "ApplicationGE.h"
#include "app/SimulatorProgram/DispatchObject.h"

namespace ornavel {

class CameraObject final : public DispatchObject<ICameraInfoGE> {
 public:
  explicit CameraObject(platform::ComPtr<platform::ICameraInfoGE> camera);

  HRESULT STDMETHODCALLTYPE get_FocusPointLatitude(double* latitude) override;
  HRESULT STDMETHODCALLTYPE put_FocusPointLatitude(double latitude) override;
  HRESULT STDMETHODCALLTYPE get_FocusPointLongitude(double* longitude) override;
  HRESULT STDMETHODCALLTYPE put_FocusPointLongitude(double longitude) override;
  HRESULT STDMETHODCALLTYPE get_FocusPointAltitude(double* altitude) override;
  HRESULT STDMETHODCALLTYPE put_FocusPointAltitude(double altitude) override;
  HRESULT STDMETHODCALLTYPE get_FocusPointAltitudeMode(AltitudeModeGE* mode) override;
  HRESULT STDMETHODCALLTYPE put_FocusPointAltitudeMode(AltitudeModeGE mode) override;
  HRESULT STDMETHODCALLTYPE get_Range(double* range) override;
  HRESULT STDMETHODCALLTYPE put_Range(double range) override;
  HRESULT STDMETHODCALLTYPE get_Tilt(double* tilt) override;
  HRESULT STDMETHODCALLTYPE put_Tilt(double tilt) override;
  HRESULT STDMETHODCALLTYPE get_Azimuth(double* azimuth) override;
  HRESULT STDMETHODCALLTYPE put_Azimuth(double azimuth) override;

 private:
  using Getter = platform::HRESULT (platform::ICameraInfoGE::*)(double*);
  // What the client set, else the simulator's.
  HRESULT Read(Getter getter, const std::optional<double>& set, double* value);

  platform::ComPtr<platform::ICameraInfoGE> camera_;
  // The simulator's camera starts relative to the ground, as Google Earth's.
  AltitudeModeGE mode_ = RelativeToGroundAltitudeGE;
  std::optional<double> latitude_;
  std::optional<double> longitude_;
  std::optional<double> altitude_;
  std::optional<double> range_;
  std::optional<double> tilt_;
  std::optional<double> azimuth_;
};

}  // namespace ornavel
