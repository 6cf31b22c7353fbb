/*
 * Gives the window helpers one path to the shared message hook: each helper turns its QString text
 * and title into a showMessage request, filling an empty title with applicationTitle() first, so a
 * recorder sees what the user would. showBox is the QMessageBox answer to such a request, and
 * installMessageBoxes makes it the hook.
 */
#include "Messages.h"

#include "Hooks.h"
#include "Version.h"

#include <QApplication>
#include <QMessageBox>

namespace vorn {

namespace {
// Buttons default to Ok, so only askYesNo asks for Yes and No; the answer comes back from
// whichever hook is installed.
MessageAnswer show(const QString& text, MessageIcon icon, const QString& title,
                   MessageButtons buttons = MessageButtons::Ok) {
    const QString shown = title.isEmpty() ? applicationTitle() : title;
    return showMessage(text.toStdString(), icon, shown.toStdString(), buttons);
}

QMessageBox::Icon qtIcon(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Critical:
        return QMessageBox::Critical;
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::Exclamation:
        return QMessageBox::Warning;
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

// Code that calls showMessage directly may send no title, so the title is filled here as well.
MessageAnswer showBox(const MessageRequest& request) {
    const QString title =
        request.title.empty() ? applicationTitle() : QString::fromStdString(request.title);
    // Only YesNo gets the Yes and No buttons; any other button set shows a lone Ok.
    const bool question = request.buttons == MessageButtons::YesNo;
    QMessageBox box(qtIcon(request.icon), title, QString::fromStdString(request.text),
                    question ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok,
                    QApplication::activeWindow());
    // Messages quote names the user typed ("Confirm deletion of graph ..."): shown as typed.
    box.setTextFormat(Qt::PlainText);
    const int answer = box.exec();
    // Without a question the answer is Ok, however the box was closed.
    if (!question) {
        return MessageAnswer::Ok;
    }
    // Any answer but Yes, closing the box included, counts as No.
    return answer == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
}
} // namespace

void showInformation(const QString& text, const QString& title) {
    show(text, MessageIcon::Information, title);
}

void showExclamation(const QString& text, const QString& title) {
    show(text, MessageIcon::Exclamation, title);
}

void showCritical(const QString& text, const QString& title) {
    show(text, MessageIcon::Critical, title);
}

void showPlain(const QString& text, const QString& title) {
    show(text, MessageIcon::None, title);
}

bool askYesNo(const QString& text, const QString& title) {
    return show(text, MessageIcon::Question, title, MessageButtons::YesNo) == MessageAnswer::Yes;
}

void installMessageBoxes() {
    setMessageHook(showBox);
}

} // namespace vorn
