#include "LineChart.h"

#include "AxisTicks.h"
#include "NumberText.h"

#include <QChart>
#include <QClipboard>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QGuiApplication>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLocale>
#include <QPainter>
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
// What the chart's title item keeps free on either side of its text, with a pixel for the
// rounding of the text's own measure.
constexpr double kTitleTextMargin = 5.0;

// The value axis writes its numbers as the program writes every number: ASCII digits, the
// user's decimal separator and no group separators ("25000", never "25,000", which reads as
// 25 where "," separates decimals). The axis formats through a locale: the C locale where the
// separator is ".", else one that writes "," for it.
QLocale axisNumberLocale() {
    QLocale locale =
        decimalSeparator() == ',' ? QLocale(QLocale::German, QLocale::Germany) : QLocale::c();
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}
} // namespace

LineChart::LineChart(QWidget* parent)
    // The chart goes to the view at its construction: the view owns it. Handing it over
    // later with setChart would leave the view's own first chart to nobody.
    : QChartView(new QChart, parent), chart_(QChartView::chart()), series_(new QLineSeries(chart_)),
      xAxis_(new QValueAxis(chart_)), yAxis_(new QValueAxis(chart_)) {
    setRenderHint(QPainter::Antialiasing);
    chart_->addSeries(series_);
    xAxis_->setTickType(QValueAxis::TicksDynamic);
    xAxis_->setTickAnchor(positionOf(0));
    xAxis_->setMinorTickCount(0);
    xAxis_->setLabelFormat(QStringLiteral("%.0f"));
    xAxis_->setLabelsBrush(Qt::transparent);
    chart_->addAxis(xAxis_, Qt::AlignBottom);
    chart_->addAxis(yAxis_, Qt::AlignLeft);
    series_->attachAxis(xAxis_);
    series_->attachAxis(yAxis_);
    // Axis numbers as every number the user reads (axisNumberLocale).
    chart_->setLocalizeNumbers(true);
    chart_->legend()->setVisible(false);
    connect(chart_, &QChart::plotAreaChanged, this, &LineChart::placeAxisLabels);
    // A picture lays the chart out at another size: the title's lines follow every size.
    connect(chart_, &QGraphicsWidget::geometryChanged, this, &LineChart::showTitle);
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
    const int n = rowCount();
    const int perTick = autoScale_ ? 1 : divisionsPerTick_;
    const int perLabel = autoScale_ ? 1 : divisionsPerLabel_;
    xAxis_->setRange(0.5, std::max(n, 1) + 0.5);
    xAxis_->setTickInterval(perTick);
    for (QGraphicsSimpleTextItem* item : axisLabels_) {
        delete item;
    }
    axisLabels_.clear();
    for (int i = 0; i < n; i += perTick) {
        auto* item =
            new QGraphicsSimpleTextItem(i % perLabel == 0 ? labels_[i] : QString(), chart_);
        item->setData(0, positionOf(i));
        axisLabels_.push_back(item);
    }
    placeAxisLabels();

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
    const AxisTicks ticks = niceAxisTicks(low, high);
    chart_->setLocale(axisNumberLocale());
    yAxis_->setRange(ticks.min, ticks.max);
    yAxis_->setTickCount(ticks.count);
    // As many digits as neighbouring ticks need to read apart.
    yAxis_->setLabelFormat(QStringLiteral("%.%1g").arg(labelDigits(ticks)));
}

void LineChart::placeAxisLabels() {
    const QRectF plot = chart_->plotArea();
    const double span = xAxis_->max() - xAxis_->min();
    double lastRight = -1e9;
    for (QGraphicsSimpleTextItem* item : axisLabels_) {
        item->setFont(xAxis_->labelsFont());
        item->setBrush(QBrush(Qt::black));
        const double x =
            plot.left() + (item->data(0).toDouble() - xAxis_->min()) / span * plot.width();
        const double width = item->boundingRect().width();
        // Below the tick marks, in the room the axis keeps for its own (invisible) numbers.
        item->setPos(x - width / 2, plot.bottom() + 6);
        // A label that would overlap the one before it is left out, so dense curves stay
        // readable.
        const bool fits = item->text().isEmpty() || x - width / 2 >= lastRight + 4;
        item->setVisible(fits);
        if (fits && !item->text().isEmpty()) {
            lastRight = x + width / 2;
        }
    }
}

QStringList LineChart::axisLabels() const {
    QStringList texts;
    for (const QGraphicsSimpleTextItem* item : axisLabels_) {
        texts << item->text();
    }
    return texts;
}

