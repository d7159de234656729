#pragma once
// A point on the terrain a client asked for, served over COM: the
// simulator's read through.

#include "ZAV_Platform/Core/Automation.h"

#include "ZAV_Platform/Win32/WindowsApi.h"

#include "ApplicationGE.h"
#include "app/SimulatorProgram/DispatchObject.h"

namespace ornavel {

class TerrainPointObject final : public DispatchObject<IPointOnTerrainGE> {
 public:
  explicit TerrainPointObject(platform::ComPtr<platform::IPointOnTerrainGE> point);

  HRESULT STDMETHODCALLTYPE get_Latitude(double* latitude) override;
  HRESULT STDMETHODCALLTYPE get_Longitude(double* longitude) override;
  HRESULT STDMETHODCALLTYPE get_Altitude(double* altitude) override;

 private:
  platform::ComPtr<platform::IPointOnTerrainGE> point_;
};

}  // namespace ornavel
