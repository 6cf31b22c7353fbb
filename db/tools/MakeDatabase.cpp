// Build step: turns the schema and data scripts into the database file that ships next
// to the program.
#include "DatabaseBuilder.h"

#include <exception>
#include <iostream>
#include <vector>

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: vorn_makedb <database file> <script.sql>...\n";
        return 2;
    }
    try {
        vorn::buildDatabase(argv[1], std::vector<std::string>(argv + 2, argv + argc));
    } catch (const std::exception& e) {
        std::cerr << "vorn_makedb: " << argv[1] << ": " << e.what() << '\n';
        return 1;
    }
    return 0;
}
