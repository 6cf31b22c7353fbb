#pragma once
// The two-dimensional line chart used for the pump curves and the viscosity graphs: one
// series whose rows are equally spaced categories on the x axis, each with a label text and
// a value (a NaN value is a point without value: it is left out and the line joins its
// neighbours), titles for the chart and both axes, the series' legend text, and an optional
// least-squares regression line drawn as a second series. The value axis is labelled at
// nice steps, 5 to 10 ticks over the values, with as many digits as the step needs, written
// as the program writes numbers (the user's decimal separator, no group separators); a flat
// curve gets an axis with height around its value (AxisTicks.h). The chart holds no
// engineering logic: it shows the values it is given.
//
// The x axis is a value axis over the row positions (row i at i + 1) whose own numbers are
// drawn invisible, only to reserve their room; the row labels are drawn into that room by
// the chart, centred on their rows. Qt's category axes were no fit: they key categories by
// label text (equal labels, as two points of equal speed give, would merge) and cut labels
// to the width of one category, so most labels of a dense curve showed as "...".
#include <QChartView>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

class QChart;
class QGraphicsSimpleTextItem;
class QLineSeries;
class QValueAxis;

namespace vorn {

class LineChart : public QChartView {
    Q_OBJECT
public:
    static constexpr int kChartType2dLine = 3;
    static constexpr int kStatLineNone = 0;
    static constexpr int kStatLineRegression = 16;

    explicit LineChart(QWidget* parent = nullptr);

    // Only the two-dimensional line chart (3) is drawn; other types are accepted and drawn
    // the same way.
    void setChartType(int type) { chartType_ = type; }
    int chartType() const { return chartType_; }

    // The category scale of the x axis: with `automatic` true a label at every category;
    // otherwise a label every `divisionsPerLabel` and a tick every `divisionsPerTick`
    // categories. `labelTick` true centres labels on the ticks (the only placement drawn).
    void setCategoryScale(bool automatic, int divisionsPerLabel, int divisionsPerTick,
                          bool labelTick = true);

    // One row per point, labels and values in the same order (a shorter values list leaves
    // the remaining rows without value).
    void setData(const QStringList& rowLabels, const QList<double>& values);
    int rowCount() const { return static_cast<int>(labels_.size()); }
    QStringList rowLabels() const { return labels_; }
    // The labels drawn under the x axis, one per tick from the first row on, empty where a
    // tick has no label.
    QStringList axisLabels() const;
    QList<double> values() const { return values_; }
    // The value axis's labels as drawn at the chart's present size, bottom to top, without
    // those left out because they would overlap their neighbour.
    QStringList valueAxisLabels() const;

    void setTitleText(const QString& title);
    // The title as set, whatever lines it is shown on.
    QString titleText() const;
    // With word wrap a title wider than the chart breaks between words onto further lines
    // (also in picture() and renderTo()); without it a title too wide is cut short.
    void setTitleWordWrap(bool wrap);
    bool titleWordWrap() const { return titleWordWrap_; }
    // The title's lines as shown at the chart's present size.
    QStringList titleLines() const;
    void setXAxisTitle(const QString& title);
    QString xAxisTitle() const;
    void setYAxisTitle(const QString& title);
    QString yAxisTitle() const;
    // The text shown for the series in the legend. The title and the legend show their texts
    // as given, never as rich text.
    void setLegendText(const QString& text);
    QString legendText() const;

    // kStatLineRegression draws the least-squares line of the values over the row positions
    // (1, 2, 3, ...), as a second series; kStatLineNone removes it.
    void setStatLineFlag(int flag);
    int statLineFlag() const { return statLineFlag_; }
    // The points of the drawn regression line (x = row position from 1), empty when none.
    QList<QPointF> regressionPoints() const;

    // True when the chart, laid out at `size` (pixels), shows its title and both axis titles
    // whole inside its bounds and cuts none of its value labels short.
    bool showsTextsWholeAt(const QSizeF& size) const;
    // The smallest size of the shape of `design`, in steps of a twentieth of it from a fifth
    // up to twice it, at which showsTextsWholeAt holds (twice `design` when none does).
    QSize smallestWholeSize(const QSize& design) const;

    // A picture of the whole chart as shown (title, axes, titles, curve). `size` in screen
    // pixels (the control's size when empty); the image is drawn at `oversample` times that
    // resolution and carries the matching dots per metre, so it prints at the control's
    // physical size and sharper than the screen.
    QImage picture(QSize size = {}, int oversample = 3) const;
    // Draws the chart into `target` on any painter (printer, PDF, image).
    void renderTo(QPainter* painter, const QRectF& target) const;
    // Puts picture() on the system clipboard.
    void copyToClipboard() const;

private:
    void showTitle();
    void rebuildAxis();
    void placeAxisLabels();
    void rebuildRegression();
    void renderLaidOut(QPainter* painter, const QRectF& target, const QSizeF& layout) const;
    // Lays the chart out at `layout`, runs `look` and puts the chart back as it was.
    template <class Look> auto laidOutAt(const QSizeF& layout, Look&& look) const;

    QChart* chart_;
    QLineSeries* series_;
    QLineSeries* regression_ = nullptr;
    QValueAxis* xAxis_;
    std::vector<QGraphicsSimpleTextItem*> axisLabels_; // owned by the chart
    QValueAxis* yAxis_;
    QStringList labels_;
    QList<double> values_;
    int chartType_ = kChartType2dLine;
    bool autoScale_ = true;
    int divisionsPerLabel_ = 1;
    int divisionsPerTick_ = 1;
    int statLineFlag_ = kStatLineNone;
    QString title_;
    bool titleWordWrap_ = false;
    QString legend_;
};

} // namespace vorn
