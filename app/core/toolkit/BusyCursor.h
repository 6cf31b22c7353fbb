#pragma once
// Shows the busy mouse pointer for as long as it lives; every exit (return, error) puts the
// pointer back. Guards nest.
namespace vorn {

class BusyCursor {
public:
    BusyCursor();
    ~BusyCursor();
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

} // namespace vorn
