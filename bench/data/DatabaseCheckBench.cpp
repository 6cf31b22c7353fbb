// The check of the database file at start (the engine's full check of every page, of every
// index against its table and of every row against its table's CHECK constraints, and the
// compiling of the saves the program sends to the tables it writes) on the shipped database
// and on one that holds 10 000 liquids, beside the check's opening alone, which reads the
// schema and nothing else.
#include "Sqlite.h"
#include "TestDatabase.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int kManyLiquids = 10000;

const std::string& shippedDatabase() {
    static const std::string path =
        vorn::makeTestDatabase(vorn::testDatabasePath("bench-check.db"), true);
    return path;
}

// A copy of the shipped database with 10 000 liquids more: copies of its own liquids, every
// field filled as the shipped ones are, under names of their own.
const std::string& manyLiquidsDatabase() {
    static const std::string path = [] {
        const std::string p = vorn::testDatabasePath("bench-check-many.db");
        std::filesystem::copy_file(shippedDatabase(), p,
                                   std::filesystem::copy_options::overwrite_existing);
        vorn::SqliteConnection db = vorn::SqliteConnection::openExisting(p);
        std::string columns;
        std::string values;
        vorn::SqliteStatement info(db, "pragma table_info(Liquid)");
        while (info.step()) {
            const std::string name = info.columnText(1);
            if (name != "LiquidId") {
                columns += (columns.empty() ? "" : ", ") + name;
                values += (values.empty() ? "" : ", ") +
                          (name == "LiquidName" ? "LiquidName || ' ' || ?" : name);
            }
        }
        std::vector<std::int64_t> models;
        vorn::SqliteStatement ids(db, "select LiquidId from Liquid order by LiquidId");
        while (ids.step()) {
            models.push_back(ids.columnInt64(0));
        }
        vorn::SqliteTransaction t(db);
        vorn::SqliteStatement copy(db, "insert into Liquid (" + columns + ") select " + values +
                                           " from Liquid where LiquidId = ?");
        for (int i = 0; i < kManyLiquids; ++i) {
            copy.bind(1, i).bind(2, models[static_cast<std::size_t>(i) % models.size()]).run();
            copy.reset();
        }
        t.commit();
        return p;
    }();
    return path;
}

// The databases are built at the first run, not when the benchmarks are registered.
using Database = const std::string& (*)();

void BM_StartCheck(benchmark::State& state, Database database) {
    const std::string& path = database();
    for (auto _ : state) {
        const vorn::DatabaseFileFault fault = vorn::databaseFileFault(path);
        if (fault.kind != vorn::DatabaseFault::NoFault) {
            state.SkipWithError(fault.reason.c_str());
            break;
        }
    }
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
}
BENCHMARK_CAPTURE(BM_StartCheck, Shipped, &shippedDatabase)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StartCheck, 10000Liquids, &manyLiquidsDatabase)->Unit(benchmark::kMillisecond);

void BM_OpeningAlone(benchmark::State& state, Database database) {
    const std::string& path = database();
    for (auto _ : state) {
        benchmark::DoNotOptimize(vorn::SqliteConnection::openInspector(path).isOpen());
    }
}
BENCHMARK_CAPTURE(BM_OpeningAlone, Shipped, &shippedDatabase)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpeningAlone, 10000Liquids, &manyLiquidsDatabase)
    ->Unit(benchmark::kMillisecond);

} // namespace
