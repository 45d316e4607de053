#pragma once

namespace veltrisa {

// How a desktop's settings name its scale, read as a whole-number scale
// (rounded down); 0 when the setting is absent or says nothing usable.

// Dots per inch, 96 a step: 192 is 2, 144 is 1.
int scaleFromDpi(int dpi);

// The text of a dots-per-inch setting (X's Xft.dpi): a whole number, a
// fraction counted by its whole part, blanks around it ignored.
int scaleFromDpiText(const char* text);

// GDK_SCALE, the whole-number scale GTK desktops set.
int scaleFromGdkScale(const char* value);

}  // namespace veltrisa
