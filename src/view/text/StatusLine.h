#pragma once

// Placeholder until the glyph atlas lands.
#include "view/SpriteDraw.h"
#include "view/StatusText.h"

namespace veltrisa {

using StatusLineDrawList = DrawList<StatusTextCapacity>;
void layoutStatusLine(const StatusText& line, StatusLineDrawList& out);

}  // namespace veltrisa
