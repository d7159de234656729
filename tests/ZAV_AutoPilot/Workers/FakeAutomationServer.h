#pragma once
// A stand-in for the simulator's automation server, registered with the
// platform for as long as it lives: it answers with what the test set and
// notes what it was asked. Its objects are made and called on the COM
// interface thread while the test looks on, so everything sits behind a lock.

#include <functional>
#include <mutex>
#include <vector>

#include "ZAV_Platform/Core/Automation.h"

namespace workers_test {

using platform::HRESULT;
using platform::S_OK;

struct Answers {
  platform::HWND renderWindow = 0x4242;
  int versionMajor = 7;
  int versionMinor = 3;
  int versionBuild = 6;
  bool hasCamera = true;
  double latitude = 51.5;
  double longitude = -0.5;
  double rangeMetres = 1000.0;
  double tilt = 60.0;
  double azimuth = -90.0;  // the server's range is -180 .. 180
  HRESULT tiltResult = S_OK;
  // Terrain altitude in metres at the screen point (0, y); null: no point.
  std::function<double(double y)> terrainMetres = [](double) { return 30.48; };
  HRESULT altitudeResult = S_OK;
};

struct Asked {
  int applicationsMade = 0;
  int objectsAlive = 0;  // applications, cameras and points not yet released
  int renderWindowQuestions = 0;
  int cameras = 0;
  std::vector<double> probes;  // the y of each terrain point asked for
};

class FakeAutomationServer {
 public:
  FakeAutomationServer() {
    platform::RegisterAutomationServer([this]() -> platform::IApplicationGE* {
      {
        std::lock_guard lock(mutex_);
        ++asked_.applicationsMade;
      }
      return new Application(*this);
    });
  }
  ~FakeAutomationServer() { platform::RevokeAutomationServer(); }
  FakeAutomationServer(const FakeAutomationServer&) = delete;
  FakeAutomationServer& operator=(const FakeAutomationServer&) = delete;

  void Revoke() { platform::RevokeAutomationServer(); }
  void Change(const std::function<void(Answers&)>& change) {
    std::lock_guard lock(mutex_);
    change(answers_);
  }
  Asked WhatWasAsked() const {
    std::lock_guard lock(mutex_);
    return asked_;
  }

 private:
  // One reference on creation, as COM hands objects out.
  template <class Interface>
  class Object : public Interface {
   public:
    explicit Object(FakeAutomationServer& server) : server_(server) {
      std::lock_guard lock(server_.mutex_);
      ++server_.asked_.objectsAlive;
    }
    virtual ~Object() = default;
    platform::ULONG AddRef() override { return ++references_; }
    platform::ULONG Release() override {
      const platform::ULONG left = --references_;
      if (left == 0) {
        {
          std::lock_guard lock(server_.mutex_);
          --server_.asked_.objectsAlive;
        }
        delete this;
      }
      return left;
    }

   protected:
    FakeAutomationServer& server_;

   private:
    platform::ULONG references_ = 1;
  };

  class Camera : public Object<platform::ICameraInfoGE> {
   public:
    using Object::Object;
    HRESULT put_FocusPointAltitudeMode(platform::AltitudeModeGE mode) override {
      return mode == platform::AbsoluteAltitudeGE ? S_OK : platform::E_INVALIDARG;
    }
    HRESULT get_FocusPointLatitude(double* degrees) override { return Give(degrees, &Answers::latitude); }
    HRESULT get_FocusPointLongitude(double* degrees) override { return Give(degrees, &Answers::longitude); }
    HRESULT get_FocusPointAltitude(double* metres) override {
      *metres = 0.0;
      return S_OK;
    }
    HRESULT get_Range(double* metres) override { return Give(metres, &Answers::rangeMetres); }
    HRESULT get_Tilt(double* degrees) override {
      Give(degrees, &Answers::tilt);
      std::lock_guard lock(server_.mutex_);
      return server_.answers_.tiltResult;
    }
    HRESULT get_Azimuth(double* degrees) override { return Give(degrees, &Answers::azimuth); }

   private:
    HRESULT Give(double* out, double Answers::*field) {
      std::lock_guard lock(server_.mutex_);
      *out = server_.answers_.*field;
      return S_OK;
    }
  };

  class Point : public Object<platform::IPointOnTerrainGE> {
   public:
    Point(FakeAutomationServer& server, double metres) : Object(server), metres_(metres) {}
    HRESULT get_Latitude(double* degrees) override {
      *degrees = 0.0;
      return S_OK;
    }
    HRESULT get_Longitude(double* degrees) override {
      *degrees = 0.0;
      return S_OK;
    }
    HRESULT get_Altitude(double* metres) override {
      *metres = metres_;
      std::lock_guard lock(server_.mutex_);
      return server_.answers_.altitudeResult;
    }

   private:
    double metres_;
  };

  class Application : public Object<platform::IApplicationGE> {
   public:
    using Object::Object;
    HRESULT GetRenderHwnd(platform::HWND* window) override {
      std::lock_guard lock(server_.mutex_);
      ++server_.asked_.renderWindowQuestions;
      *window = server_.answers_.renderWindow;
      return S_OK;
    }
    HRESULT get_VersionMajor(int* major) override { return GiveVersion(major, &Answers::versionMajor); }
    HRESULT get_VersionMinor(int* minor) override { return GiveVersion(minor, &Answers::versionMinor); }
    HRESULT get_VersionBuild(int* build) override { return GiveVersion(build, &Answers::versionBuild); }
    HRESULT GetCamera(platform::BOOL /*considerTerrain*/, platform::ICameraInfoGE** camera) override {
      bool hasCamera = false;
      {
        std::lock_guard lock(server_.mutex_);
        ++server_.asked_.cameras;
        hasCamera = server_.answers_.hasCamera;
      }
      *camera = hasCamera ? new Camera(server_) : nullptr;
      return hasCamera ? S_OK : platform::E_FAIL;
    }
    HRESULT GetPointOnTerrainFromScreenCoords(double /*x*/, double y, platform::IPointOnTerrainGE** point) override {
      std::function<double(double)> terrain;
      {
        std::lock_guard lock(server_.mutex_);
        server_.asked_.probes.push_back(y);
        terrain = server_.answers_.terrainMetres;
      }
      *point = terrain ? new Point(server_, terrain(y)) : nullptr;
      return terrain ? S_OK : platform::E_FAIL;
    }

   private:
    HRESULT GiveVersion(int* out, int Answers::*field) {
      std::lock_guard lock(server_.mutex_);
      *out = server_.answers_.*field;
      return S_OK;
    }
  };

  mutable std::mutex mutex_;
  Answers answers_;
  Asked asked_;
};

}  // namespace workers_test
