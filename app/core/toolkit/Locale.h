#pragma once
// The user's decimal separator, taken from QLocale() (the default locale, which follows the
// system's and can be set by tests with QLocale::setDefault).
#include <QString>

namespace vorn {

char localeDecimalSeparator();

// The separator the user's short date format puts between its fields: its first
// punctuation or symbol outside quoted text ("." for "dd.MM.yy", "-" for "yyyy-MM-dd");
// "/" when the format has none (fields split by blanks only).
QString localeDateSeparator();

// Feeds localeDecimalSeparator() to vorn::setDecimalSeparator and puts the C library's
// number formatting back to "C" (QApplication takes over the user's locale at start), so
// only our own number text follows the user. Call after the QApplication exists.
void applyLocale();

} // namespace vorn
