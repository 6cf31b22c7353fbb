#pragma once
// The unit converter: ten rows of boxes, one box per unit of a quantity. Leaving a box
// converts its value into every other unit of its row. The viscosity row needs the
// density in the first density box for its centipoise unit, and follows that box.
#include <QWidget>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

class QEvent;
class QFrame;
class QLabel;
class QLineEdit;

class QV_XConverter : public QWidget {
    Q_OBJECT

public:
    explicit QV_XConverter(QWidget* parent = nullptr);

    // The conversions of the control's unit table. A positive densityValue handed to a
    // centipoise conversion is first written into the density box, as if typed there.
    double SIConversion(double value, const QString& type, int index, double densityValue = 0);
    double SIInvConversion(double value, const QString& type, int index, double densityValue = 0);
    double SolveEquation(double a, double b, double c) const;

    // Leaving box `index` of row `row` (see ConverterRows.h); the focus-out filter calls it.
    void boxLostFocus(int row, int index);
    void txtDensity_LostFocus(int index);
    void txtViscosity_LostFocus(int index);

    QLineEdit* box(int row, int index) const;
    QLabel* unitCaption(int row, int index) const;
    std::uint8_t measurementSystem() const { return iMeasurementSystem_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct RowWidgets {
        QLabel* type = nullptr;
        std::vector<QLineEdit*> boxes;
        std::vector<QLabel*> captions;
    };

    void UserControl_Initialize();
    void buildRows(QFrame* frame);
    void applyTabOrder();
    void applyMeasurementSystem();
    QLineEdit* densityBox() const;
    std::optional<double> densityFromBox() const;
    void showRowFrom(int row, double base, int except);
    void refreshViscosity();
    void convertCentipoiseDensity(const QString& type, int index, double densityValue);

    std::array<RowWidgets, 10> rows_;
    std::uint8_t iMeasurementSystem_ = 0;
    // The viscosity row's value in m2/s before rounding for display. A density change
    // converts again from it: its six-decimal text in the m2/s box would turn 1.5 cSt into
    // 2 cSt and anything up to 0.5 cSt into 0.
    std::optional<double> viscosityBase_;
    bool leaving_ = false;
};
