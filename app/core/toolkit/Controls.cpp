#include "Controls.h"

#include "RuntimeError.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextDocument>
#include <QVariant>

namespace vorn {

QString plainToolTip(const QString& text) {
    // A tooltip reads a text that looks like HTML as rich text; escaped, and kept on the
    // lines it has, it shows its own characters.
    return Qt::mightBeRichText(text)
               ? QStringLiteral("<p style='white-space:pre'>%1</p>").arg(text.toHtmlEscaped())
               : text;
}

namespace {
constexpr int errObjectRequired = 424;
constexpr int errInvalidPropertyValue = 380;
constexpr int errInvalidArrayIndex = 381;

void checkIndex(const QComboBox* combo, int index, int error) {
    if (index < 0 || index >= combo->count()) {
        throw RuntimeError(error, error == errInvalidPropertyValue
                                      ? "Invalid property value"
                                      : "Invalid property array index");
    }
}
} // namespace

void setTwipsGeometry(QWidget* widget, int left, int top, int width, int height) {
    widget->setGeometry(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width),
                        twipsToPixels(height));
}

int textBoxWidthFor(const QLineEdit* box, const QString& text) {
    // The box's own size hint is room for 17 "x" plus its frame and margins; the frame and
    // margins stay, the text is exchanged.
    const QFontMetrics metrics = box->fontMetrics();
    return box->sizeHint().width() - 17 * metrics.horizontalAdvance(QLatin1Char('x')) +
           metrics.horizontalAdvance(text) + 1;
}

void fitWidthToText(QLineEdit* box, const QString& sample) {
    box->setMinimumWidth(textBoxWidthFor(box, sample));
}

void showPlain(QLabel* label, const QString& text) {
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
}

QLineEdit* makeTwin(QWidget* parent, const QString& name) {
    auto* twin = new QLineEdit(parent);
    twin->setObjectName(name);
    twin->setVisible(false);
    return twin;
}

QObject* findControl(const QObject* window, const QString& name) {
    QObject* found = window ? window->findChild<QObject*>(name) : nullptr;
    if (found == nullptr) {
        throw RuntimeError(errObjectRequired, "Object required: " + name.toStdString());
    }
    return found;
}

void fillCombo(QComboBox* combo, const QStringList& items, const QList<int>& data) {
    const QSignalBlocker block(combo);
    combo->clear();
    for (int i = 0; i < items.size(); ++i) {
        combo->addItem(items[i], i < data.size() ? data[i] : 0);
    }
    combo->setCurrentIndex(-1);
}

void addComboItem(QComboBox* combo, const QString& text, int data, int position) {
    const QSignalBlocker block(combo);
    const int selected = combo->currentIndex();
    const bool append = position < 0 || position >= combo->count();
    const int at = append ? combo->count() : position;
    combo->insertItem(at, text, data);
    // Inserting into an empty list selects the new item; our lists keep "no selection".
    combo->setCurrentIndex(selected < 0 ? -1 : (selected >= at ? selected + 1 : selected));
}

void clearCombo(QComboBox* combo) {
    const QSignalBlocker block(combo);
    combo->clear();
}

void setComboIndexQuietly(QComboBox* combo, int index) {
    if (index != -1) {
        checkIndex(combo, index, errInvalidPropertyValue);
    }
    const QSignalBlocker block(combo);
    combo->setCurrentIndex(index);
}

namespace {

constexpr const char* kSelectedByCode = "vornSelectedByCode";

// Marks a combo's click handling as run by code for as long as it runs; a nested selection
// of the same combo leaves the mark as it found it.
class SelectedByCode {
public:
    explicit SelectedByCode(QComboBox* combo)
        : combo_(combo), before_(combo->property(kSelectedByCode)) {
        combo_->setProperty(kSelectedByCode, true);
    }
    ~SelectedByCode() {
        if (combo_) { // a handler may have closed the window that held it
            combo_->setProperty(kSelectedByCode, before_);
        }
    }
    SelectedByCode(const SelectedByCode&) = delete;
    SelectedByCode& operator=(const SelectedByCode&) = delete;

private:
    QPointer<QComboBox> combo_;
    QVariant before_;
};

} // namespace

void selectComboIndex(QComboBox* combo, int index) {
    checkIndex(combo, index, errInvalidPropertyValue);
    {
        const QSignalBlocker block(combo);
        combo->setCurrentIndex(index);
    }
    const SelectedByCode mark(combo);
    emit combo->activated(index);
}

bool isSelectedByCode(const QComboBox* combo) {
    return combo->property(kSelectedByCode).toBool();
}

int comboItemData(const QComboBox* combo, int index) {
    checkIndex(combo, index, errInvalidArrayIndex);
    return combo->itemData(index, Qt::UserRole).toInt();
}

void setComboItemData(QComboBox* combo, int index, int data) {
    checkIndex(combo, index, errInvalidArrayIndex);
    combo->setItemData(index, data, Qt::UserRole);
}

void clearDefaultButtons(QWidget* window) {
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
}

} // namespace vorn
