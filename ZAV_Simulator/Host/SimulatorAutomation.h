#pragma once
// The simulator's automation server: the application, camera and terrain
// point objects that answer the autopilot's calls through the platform's
// IApplicationGE, as Google Earth's automation server answers it. They ask
// the running simulator through an AutomationLink; the camera's geometry is
// the model's AutomationCamera.

#include <memory>

#include "ZAV_Platform/Core/Automation.h"
#include "ZAV_Simulator/Host/AutomationLink.h"

namespace simulator {

inline constexpr int kSimulatorVersionMajor = 7;
inline constexpr int kSimulatorVersionMinor = 3;
inline constexpr int kSimulatorVersionBuild = 9345;

// A new application object holding one reference.
platform::IApplicationGE* NewSimulatorApplication(std::shared_ptr<AutomationLink> link);
// Makes CoCreateInstance hand out application objects on this link.
void RegisterSimulatorAutomation(std::shared_ptr<AutomationLink> link);

}  // namespace simulator
