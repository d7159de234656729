#pragma once
// The program's own icons, painted rather than loaded: the window icon, and
// the normal-view panel's marker lamp for the marker zones 0 … 3 (none, outer,
// middle, inner marker: dark, blue, amber, white, as a cockpit's lamps).

#include <QIcon>
#include <QPixmap>

namespace ui {

inline constexpr int kMarkerZones = 4;
inline constexpr int kMarkerIconSide = 32;  // pixels

// A zone outside 0 … 3 is a broken invariant.
QPixmap MarkerIcon(int zone);
QIcon ProgramIcon();

}  // namespace ui