QStringList LineChart::valueAxisLabels() const {
    // The axis keeps its labels to itself: they are the upright texts left of the plot area,
    // each beside its tick; the axis title stands turned on its side further out.
    const QRectF plot = chart_->plotArea();
    std::vector<std::pair<double, QString>> shown;
    for (const QGraphicsItem* item : scene()->items()) {
        const auto* text = dynamic_cast<const QGraphicsTextItem*>(item);
        if (text == nullptr || !text->isVisible() || text->rotation() != 0 ||
            text->toPlainText().isEmpty()) {
            continue;
        }
        const QRectF box = text->sceneBoundingRect();
        if (box.right() <= plot.left() + 1 && box.center().y() >= plot.top() - 1 &&
            box.center().y() <= plot.bottom() + 1) {
            shown.emplace_back(-box.center().y(), text->toPlainText());
        }
    }
    std::sort(shown.begin(), shown.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    QStringList texts;
    for (const auto& [height, label] : shown) {
        texts << label;
    }
    return texts;
}

void LineChart::setTitleText(const QString& title) {
    title_ = title;
    showTitle();
}
QString LineChart::titleText() const {
    return title_;
}

void LineChart::setTitleWordWrap(bool wrap) {
    titleWordWrap_ = wrap;
    showTitle();
}

QStringList LineChart::titleLines() const {
    if (!titleWordWrap_) {
        return {title_};
    }
    // The room the chart's layout leaves the title: its contents less the chart's margins
    // and the title item's own margins.
    const double contents = chart_->layout() != nullptr ? chart_->layout()->contentsRect().width()
                                                        : chart_->size().width();
    const QMargins margins = chart_->margins();
    const double available = contents - margins.left() - margins.right() - 2 * kTitleTextMargin;
    const QFontMetricsF metrics(chart_->titleFont());
    QStringList lines;
    QString line;
    for (const QString& word : title_.split(' ')) {
        const QString joined = line.isEmpty() ? word : line + ' ' + word;
        if (!line.isEmpty() && metrics.horizontalAdvance(joined) > available) {
            lines << line;
            line = word;
        } else {
            line = joined;
        }
    }
    lines << line;
    return lines;
}

void LineChart::showTitle() {
    const QStringList lines = titleLines();
    // The chart reads its title as rich text; a pump's name shows as stored.
    if (lines.size() <= 1) {
        chart_->setTitle(title_.toHtmlEscaped());
        return;
    }
    // Rich text is also the title's only way to more than one line.
    QStringList escaped;
    for (const QString& line : lines) {
        escaped << line.toHtmlEscaped();
    }
    chart_->setTitle(QStringLiteral("<center>") + escaped.join(QStringLiteral("<br>")) +
                     QStringLiteral("</center>"));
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
    legend_ = text;
    // The legend reads the series' name as rich text; a graph's name shows as typed.
    series_->setName(text.toHtmlEscaped());
    chart_->legend()->setVisible(!text.isEmpty());
}

QString LineChart::legendText() const {
    return legend_;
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

template <class Look> auto LineChart::laidOutAt(const QSizeF& layout, Look&& look) const {
    const QRectF old = chart_->geometry();
    chart_->setGeometry(QRectF(QPointF(0, 0), layout));
    if (chart_->layout() != nullptr) {
        chart_->layout()->activate();
    }
    const auto seen = look();
    chart_->setGeometry(old);
    return seen;
}

// The chart is laid out at `layout` (the control's size) and scaled onto the target, so a
// print shows what the screen shows.
void LineChart::renderLaidOut(QPainter* painter, const QRectF& target, const QSizeF& layout) const {
    laidOutAt(layout, [&] {
        scene()->render(painter, target, QRectF(QPointF(0, 0), layout), Qt::IgnoreAspectRatio);
        return true;
    });
}

bool LineChart::showsTextsWholeAt(const QSizeF& size) const {
    return laidOutAt(size, [&] {
        // The chart cuts a text that has no room to "..."; a title item may also reach
        // beyond the chart instead.
        QStringList wanted;
        for (const QString& text : {title_, xAxisTitle(), yAxisTitle()}) {
            if (!text.simplified().isEmpty()) {
                wanted << text.simplified();
            }
        }
        const QRectF bounds = QRectF(QPointF(0, 0), size).adjusted(-1, -1, 1, 1);
        for (const QGraphicsItem* item : scene()->items()) {
            const auto* text = dynamic_cast<const QGraphicsTextItem*>(item);
            // The x axis's own numbers are drawn transparent: they only keep room.
            if (text == nullptr || !text->isVisible() || text->defaultTextColor().alpha() == 0) {
                continue;
            }
            const QString shown = text->toPlainText().simplified();
            if (shown.contains(QStringLiteral("...")) && !wanted.contains(shown)) {
                return false;
            }
            if (bounds.contains(text->sceneBoundingRect())) {
                wanted.removeOne(shown);
            }
        }
        return wanted.isEmpty();
    });
}

QSize LineChart::smallestWholeSize(const QSize& design) const {
    // More room never cuts a text that less room showed whole: the smallest step that
    // shows them is found by halving the steps in question.
    constexpr int kSteps = 20;
    const auto sizeAt = [&design](int step) { return QSizeF(design) * step / kSteps; };
    int fits = 2 * kSteps;
    int cut = kSteps / 5 - 1;
    while (fits - cut > 1) {
        const int step = (fits + cut) / 2;
        (showsTextsWholeAt(sizeAt(step)) ? fits : cut) = step;
    }
    return sizeAt(fits).toSize();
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
