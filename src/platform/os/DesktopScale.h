#pragma once

namespace veltrisa {

// How a desktop's settings name its scale, read as a whole-number scale
// (rounded down); 0 when the setting is absent or says nothing usable.

// Dots per inch, 96 a step: 192 is 2, 144 is 1.
int scaleFromDpi(int dpi);

// The X resources (xrdb's RESOURCE_MANAGER text): its Xft.dpi line.
int scaleFromXResources(const char* resources);

// GDK_SCALE, the whole-number scale GTK desktops set.
int scaleFromGdkScale(const char* value);

}  // namespace veltrisa
