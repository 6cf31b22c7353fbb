#pragma once
// Boxes whose whole text is selected when they get the focus, so that typing replaces the
// value instead of extending it.
class QLineEdit;

namespace vorn {

void selectWholeTextOnFocus(QLineEdit* box);

} // namespace vorn
