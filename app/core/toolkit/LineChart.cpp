#include "LineChart.h"

#include <QCategoryAxis>
#include <QChart>
#include <QClipboard>
#include <QGraphicsLayout>
#include <QGuiApplication>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <QSet>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace vorn {

namespace {
// Category positions: row i sits at x = i + 1, as the chart numbers its categories.
double positionOf(int row) {
    return row + 1.0;
}

constexpr double kMetresPerInch = 0.0254;
constexpr double kScreenDpi = 96.0; // 15 twips per pixel
} // namespace

LineChart::LineChart(QWidget* parent)
    : QChartView(parent), chart_(new QChart), series_(new QLineSeries(chart_)),
      xAxis_(new QCategoryAxis(chart_)), yAxis_(new QValueAxis(chart_)) {
    setChart(chart_); // the view owns the chart
    setRenderHint(QPainter::Antialiasing);
    chart_->addSeries(series_);
    xAxis_->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    chart_->addAxis(xAxis_, Qt::AlignBottom);
    chart_->addAxis(yAxis_, Qt::AlignLeft);
    series_->attachAxis(xAxis_);
    series_->attachAxis(yAxis_);
    chart_->legend()->setVisible(false);
    rebuildAxis();
}

void LineChart::setCategoryScale(bool automatic, int divisionsPerLabel, int divisionsPerTick,
                                 bool /*labelTick*/) {
    autoScale_ = automatic;
    divisionsPerLabel_ = std::max(divisionsPerLabel, 1);
    divisionsPerTick_ = std::max(divisionsPerTick, 1);
    rebuildAxis();
}

void LineChart::setData(const QStringList& rowLabels, const QList<double>& values) {
    labels_ = rowLabels;
    values_ = values.mid(0, labels_.size());
    while (values_.size() < labels_.size()) {
        values_.append(std::nan(""));
    }
    QList<QPointF> points;
    for (int i = 0; i < values_.size(); ++i) {
        if (std::isfinite(values_[i])) {
            points.append({positionOf(i), values_[i]});
        }
    }
    series_->replace(points);
    rebuildRegression();
    rebuildAxis();
}

void LineChart::rebuildAxis() {
    for (const QString& label : xAxis_->categoriesLabels()) {
        xAxis_->remove(label);
    }
    const int n = rowCount();
    const int perTick = autoScale_ ? 1 : divisionsPerTick_;
    const int perLabel = autoScale_ ? 1 : divisionsPerLabel_;
    xAxis_->setStartValue(0.5);
    xAxis_->setRange(0.5, std::max(n, 1) + 0.5);
    // The axis keys its categories by label text: equal labels and the unlabelled ticks are
    // told apart by trailing zero-width spaces, which draw nothing.
    QSet<QString> used;
    for (int i = 0; i < n; i += perTick) {
        QString label = i % perLabel == 0 ? labels_[i] : QString();
        while (used.contains(label)) {
            label += QChar(0x200B);
        }
        used.insert(label);
        xAxis_->append(label, positionOf(i));
    }

    double low = 0;
    double high = 0;
    bool any = false;
    auto include = [&](double v) {
        if (std::isfinite(v)) {
            low = any ? std::min(low, v) : v;
            high = any ? std::max(high, v) : v;
            any = true;
        }
    };
    for (double v : values_) {
        include(v);
    }
    for (const QPointF& p : regressionPoints()) {
        include(p.y());
    }
    if (!any || low == high) {
        low -= 1;
        high += 1;
    }
    yAxis_->setRange(low, high);
    yAxis_->applyNiceNumbers();
}

void LineChart::setTitleText(const QString& title) {
    chart_->setTitle(title);
}
QString LineChart::titleText() const {
    return chart_->title();
}
void LineChart::setXAxisTitle(const QString& title) {
    xAxis_->setTitleText(title);
}
QString LineChart::xAxisTitle() const {
    return xAxis_->titleText();
}
void LineChart::setYAxisTitle(const QString& title) {
    yAxis_->setTitleText(title);
}
QString LineChart::yAxisTitle() const {
    return yAxis_->titleText();
}

void LineChart::setLegendText(const QString& text) {
    series_->setName(text);
    chart_->legend()->setVisible(!text.isEmpty());
}

QString LineChart::legendText() const {
    return series_->name();
}

void LineChart::setStatLineFlag(int flag) {
    statLineFlag_ = flag;
    rebuildRegression();
    rebuildAxis();
}

QList<QPointF> LineChart::regressionPoints() const {
    return regression_ ? regression_->points() : QList<QPointF>();
}

void LineChart::rebuildRegression() {
    if (regression_ != nullptr) {
        chart_->removeSeries(regression_);
        delete regression_;
        regression_ = nullptr;
    }
    if (statLineFlag_ != kStatLineRegression) {
        return;
    }
    // Least squares over the row positions: y = a x + b.
    double n = 0, sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (int i = 0; i < values_.size(); ++i) {
        if (std::isfinite(values_[i])) {
            const double x = positionOf(i);
            n += 1;
            sx += x;
            sy += values_[i];
            sxx += x * x;
            sxy += x * values_[i];
        }
    }
    const double denominator = n * sxx - sx * sx;
    if (n < 2 || denominator == 0) {
        return;
    }
    const double a = (n * sxy - sx * sy) / denominator;
    const double b = (sy - a * sx) / n;
    regression_ = new QLineSeries(chart_);
    for (int i = 0; i < rowCount(); ++i) {
        regression_->append(positionOf(i), a * positionOf(i) + b);
    }
    chart_->addSeries(regression_);
    regression_->attachAxis(xAxis_);
    regression_->attachAxis(yAxis_);
    for (QLegendMarker* marker : chart_->legend()->markers(regression_)) {
        marker->setVisible(false);
    }
}

// The chart is laid out at `layout` (the control's size) and scaled onto the target, so a
// print shows what the screen shows.
void LineChart::renderLaidOut(QPainter* painter, const QRectF& target, const QSizeF& layout) const {
    const QRectF old = chart_->geometry();
    chart_->setGeometry(QRectF(QPointF(0, 0), layout));
    if (chart_->layout() != nullptr) {
        chart_->layout()->activate();
    }
    scene()->render(painter, target, QRectF(QPointF(0, 0), layout), Qt::IgnoreAspectRatio);
    chart_->setGeometry(old);
}

void LineChart::renderTo(QPainter* painter, const QRectF& target) const {
    renderLaidOut(painter, target, size().isEmpty() ? target.size() : QSizeF(size()));
}

QImage LineChart::picture(QSize pixels, int oversample) const {
    if (pixels.isEmpty()) {
        pixels = size();
    }
    oversample = std::max(oversample, 1);
    QImage image(pixels * oversample, QImage::Format_ARGB32_Premultiplied);
    const auto dotsPerMetre =
        static_cast<int>(std::lround(kScreenDpi * oversample / kMetresPerInch));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderLaidOut(&painter, QRectF(QPointF(0, 0), QSizeF(image.size())), QSizeF(pixels));
    return image;
}

void LineChart::copyToClipboard() const {
    QGuiApplication::clipboard()->setImage(picture());
}

} // namespace vorn
