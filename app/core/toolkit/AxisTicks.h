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

// The ticks for values from `low` to `high` (in either order). An empty range (equal or
// non-finite ends) is widened by 1 on each side first, so a flat curve stays in the middle.
AxisTicks niceAxisTicks(double low, double high);

} // namespace vorn
