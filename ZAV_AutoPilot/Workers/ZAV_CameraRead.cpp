/*
 * Fills the camera fields of an API record from one camera object, for the COM interface thread's
 * reading.
 */
#include "ZAV_AutoPilot/Workers/ZAV_CameraRead.h"

#include <initializer_list>

#include "ZAV_AutoPilot/Flying/ZAV_EarthConstants.h"

bool ZAV_ReadCameraValues(platform::ICameraInfoGE& camera, ZAV_APIValues& values) {
  bool good = true;
  double rangeMetres = 0.0;
  // A braced list runs its calls in the order written.
  for (const platform::HRESULT result :
       {camera.put_FocusPointAltitudeMode(platform::AbsoluteAltitudeGE),
        camera.get_FocusPointLatitude(&values.FocusPointLatitude),
        camera.get_FocusPointLongitude(&values.FocusPointLongitude), camera.get_Range(&rangeMetres),
        camera.get_Tilt(&values.Tilt), camera.get_Azimuth(&values.Azimuth)}) {
    // Failures are accumulated without short-circuiting: one failure makes the result false, but
    // every call in the list still runs.
    good = result == platform::S_OK && good;
  }
  // Converted even after a failed get_Range; rangeMetres starts at 0, so if the call leaves it
  // unwritten the range is 0.
  values.Range = rangeMetres / ZAV_MetresPerFoot;
  if (values.Azimuth < 0.0) {
    // Example: -90 becomes 270.
    values.Azimuth += 360.0;
  }
  return good;
}
