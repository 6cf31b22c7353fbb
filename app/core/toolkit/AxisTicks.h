#pragma once
// The labelled ticks of a chart's value axis: a step of 1, 2 or 5 times a power of ten that
// splits the values' range into 5 to 10 labelled ticks, the axis running from the last tick
// at or below the smallest value to the first tick at or above the largest. A reader can
// then tell a value from the axis at a glance, whatever the curve spans.

namespace vorn {

struct AxisTicks {
    double min = 0;
    double max = 1;
    double step = 1;
    int count = 2; // labelled ticks, min and max included
};

// The ticks for values from `low` to `high` (in either order): always an axis with finite
// ends and height that holds the finite ends, unless they lie further apart than the
// largest double, which no drawn axis spans: the axis then reaches as far either side of
// zero as one can. A non-finite end is left out (both: the values are taken as 0). A flat
// range, and one whose ends differ only by rounding against the values' size (a regression
// line a few bits off its points), gets an axis of nice steps around its value, reaching a
// fifth of the value above and below it (1 around zero). Ends too close to the largest
// double for a nice outer tick get an axis of the ends and their middle.
AxisTicks niceAxisTicks(double low, double high);

// The significant digits a label needs so that neighbouring ticks read apart (at least 6,
// at most 15): 1000.00015 beside 1000.0002 needs 9.
int labelDigits(const AxisTicks& ticks);

} // namespace vorn
