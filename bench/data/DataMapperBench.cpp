// Reading through the gateway against the engine's own step loop over the same rows, and
// the one query of a pump search.
#include "CDataMapper.h"
#include "TestDatabase.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {

constexpr int kRows = 1000;
constexpr int kColumns = 40;

// A 1000 x 40 table of mixed cells (whole numbers, real numbers, texts), built once.
const std::string& wideTableDatabase() {
    static const std::string path = [] {
        auto p = vorn::makeTestDatabase(vorn::testDatabasePath("bench-wide.db"), false);
        auto db = vorn::SqliteConnection::openExisting(p);
        std::string create = "create table Wide (WideId integer primary key";
        std::string insert = "insert into Wide values (?";
        for (int c = 1; c < kColumns; ++c) {
            const char* type = c % 3 == 0 ? "integer" : c % 3 == 1 ? "real" : "text";
            create += ", C" + std::to_string(c) + " " + type;
            insert += ", ?";
        }
        db.execute(create + ")");
        vorn::SqliteTransaction t(db);
        vorn::SqliteStatement row(db, insert + ")");
        for (int r = 0; r < kRows; ++r) {
            row.bind(1, r);
            for (int c = 1; c < kColumns; ++c) {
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

void BM_GetRecord1000x40(benchmark::State& state) {
    CDataMapper mapper;
    mapper.openDBConnection(wideTableDatabase());
    for (auto _ : state) {
        auto r = mapper.getRecord("", "Wide");
        benchmark::DoNotOptimize(r->getElement(999, 39));
    }
}
BENCHMARK(BM_GetRecord1000x40)->Unit(benchmark::kMillisecond);

// The floor: step through the same rows and take every cell as text.
void BM_BareStepLoop1000x40(benchmark::State& state) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(wideTableDatabase().c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    for (auto _ : state) {
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db, "select * from Wide", -1, &s, nullptr);
        std::size_t bytes = 0;
        while (sqlite3_step(s) == SQLITE_ROW) {
            for (int c = 0; c < kColumns; ++c) {
                const unsigned char* text = sqlite3_column_text(s, c);
                bytes += text != nullptr ? static_cast<std::size_t>(sqlite3_column_bytes(s, c)) : 0;
            }
        }
        sqlite3_finalize(s);
        benchmark::DoNotOptimize(bytes);
    }
    sqlite3_close(db);
}
BENCHMARK(BM_BareStepLoop1000x40)->Unit(benchmark::kMillisecond);

void BM_PumpFamilyJoin(benchmark::State& state) {
    static const std::string path =
        vorn::makeTestDatabase(vorn::testDatabasePath("bench-sample.db"), true);
    CDataMapper mapper;
    mapper.openDBConnection(path);
    for (auto _ : state) {
        auto r = mapper.getRecord("", "PumpFamily,Pump where Pump.PumpFamilyId="
                                      "PumpFamily.PumpFamilyId and PumpFamily.PumpFamilyId=1");
        benchmark::DoNotOptimize(r->getNumberOfRows());
    }
}
BENCHMARK(BM_PumpFamilyJoin)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
