// The preference store against hand-written equivalents:
//   prefs_flush  CustomPrefs.SetInt with its flush, versus the same upsert done with raw
//                SQLite calls in one transaction on an identically set-up database;
//   prefs_read   a read of a cached key through CustomPrefs, versus a hash-map lookup.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>

#include "bench/BenchFolder.h"
#include "platform/core/Log.h"
#include "platform/prefs/Prefs.h"
#include "services/config/CustomPrefs.h"

namespace {

const std::string ReadKey = "LevelNumber";

void PrefsFlushSubject(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    const BenchFolder folder;
    engine::Prefs::OpenFile(folder.File("prefs.sqlite"));
    std::int32_t value = 0;
    for (auto _ : state) Corvane::CustomPrefs::SetInt("LevelNumber", ++value);
    engine::Prefs::Install(nullptr);
}

// The same durable upsert with prepared statements on a database in WAL mode with full sync.
void PrefsFlushBaseline(benchmark::State& state) {
    const BenchFolder folder;
    sqlite3* db = nullptr;
    sqlite3_open(folder.File("raw.sqlite").c_str(), &db);
    sqlite3_exec(db,
                 "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL; "
                 "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value) WITHOUT ROWID",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* begin = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* commit = nullptr;
    sqlite3_prepare_v2(db, "BEGIN IMMEDIATE", -1, &begin, nullptr);
    sqlite3_prepare_v2(db,
                       "INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3) "
                       "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value",
                       -1, &upsert, nullptr);
    sqlite3_prepare_v2(db, "COMMIT", -1, &commit, nullptr);
    std::int32_t value = 0;
    for (auto _ : state) {
        sqlite3_step(begin);
        sqlite3_reset(begin);
        sqlite3_bind_text(upsert, 1, "LevelNumber", -1, SQLITE_STATIC);
        sqlite3_bind_text(upsert, 2, "int", -1, SQLITE_STATIC);
        sqlite3_bind_int(upsert, 3, ++value);
        sqlite3_step(upsert);
        sqlite3_reset(upsert);
        sqlite3_step(commit);
        sqlite3_reset(commit);
    }
    sqlite3_finalize(begin);
    sqlite3_finalize(upsert);
    sqlite3_finalize(commit);
    sqlite3_close(db);
}

// A store holding a few dozen keys, as the game's does.
template <typename Put> void FillKeys(Put put) {
    for (int i = 0; i < 40; ++i) put("key" + std::to_string(i), i);
    put(ReadKey, 12);
}

void PrefsReadSubject(benchmark::State& state) {
    const engine::ScopedPrefs prefs;
    FillKeys([](const std::string& key, std::int32_t value) { engine::Prefs::SetInt(key, value); });
    for (auto _ : state) benchmark::DoNotOptimize(Corvane::CustomPrefs::GetInt(ReadKey));
}

void PrefsReadBaseline(benchmark::State& state) {
    std::unordered_map<std::string, std::int32_t> values;
    FillKeys([&](const std::string& key, std::int32_t value) { values[key] = value; });
    for (auto _ : state) {
        const auto it = values.find(ReadKey);
        benchmark::DoNotOptimize(it == values.end() ? 0 : it->second);
    }
}

}  // namespace

BENCHMARK(PrefsFlushSubject)->Name("prefs_flush/subject");
BENCHMARK(PrefsFlushBaseline)->Name("prefs_flush/baseline");
BENCHMARK(PrefsReadSubject)->Name("prefs_read/subject");
BENCHMARK(PrefsReadBaseline)->Name("prefs_read/baseline");
