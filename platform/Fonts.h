// Fonts the windows name, and the metric-compatible fonts that stand in for them on Linux.
#pragma once

#include <QFont>
#include <QString>

namespace tobble {

// Maps the Windows font names the layout uses onto installed look-alikes. Call once at start.
void installFontSubstitutions();

// A font by name and point size (fractional sizes such as 8.25 are kept).
QFont namedFont(const QString& family, double points, bool bold = false, bool italic = false);

// The default dialog font: 8.25 pt sans serif.
QFont dialogFont();

}  // namespace tobble
