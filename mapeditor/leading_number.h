#pragma once
// The settings dialog's reading of a number field: leading blanks, an optional sign and the
// leading digits; text that does not start with a number gives 0. Values beyond the int range
// stop at its ends.

#include <QString>

namespace dusk {

int LeadingNumber(const QString& text);

}  // namespace dusk
