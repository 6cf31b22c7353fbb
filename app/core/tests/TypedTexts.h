#pragma once
// Texts that read as no number, and the way a user gets them into a number box: typed key by
// key, or pasted where no key of the keyboard types them.
#include "TestHooks.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>

#include <algorithm>
#include <vector>

namespace vorn::test {

// A second separator, separators of both kinds, a sign behind the digits, a grouping space,
// an exponent the program never writes, and full-width digits.
inline std::vector<QString> notANumberTexts() {
    return {"1.2.3", "1,5,5", "5-", "1 000", "1e5", QString::fromUtf8("１２")};
}

// Replaces the box's text as the user does: selects it, then types the new text key by key.
// A message box that comes up stops the typing: being modal, it takes the keys that follow.
// A text with characters no key types is pasted.
inline void enterText(QLineEdit* box, const QString& text, const MessageRecorder& messages) {
    box->selectAll();
    if (text.isEmpty()) {
        QTest::keyClick(box, Qt::Key_Backspace);
        return;
    }
    const bool typeable =
        std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
    if (!typeable) {
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        return;
    }
    const auto before = messages.messages.size();
    for (const QChar c : text) {
        QTest::keyClick(box, c.toLatin1());
        if (messages.messages.size() != before) {
            return;
        }
    }
}

} // namespace vorn::test
