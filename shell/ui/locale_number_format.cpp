// Fills a NumberFormat from a QLocale; see locale_number_format.h.
#include "shell/ui/locale_number_format.h"

namespace sky {

NumberFormat LocaleNumberFormat(const QLocale& locale) {
    NumberFormat format;
    format.ThousandsSeparator = locale.groupSeparator().toStdString();
    format.DecimalSign = locale.decimalPoint().toStdString();
    return format;
}

} // namespace sky
