#include "NumberBox.h"

#include "Messages.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace vorn {

namespace {

// "&Static Head Inlet:" reads "Static Head Inlet" to the user: the mnemonic marks a letter,
// "&&" stands for one "&", and the colon only introduces the box.
QString shownCaption(const QString& text) {
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == '&' && i + 1 < text.size()) {
            ++i;
        }
        shown += text[i];
    }
    shown = shown.trimmed();
    if (shown.endsWith(':')) {
        shown.chop(1);
    }
    return shown.trimmed();
}

// The label left of the box in the grid that holds it.
const QLabel* labelBeside(const QLineEdit* box) {
    const QWidget* parent = box->parentWidget();
    if (parent == nullptr) {
        return nullptr;
    }
    for (const QGridLayout* grid : parent->findChildren<QGridLayout*>()) {
        const int index = grid->indexOf(box);
        if (index < 0) {
            continue;
        }
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
        const QLayoutItem* item = column > 0 ? grid->itemAtPosition(row, column - 1) : nullptr;
        return item != nullptr ? qobject_cast<const QLabel*>(item->widget()) : nullptr;
    }
    return nullptr;
}

QString refusalText(const char* reason, const QLineEdit* box) {
    const QString caption = boxCaption(box);
    return refusesSign(reason)
               ? QString("The value you entered in \"%1\" is not positive!").arg(caption)
               : QString("The value you entered in \"%1\" is not a number !").arg(caption);
}

} // namespace

QString boxCaption(const QLineEdit* box) {
    if (const QLabel* label = labelBeside(box)) {
        return shownCaption(label->text());
    }
    for (const QWidget* w = box->parentWidget(); w != nullptr; w = w->parentWidget()) {
        if (const auto* frame = qobject_cast<const QGroupBox*>(w)) {
            return shownCaption(frame->title());
        }
    }
    return box->objectName();
}

std::optional<QString> boxRefusal(const QLineEdit* box, SignRule sign) {
    const std::string text = box->text().toStdString();
    if (const char* reason = typedTextRefusal(text, sign)) {
        return refusalText(reason, box);
    }
    // What a box takes while it is typed into, an empty text or a lone "-", is still no
    // number an action can use.
    if (!numberOfValueText(text)) {
        return refusalText(kNotANumberMessage, box);
    }
    return std::nullopt;
}

bool confirmBoxNumber(QLineEdit* box, SignRule sign) {
    const std::optional<QString> refusal = boxRefusal(box, sign);
    if (!refusal) {
        return true;
    }
    showInformation(*refusal);
    box->setFocus();
    return false;
}

} // namespace vorn
