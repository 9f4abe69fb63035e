// The separators of the user's locale, as the calculations' number masks take them.
#pragma once

#include <QLocale>

#include "shell/core/number_format.h"

namespace sky {

NumberFormat LocaleNumberFormat(const QLocale& locale = QLocale());

} // namespace sky
