#pragma once
// The "skip the failing step and go on" policy of the binding, grid and printing routines:
// a step that raises a run-time error (or any other exception) is passed over.
#include <exception>

namespace vorn {

template <class Step> bool skipErrors(Step&& step) {
    try {
        step();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace vorn
