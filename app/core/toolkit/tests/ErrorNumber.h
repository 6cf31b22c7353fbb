#pragma once
// The number of the RuntimeError that `statement` throws, or 0 when it throws none.
#include "RuntimeError.h"

#include <functional>

namespace vorn {

inline int errorNumberOf(const std::function<void()>& statement) {
    try {
        statement();
    } catch (const RuntimeError& e) {
        return e.number();
    }
    return 0;
}

} // namespace vorn
