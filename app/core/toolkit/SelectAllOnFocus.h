#pragma once
// Value boxes whose whole text is selected when they get the focus, so the next keystroke
// replaces the value instead of extending it ("10" clicked and typed over gives "10", not
// "010"). The keyboard's focus and the mouse's are treated alike: the click that gives the
// focus does not put the caret where the mouse hit; a later click into the focused box does.
class QLineEdit;

namespace vorn {

void selectAllOnFocus(QLineEdit* box);

} // namespace vorn
