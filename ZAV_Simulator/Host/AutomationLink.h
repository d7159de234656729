#pragma once
// What the automation server's objects ask the running simulator through:
// the aircraft as it is now, the render window and the world. The simulator
// cuts the link when it stops; objects still held then answer
// RPC_E_DISCONNECTED.

#include <functional>
#include <memory>
#include <mutex>
#include <optional>

#include "ZAV_Platform/Core/Types.h"
#include "ZAV_Simulator/Model/TruthSnapshot.h"
#include "ZAV_Simulator/Model/World.h"

namespace simulator {

class AutomationLink {
 public:
  // observe: the aircraft as it is now (the host advances the model to its
  // clock first). Called on the automation client's thread, under this link's
  // lock: it must not call Disconnect.
  using Observer = std::function<TruthSnapshot()>;

  AutomationLink(std::shared_ptr<const World> world, platform::HWND renderWindow, Observer observe);

  // Copies what the automation objects need, or nothing once cut.
  struct Sample {
    TruthSnapshot aircraft;
    platform::HWND renderWindow = 0;
    std::shared_ptr<const World> world;
  };
  std::optional<Sample> Observe();
  std::optional<platform::HWND> RenderWindow();
  void Disconnect();

 private:
  std::mutex mutex_;
  std::shared_ptr<const World> world_;
  platform::HWND renderWindow_;
  Observer observe_;
};

}  // namespace simulator
