// Reading through the gateway against the engine's own step loop over the same rows, and
// the one query of a pump search.
#include "CDataMapper.h"
#include "TestDatabase.h"
#include "WideTable.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {

using vorn::bench::kWideColumns;
using vorn::bench::wideTableDatabase;

void BM_GetRecord1000x40(benchmark::State& state) {
    vorn::bench::readWideTable(state);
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
            for (int c = 0; c < kWideColumns; ++c) {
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
