/*
 * Wraps the simulator's camera info. Each numeric getter returns the value a client last put, or
 * otherwise reads the simulator's camera at that moment. The numeric puts are only stored locally
 * in optionals and never reach the simulator. The altitude mode works differently: its put goes to
 * the simulator first and is remembered only if accepted, and its get always answers the
 * remembered mode.
 */
#include "app/SimulatorProgram/CameraObject.h"

#include <utility>

namespace ornavel {

CameraObject::CameraObject(platform::ComPtr<platform::ICameraInfoGE> camera) : camera_(std::move(camera)) {}

HRESULT CameraObject::Read(Getter getter, const std::optional<double>& set, double* value) {
  if (value == nullptr) {
    return E_POINTER;
  }
  // A stored value wins from then on, whatever the simulator's camera later reports.
  if (set) {
    *value = *set;
    return S_OK;
  }
  // Calls through a member-function pointer on the wrapped interface; for example, get_Range
  // passes &ICameraInfoGE::get_Range.
  return ((*camera_).*getter)(value);
}

HRESULT CameraObject::get_FocusPointLatitude(double* latitude) {
  return Read(&platform::ICameraInfoGE::get_FocusPointLatitude, latitude_, latitude);
}

HRESULT CameraObject::put_FocusPointLatitude(double latitude) {
  latitude_ = latitude;
  return S_OK;
}

HRESULT CameraObject::get_FocusPointLongitude(double* longitude) {
  return Read(&platform::ICameraInfoGE::get_FocusPointLongitude, longitude_, longitude);
}

HRESULT CameraObject::put_FocusPointLongitude(double longitude) {
  longitude_ = longitude;
  return S_OK;
}

HRESULT CameraObject::get_FocusPointAltitude(double* altitude) {
  return Read(&platform::ICameraInfoGE::get_FocusPointAltitude, altitude_, altitude);
}

HRESULT CameraObject::put_FocusPointAltitude(double altitude) {
  altitude_ = altitude;
  return S_OK;
}

HRESULT CameraObject::get_FocusPointAltitudeMode(AltitudeModeGE* mode) {
  if (mode == nullptr) {
    return E_POINTER;
  }
  *mode = mode_;
  return S_OK;
}

HRESULT CameraObject::put_FocusPointAltitudeMode(AltitudeModeGE mode) {
  // The simulator's camera says which modes there are.
  const platform::HRESULT hr = camera_->put_FocusPointAltitudeMode(static_cast<platform::AltitudeModeGE>(mode));
  // A rejected mode leaves mode_ unchanged, and the simulator's error goes back to the client.
  if (SUCCEEDED(hr)) {
    mode_ = mode;
  }
  return hr;
}

HRESULT CameraObject::get_Range(double* range) { return Read(&platform::ICameraInfoGE::get_Range, range_, range); }

HRESULT CameraObject::put_Range(double range) {
  range_ = range;
  return S_OK;
}

HRESULT CameraObject::get_Tilt(double* tilt) { return Read(&platform::ICameraInfoGE::get_Tilt, tilt_, tilt); }

HRESULT CameraObject::put_Tilt(double tilt) {
  tilt_ = tilt;
  return S_OK;
}

HRESULT CameraObject::get_Azimuth(double* azimuth) {
  return Read(&platform::ICameraInfoGE::get_Azimuth, azimuth_, azimuth);
}

HRESULT CameraObject::put_Azimuth(double azimuth) {
  azimuth_ = azimuth;
  return S_OK;
}

}  // namespace ornavel
