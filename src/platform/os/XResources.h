#pragma once

namespace veltrisa {

// The desktop's scale that an X session's resources (xrdb's
// RESOURCE_MANAGER text) give in Xft.dpi, matched as Xlib's resource
// manager matches them for every X program; 0 when they name none.
int scaleFromXResources(const char* resources);

}  // namespace veltrisa
