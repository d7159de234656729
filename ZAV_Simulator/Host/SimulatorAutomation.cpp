/*
 * Implements the automation application object and the camera and terrain-point objects it hands
 * out, all reference-counted through Counted. The application asks the AutomationLink for each
 * answer. Camera and terrain-point objects are filled from one sample when created and then never
 * change.
 */
#include "ZAV_Simulator/Host/SimulatorAutomation.h"

#include <atomic>
#include <optional>
#include <utility>

#include "ZAV_Simulator/Model/AutomationCamera.h"
#include "ZAV_Simulator/Model/Earth.h"

namespace simulator {

using platform::HRESULT;
using platform::S_OK;

namespace {

// Reference counting shared by the three kinds of object.
template <class Interface>
class Counted : public Interface {
 public:
  // The count starts at 1, so whoever calls new owns the first reference. Being atomic, it may be
  // counted from any thread.
  platform::ULONG AddRef() override { return ++references_; }
  platform::ULONG Release() override {
    const platform::ULONG left = --references_;
    if (left == 0) {
      // Deleting through Counted reaches the derived object because the destructor is virtual.
      delete this;
    }
    return left;
  }

 protected:
  virtual ~Counted() = default;

 private:
  std::atomic<platform::ULONG> references_{1};
};

// Writes value only through a non-null pointer; a null one gives E_POINTER.
template <class T>
HRESULT Put(T* out, T value) {
  if (out == nullptr) {
    return platform::E_POINTER;
  }
  *out = value;
  return S_OK;
}

class CameraInfo final : public Counted<platform::ICameraInfoGE> {
 public:
  // Copies the view, so the object reports the aircraft as at the GetCamera call, however long it
  // is held.
  CameraInfo(const CameraView& view, double groundUnderFocusFt)
      : view_(view), groundUnderFocusFt_(groundUnderFocusFt) {}

  HRESULT put_FocusPointAltitudeMode(platform::AltitudeModeGE mode) override {
    // An unknown mode is refused, leaving the current mode as it was.
    if (mode != platform::RelativeToGroundAltitudeGE && mode != platform::AbsoluteAltitudeGE) {
      return platform::E_INVALIDARG;
    }
    mode_ = mode;
    return S_OK;
  }
  HRESULT get_FocusPointLatitude(double* degrees) override { return Put(degrees, view_.focusLatitude); }
  HRESULT get_FocusPointLongitude(double* degrees) override { return Put(degrees, view_.focusLongitude); }
  HRESULT get_FocusPointAltitude(double* metres) override {
    // The focus point lies on the sphere.
    const double feet = mode_ == platform::AbsoluteAltitudeGE ? 0.0 : -groundUnderFocusFt_;
    return Put(metres, feet * kMetresPerFoot);
  }
  HRESULT get_Range(double* metres) override { return Put(metres, view_.rangeFt * kMetresPerFoot); }
  HRESULT get_Tilt(double* degrees) override { return Put(degrees, view_.tiltDeg); }
  HRESULT get_Azimuth(double* degrees) override { return Put(degrees, view_.azimuthDeg); }

 private:
  CameraView view_;
  double groundUnderFocusFt_;
  platform::AltitudeModeGE mode_ = platform::RelativeToGroundAltitudeGE;
};

class PointOnTerrain final : public Counted<platform::IPointOnTerrainGE> {
 public:
  explicit PointOnTerrain(const TerrainPoint& point) : point_(point) {}

  HRESULT get_Latitude(double* degrees) override { return Put(degrees, point_.latitude); }
  HRESULT get_Longitude(double* degrees) override { return Put(degrees, point_.longitude); }
  HRESULT get_Altitude(double* metres) override { return Put(metres, point_.altitudeFt * kMetresPerFoot); }

 private:
  TerrainPoint point_;
};

class Application final : public Counted<platform::IApplicationGE> {
 public:
  explicit Application(std::shared_ptr<AutomationLink> link) : link_(std::move(link)) {}

  HRESULT GetRenderHwnd(platform::HWND* window) override {
    if (window == nullptr) {
      return platform::E_POINTER;
    }
    const std::optional<platform::HWND> render = link_->RenderWindow();
    // Writes zero before failing, so the caller never keeps a stale handle.
    if (!render) {
      *window = 0;
      return platform::RPC_E_DISCONNECTED;
    }
    *window = *render;
    return S_OK;
  }
  HRESULT get_VersionMajor(int* major) override { return Version(major, kSimulatorVersionMajor); }
  HRESULT get_VersionMinor(int* minor) override { return Version(minor, kSimulatorVersionMinor); }
  HRESULT get_VersionBuild(int* build) override { return Version(build, kSimulatorVersionBuild); }

  HRESULT GetCamera(platform::BOOL /*considerTerrain*/, platform::ICameraInfoGE** camera) override {
    if (camera == nullptr) {
      return platform::E_POINTER;
    }
    *camera = nullptr;
    // One sample serves both the view and the ground height, so they describe the same moment.
    const std::optional<AutomationLink::Sample> sample = link_->Observe();
    if (!sample) {
      return platform::RPC_E_DISCONNECTED;
    }
    const CameraView view = AutomationCamera(sample->world->terrain, sample->aircraft).View();
    *camera = new CameraInfo(view, sample->world->terrain.ElevationFt(view.focusLatitude, view.focusLongitude));
    return S_OK;
  }

  HRESULT GetPointOnTerrainFromScreenCoords(double x, double y, platform::IPointOnTerrainGE** point) override {
    if (point == nullptr) {
      return platform::E_POINTER;
    }
    *point = nullptr;
    // Written as a negation so that a NaN coordinate is also refused.
    if (!(x >= -1.0 && x <= 1.0 && y >= -1.0 && y <= 1.0)) {
      return platform::E_INVALIDARG;
    }
    const std::optional<AutomationLink::Sample> sample = link_->Observe();
    if (!sample) {
      return platform::RPC_E_DISCONNECTED;
    }
    *point = new PointOnTerrain(AutomationCamera(sample->world->terrain, sample->aircraft).PointOnTerrain(x, y));
    return S_OK;
  }

 private:
  HRESULT Version(int* out, int value) {
    // The version numbers are constants, but they still fail once the link is cut, like every
    // other call.
    if (!link_->RenderWindow()) {
      return platform::RPC_E_DISCONNECTED;
    }
    return Put(out, value);
  }

  std::shared_ptr<AutomationLink> link_;
};

}  // namespace

// The caller receives the one reference the object starts with.
platform::IApplicationGE* NewSimulatorApplication(std::shared_ptr<AutomationLink> link) {
  return new Application(std::move(link));
}

void RegisterSimulatorAutomation(std::shared_ptr<AutomationLink> link) {
  // Each request from the server makes a new Application. All of them share this one link and are
  // cut together with it.
  platform::RegisterAutomationServer([link] { return NewSimulatorApplication(link); });
}

}  // namespace simulator
