/*
 * Builds the converter widget and reacts to the user leaving a box. The constructor lays out a
 * grid from converterRows, with one even grid row per quantity and box, caption and rule columns
 * per unit. It then chains the Tab order, which needs the boxes. Last, it reads the measurement
 * system, which renames a caption and so needs the captions. Every box carries this widget's event
 * filter, and a real focus-out converts the box to the base unit and rewrites the rest of its row.
 * The viscosity row depends on the first density box and keeps its unrounded base in
 * viscosityBase_ so that a density change can convert again.
 */
#include "QV_XConverter.h"

#include "Conversions.h"
#include "ConverterRows.h"
#include "Hooks.h"
#include "NumberText.h"
#include "Rounding.h"
#include "UnitTable.h"

#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QVBoxLayout>

#include <algorithm>

using namespace vorn::unitrix;

namespace {

const char* const kDensityMessage =
    "Calculation of Viscosity in cP needs knowledge of liquid's density.";

// Passes the byte length, so the whole std::string is decoded as UTF-8.
QString fromUtf8(const std::string& s) {
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

QFont fontOf(const char* family, double points) {
    QFont f(QString::fromLatin1(family));
    f.setPointSizeF(points);
    return f;
}

QFrame* line(QWidget* parent, QFrame::Shape shape, const std::string& name) {
    auto* l = new QFrame(parent);
    l->setFrameShape(shape);
    l->setFrameShadow(QFrame::Sunken);
    l->setObjectName(fromUtf8(name));
    return l;
}

// A wrapped caption must still show its longest word whole.
int longestWordWidth(const QLabel* label) {
    int widest = 0;
    for (const QString& word : label->text().split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        widest = std::max(widest, label->fontMetrics().horizontalAdvance(word));
    }
    // Two pixels of slack beyond the widest word.
    return widest + 2;
}

// The box's own size hint is room for 17 "x" plus its frame and margins; the frame and
// margins stay, the text is exchanged.
int boxWidthFor(const QLineEdit* box, const QString& text) {
    const QFontMetrics metrics = box->fontMetrics();
    return box->sizeHint().width() - 17 * metrics.horizontalAdvance(QLatin1Char('x')) +
           metrics.horizontalAdvance(text) + 1;
}

// Grid columns: row caption, a rule, then per unit its box, its caption and a rule.
constexpr int boxColumn(int unit) {
    // Unit 0's box is column 2, its caption column 3 and its rule column 4; unit 5's box lands at
    // column 17.
    return 2 + 3 * unit;
}
// Quantities sit on even grid rows and rules on odd ones, so ten rows end at grid row 18.
constexpr int kLastGridRow = 2 * (kRowCount - 1);

// The horizontal rule below each row, by row: their names were given in another order.
constexpr int kRuleBelowRow[kRowCount - 1] = {0, 2, 3, 1, 4, 5, 6, 7, 8};

} // namespace

QV_XConverter::QV_XConverter(QWidget* parent) : QWidget(parent) {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(8, 8, 4, 4);
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frameType"));
    frame->setFrameShape(QFrame::Box);
    outer->addWidget(frame);
    buildRows(frame);
    applyTabOrder();
    UserControl_Initialize();
}

void QV_XConverter::buildRows(QFrame* frame) {
    auto* grid = new QGridLayout(frame);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(2);
    const QFont typeFont = fontOf("Calibri", 8.25);
    const QFont boxFont = fontOf("Arial", 6.75);
    const QFont captionFont = fontOf("Times New Roman", 8.25);
    for (int r = 0; r < kRowCount; ++r) {
        const ConverterRow& desc = converterRows()[r];
        RowWidgets& row = rows_[r];
        row.type = new QLabel(QString::fromUtf8(desc.quantity), frame);
        row.type->setObjectName(fromUtf8(indexedName("lblType", r)));
        row.type->setFont(typeFont);
        grid->addWidget(row.type, 2 * r, 0);
        for (int i = 0; i < static_cast<int>(desc.captions.size()); ++i) {
            auto* box = new QLineEdit(frame);
            box->setObjectName(fromUtf8(indexedName(desc.boxName, i)));
            box->setFont(boxFont);
            // Room at the box's small font for any value a row shows in plain figures:
            // 15 significant digits, the separator and a sign.
            box->setFixedWidth(boxWidthFor(box, QStringLiteral("-0000000000.00000")));
            // Sends each box's focus-out to eventFilter below.
            box->installEventFilter(this);
            row.boxes.push_back(box);
            grid->addWidget(box, 2 * r, boxColumn(i));

            auto* caption = new QLabel(QString::fromUtf8(desc.captions[i].text), frame);
            caption->setObjectName(fromUtf8(indexedName(desc.labelName, i)));
            caption->setFont(captionFont);
            if (desc.captions[i].twoLines) {
                caption->setWordWrap(true);
                caption->setMinimumWidth(longestWordWidth(caption));
            }
            row.captions.push_back(caption);
            grid->addWidget(caption, 2 * r, boxColumn(i) + 1);
        }
        if (r + 1 < kRowCount) {
            // A column span of -1 stretches the rule to the grid's last column.
            grid->addWidget(line(frame, QFrame::HLine, indexedName("lineX", kRuleBelowRow[r])),
                            2 * r + 1, 0, 1, -1);
        }
    }
    grid->addWidget(line(frame, QFrame::VLine, "Line1"), 0, 1, kLastGridRow + 1, 1);
    // Rules follow the captions of units 0 to 4 only, in columns 4, 7, 10, 13 and 16; no rule
    // follows unit 5.
    for (int i = 0; i < 5; ++i) {
        grid->addWidget(line(frame, QFrame::VLine, indexedName("lineY", i)), 0, boxColumn(i) + 2,
                        kLastGridRow + 1, 1);
    }
    // Column 19, after the last caption, takes all the spare width, which keeps the grid packed to
    // the left.
    grid->setColumnStretch(boxColumn(5) + 2, 1);
}

void QV_XConverter::applyTabOrder() {
    QWidget* previous = nullptr;
    // Each pair is linked to the one before it; box() uses at(), so a pair with no built box
    // throws std::out_of_range.
    for (const auto& [row, index] : boxTabOrder()) {
        QWidget* next = box(row, index);
        if (previous != nullptr) {
            setTabOrder(previous, next);
        }
        previous = next;
    }
}

void QV_XConverter::UserControl_Initialize() {
    // A setting that does not read as a byte is treated as "none chosen".
    const std::string stored = vorn::getSetting("VORN", "Measurement", "System", "0");
    try {
        const std::optional<double> value = vorn::textToNumber(stored);
        // The setting goes through the number reader; toByte may throw, and any std::exception
        // leaves the system at 0.
        iMeasurementSystem_ = value ? vorn::toByte(*value) : 0;
    } catch (const std::exception&) {
        iMeasurementSystem_ = 0;
    }
    // Refills the shared unit table before any conversion this widget makes; its result is not
    // checked.
    InitUnitTable();
    applyMeasurementSystem();
}

void QV_XConverter::applyMeasurementSystem() {
    QLabel* centipoise = unitCaption(kViscosityRow, kCentipoiseUnit);
    // Any value other than 1 or 2 keeps the catalogue caption "mPas (cP)" with its wrapping.
    if (iMeasurementSystem_ == 1) {
        centipoise->setText(QStringLiteral("mPas(cP)"));
    } else if (iMeasurementSystem_ == 2) {
        // US users know the unit by this name; it fits on one line.
        centipoise->setText(QStringLiteral("Cps"));
        centipoise->setWordWrap(false);
    }
}

QLineEdit* QV_XConverter::box(int row, int index) const {
    return rows_.at(static_cast<size_t>(row)).boxes.at(static_cast<size_t>(index));
}

QLabel* QV_XConverter::unitCaption(int row, int index) const {
    return rows_.at(static_cast<size_t>(row)).captions.at(static_cast<size_t>(index));
}

QLineEdit* QV_XConverter::densityBox() const {
    return box(kDensityRow, 0);
}

std::optional<double> QV_XConverter::densityFromBox() const {
    // Reads the base-unit density box, in kg/m3. Empty or unreadable text gives nullopt, which
    // makes centipoise conversions 0.
    return vorn::textToNumber(densityBox()->text().toStdString());
}

bool QV_XConverter::eventFilter(QObject* watched, QEvent* event) {
    // While leaving_ is set, a focus-out caused by the handler itself is passed on without
    // converting again.
    if (event->type() != QEvent::FocusOut || leaving_) {
        return QWidget::eventFilter(watched, event);
    }
    // Switching to another window or opening a context menu does not leave the box.
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) {
        return QWidget::eventFilter(watched, event);
    }
    // Only the converter's own boxes convert; other watched objects fall through.
    for (int r = 0; r < kRowCount; ++r) {
        const auto& boxes = rows_[r].boxes;
        for (int i = 0; i < static_cast<int>(boxes.size()); ++i) {
            if (boxes[i] == watched) {
                // The handler may move the focus itself; that is no second leaving.
                QScopedValueRollback<bool> guard(leaving_, true);
                boxLostFocus(r, i);
                // The event is never consumed, so the box still handles its own focus-out.
                return QWidget::eventFilter(watched, event);
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void QV_XConverter::boxLostFocus(int row, int index) {
    QLineEdit* left = box(row, index);
    // An emptied box shows 0, and the row is converted from zero.
    if (left->text().isEmpty()) {
        left->setText(QStringLiteral("0"));
    }
    // Only an empty density box stops here; unreadable density text goes on and gives a centipoise
    // figure of 0. The stored base is cleared, so a later density change converts the m2/s box's
    // text again.
    if (row == kViscosityRow && densityBox()->text().isEmpty()) {
        viscosityBase_.reset();
        vorn::showMessage(kDensityMessage, vorn::MessageIcon::Information);
        // Any focus-out this causes, for example of a box the user had just entered, arrives while
        // leaving_ is set and is not converted.
        densityBox()->setFocus(Qt::OtherFocusReason);
        return;
    }
    const ConverterRow& desc = converterRows()[row];
    const double base =
        baseFromText(left->text().toStdString(), desc.quantity, index, densityFromBox());
    if (row == kViscosityRow) {
        // Stored before rounding, so a later density change starts from the exact value.
        viscosityBase_ = base;
    }
    // The box that was left keeps the user's text; only the other boxes of its row are rewritten.
    showRowFrom(row, base, index);
    // A new density changes only the centipoise figure, so viscosity is refreshed when its m2/s
    // box holds anything.
    if (row == kDensityRow && !box(kViscosityRow, 0)->text().isEmpty()) {
        refreshViscosity();
    }
}

void QV_XConverter::txtDensity_LostFocus(int index) {
    boxLostFocus(kDensityRow, index);
}

void QV_XConverter::txtViscosity_LostFocus(int index) {
    boxLostFocus(kViscosityRow, index);
}

void QV_XConverter::showRowFrom(int row, double base, int except) {
    const ConverterRow& desc = converterRows()[row];
    // Read once per refresh; only the centipoise unit uses it.
    const std::optional<double> density = densityFromBox();
    const auto& boxes = rows_[row].boxes;
    for (int i = 0; i < static_cast<int>(boxes.size()); ++i) {
        if (i != except) {
            boxes[i]->setText(fromUtf8(textInUnit(base, desc.quantity, i, desc.decimals, density)));
        }
    }
}

// The centipoise box follows the density; the kinematic values stay as they are.
void QV_XConverter::refreshViscosity() {
    if (viscosityBase_) {
        // Passing 0 as except keeps the m2/s box. The other boxes are rewritten from the same
        // base, so only the centipoise figure changes value.
        showRowFrom(kViscosityRow, *viscosityBase_, 0);
    } else {
        // Typed into the m2/s box but never converted (the density was missing then).
        txtViscosity_LostFocus(0);
    }
}

void QV_XConverter::convertCentipoiseDensity(const QString& type, int index, double densityValue) {
    // A non-positive densityValue, including the default 0, leaves the density box alone, and so
    // does any unit other than centipoise.
    if (densityValue > 0 && isCentipoise(type.toStdString(), index)) {
        densityBox()->setText(fromUtf8(vorn::numberToText(densityValue)));
        // Runs the density box's leaving logic as if the user had typed the value there, which
        // refreshes the density row and then the viscosity row.
        txtDensity_LostFocus(0);
    }
}

double QV_XConverter::SIConversion(double value, const QString& type, int index,
                                   double densityValue) {
    convertCentipoiseDensity(type, index, densityValue);
    // The density is read back from the box after any write above, so the conversion uses the
    // density as the box now holds it.
    return vorn::unitrix::SIConversion(value, type.toStdString(), index, densityFromBox());
}

double QV_XConverter::SIInvConversion(double value, const QString& type, int index,
                                      double densityValue) {
    convertCentipoiseDensity(type, index, densityValue);
    return vorn::unitrix::SIInvConversion(value, type.toStdString(), index, densityFromBox());
}

double QV_XConverter::SolveEquation(double a, double b, double c) const {
    return vorn::unitrix::SolveEquation(a, b, c);
}
