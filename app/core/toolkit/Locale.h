#pragma once
// The user's decimal separator, taken from QLocale() (the default locale, which follows the
// system's and can be set by tests with QLocale::setDefault).
namespace vorn {

char localeDecimalSeparator();

// Feeds localeDecimalSeparator() to vorn::setDecimalSeparator and puts the C library's
// number formatting back to "C" (QApplication takes over the user's locale at start), so
// only our own number text follows the user. Call after the QApplication exists.
void applyLocale();

} // namespace vorn
