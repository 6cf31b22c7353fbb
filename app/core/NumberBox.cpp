#include "NumberBox.h"

#include "CVornCalculator.h"
#include "Controls.h"
#include "Declaration.h"
#include "Messages.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

namespace vorn {

namespace {

// The label the window gave the box as its buddy; it stands beside the box, in the same
// parent.
const QLabel* labelOf(const QLineEdit* box) {
    const QWidget* parent = box->parentWidget();
    if (parent == nullptr) {
        return nullptr;
    }
    for (const QLabel* label : parent->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (label->buddy() == box) {
            return label;
        }
    }
    return nullptr;
}

// The message of a value that needs the density while there is none. The way back that keeps
// the number typed is the density: with it the box's text is converted again. Another unit
// would show the twin's 0 in place of the number.
QString densityNeededMessage(const QLineEdit* box, const QString& what,
                             const QLineEdit* densityBox) {
    return QString("The value in \"%1\" %2, which needs the density.\nPlease enter the density in "
                   "\"%3\".")
        .arg(boxCaption(box), what, boxCaption(densityBox));
}

} // namespace

bool confirmDensity(const std::optional<QString>& refusal, QLineEdit* densityBox) {
    if (!refusal) {
        return true;
    }
    showInformation(*refusal);
    densityBox->setFocus();
    return false;
}

// "&Static Head Inlet:" reads "Static Head Inlet" to the user: the mnemonic marks a letter,
// "&&" stands for one "&", and the colon only introduces the box.
QString shownCaption(const QString& labelText) {
    QString shown;
    for (qsizetype i = 0; i < labelText.size(); ++i) {
        if (labelText[i] == '&' && i + 1 < labelText.size()) {
            ++i;
        }
        shown += labelText[i];
    }
    shown = shown.trimmed();
    if (shown.endsWith(':')) {
        shown.chop(1);
    }
    return shown.trimmed();
}

namespace {
constexpr const char* kCaption = "vornCaption";
} // namespace

void setBoxCaption(QLineEdit* box, const QWidget* caption) {
    box->setProperty(kCaption, QVariant::fromValue(QPointer<const QWidget>(caption)));
}

QString boxCaption(const QLineEdit* box) {
    if (const QLabel* label = labelOf(box)) {
        return shownCaption(label->text());
    }
    const auto* caption = box->property(kCaption).value<QPointer<const QWidget>>().data();
    if (const auto* label = qobject_cast<const QLabel*>(caption)) {
        return shownCaption(label->text());
    }
    if (const auto* frame = qobject_cast<const QGroupBox*>(caption)) {
        return shownCaption(frame->title());
    }
    return box->objectName();
}

QString boxRefusalMessage(TextRefusal refusal, const QString& caption) {
    return refusal == TextRefusal::Negative
               ? QString("The value you entered in \"%1\" is not positive!").arg(caption)
               : QString("The value you entered in \"%1\" is not a number !").arg(caption);
}

std::optional<QString> boxRefusal(const QLineEdit* box, SignRule sign) {
    const TextRefusal refusal = actionTextRefusal(box->text().toStdString(), sign);
    if (refusal == TextRefusal::None) {
        return std::nullopt;
    }
    return boxRefusalMessage(refusal, boxCaption(box));
}

std::optional<QString> densityRefusal(const QLineEdit* box, const QComboBox* unit, double density,
                                      const QLineEdit* densityBox) {
    const std::string quantity = quantityOfUnitCombo(unit->objectName().toStdString());
    const auto number = numberOfValueText(box->text().toStdString());
    const QString unitName = unitOfNumber(box, unit);
    if (!oCalculator || !number || *number == 0 ||
        !unitLacksDensity(*oCalculator, quantity, unitName.toStdString(), density)) {
        return std::nullopt;
    }
    return densityNeededMessage(box, "is in " + unitName, densityBox);
}

std::optional<QString> headDensityRefusal(const QLineEdit* head, double density,
                                          const QLineEdit* densityBox) {
    const auto number = numberOfValueText(head->text().toStdString());
    if (!number || *number == 0 || density > 0) {
        return std::nullopt;
    }
    return densityNeededMessage(head, "is a head of liquid", densityBox);
}

bool confirmHeadDensity(const QLineEdit* head, double density, QLineEdit* densityBox) {
    return confirmDensity(headDensityRefusal(head, density, densityBox), densityBox);
}

bool confirmFieldDensity(const ValueField& field, double density, QLineEdit* densityBox) {
    return confirmDensity(densityRefusal(field.txtValue, field.cbUnit, density, densityBox),
                          densityBox);
}

bool showInChosenUnit(QLineEdit* txtValue, QComboBox* cbUnit, QLineEdit* txtSI, double density,
                      QLineEdit* densityBox) {
    const std::string quantity = quantityOfUnitCombo(cbUnit->objectName().toStdString());
    const std::string unit = cbUnit->currentText().toStdString();
    // Whoever chooses the unit, a number that waits for the density would become the twin's 0.
    const std::optional<QString> noValue =
        densityBox != nullptr ? densityRefusal(txtValue, cbUnit, density, densityBox)
                              : std::nullopt;
    const bool refused = oCalculator && !isSelectedByCode(cbUnit) &&
                         unitLacksDensity(*oCalculator, quantity, unit, density);
    if (!noValue && !refused && convertFromSI(txtValue, cbUnit, txtSI, density)) {
        return true;
    }
    // The list goes back before the message shows, so the number is never seen under the
    // refused unit.
    setComboIndexQuietly(cbUnit, unitIndexOfNumber(txtValue, cbUnit));
    if (noValue) {
        confirmDensity(noValue, densityBox);
    } else if (refused) {
        // The calculator says why a unit needs the density only on the way into SI; asking
        // it for one unit of the refused kind brings exactly that message.
        oCalculator->unitToSI(1.0, quantity, unit, densityForQuantity(quantity, density));
    }
    return false;
}

bool showResultInChosenUnit(QLineEdit* txtValue, QComboBox* cbUnit, QLineEdit* txtSI,
                            double density, QLineEdit* densityBox) {
    if (txtSI->text().isEmpty()) {
        txtValue->clear();
        return true;
    }
    return showInChosenUnit(txtValue, cbUnit, txtSI, density, densityBox);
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
