/*
 * Gathers the Qt layer's display probe and chart writer for the program.
 */
#include "app/Qt/QtProgramParts.h"

#include "ZAV_UI/DisplayProbe.h"
#include "app/Qt/QtChartWriter.h"

namespace ornavel {

ProgramParts QtProgramParts() {
  // Static, so the pointer handed out in parts stays valid after return.
  static const QtChartWriter charts;
  ProgramParts parts;
  parts.probeDisplay = [] {
    const ui::DisplayProbe probe = ui::ProbeDisplay();
    return DisplayCheck{probe.named, probe.usable, probe.problem};
  };
  parts.charts = &charts;
  return parts;
}

}  // namespace ornavel
