/*
 * Each getter hands the client's out pointer to the simulator's point and returns its HRESULT
 * unchanged, so values and failures are the simulator's own.
 */
#include "app/SimulatorProgram/TerrainPointObject.h"

#include <utility>

namespace ornavel {

TerrainPointObject::TerrainPointObject(platform::ComPtr<platform::IPointOnTerrainGE> point)
    : point_(std::move(point)) {}

HRESULT TerrainPointObject::get_Latitude(double* latitude) { return point_->get_Latitude(latitude); }

HRESULT TerrainPointObject::get_Longitude(double* longitude) { return point_->get_Longitude(longitude); }

HRESULT TerrainPointObject::get_Altitude(double* altitude) { return point_->get_Altitude(altitude); }

}  // namespace ornavel
