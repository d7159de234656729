/*
 * Hands every refresh the panel logic asks for, with its message, to the function the widget
 * supplied.
 */
#include "ZAV_UI/MainWindow/NormalViewPanelLogic.h"

#include <utility>

namespace ui {

NormalViewPanelLogic::NormalViewPanelLogic(std::function<void(platform::UINT)> refresh)
    : refresh_(std::move(refresh)) {}

void NormalViewPanelLogic::ZAV_Refresh(platform::UINT message) { refresh_(message); }

}  // namespace ui
