#pragma once
// The yardstick of the list reads: table "Wide" of 1000 rows of 40 mixed cells (whole and
// real numbers, texts), and the gateway's read of all of it, the read every window's list
// stands on. bench_data measures it beside the engine's own step loop; the window benchmarks
// run it in their own program, so their figures and this one come from the same run.
#include "CDataMapper.h"
#include "Sqlite.h"
#include "TestDatabase.h"

#include <benchmark/benchmark.h>

#include <string>

namespace vorn::bench {

inline constexpr int kWideRows = 1000;
inline constexpr int kWideColumns = 40;

// The database holding the table, built once per program.
inline const std::string& wideTableDatabase() {
    static const std::string path = [] {
        auto p = makeTestDatabase(testDatabasePath("bench-wide.db"), false);
        auto db = SqliteConnection::openExisting(p);
        std::string create = "create table Wide (WideId integer primary key";
        std::string insert = "insert into Wide values (?";
        for (int c = 1; c < kWideColumns; ++c) {
            const char* type = c % 3 == 0 ? "integer" : c % 3 == 1 ? "real" : "text";
            create += ", C" + std::to_string(c) + " " + type;
            insert += ", ?";
        }
        db.execute(create + ")");
        SqliteTransaction t(db);
        SqliteStatement row(db, insert + ")");
        for (int r = 0; r < kWideRows; ++r) {
            row.bind(1, r);
            for (int c = 1; c < kWideColumns; ++c) {
                if (c % 3 == 0) {
                    row.bind(c + 1, r * c);
                } else if (c % 3 == 1) {
                    row.bind(c + 1, r * 0.001 + c / 7.0);
                } else {
                    row.bind(c + 1, "cell " + std::to_string(r) + "/" + std::to_string(c));
                }
            }
            row.run();
            row.reset();
        }
        t.commit();
        return p;
    }();
    return path;
}

// The whole table read through the gateway, as the program reads its lists.
inline void readWideTable(benchmark::State& state) {
    CDataMapper mapper;
    mapper.openDBConnection(wideTableDatabase());
    for (auto _ : state) {
        auto r = mapper.getRecord("", "Wide");
        benchmark::DoNotOptimize(r->getElement(kWideRows - 1, kWideColumns - 1));
    }
}

} // namespace vorn::bench
