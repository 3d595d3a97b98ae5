#pragma once
// Keeps preferences in an SQLite database file in WAL mode, one row per key with its kind.
// A commit is one transaction, synced to disk before it returns.
#include <filesystem>
#include <memory>
#include <string>

#include "platform/prefs/PrefsBackend.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SqlitePrefsBackend final : public PrefsBackend {
public:
    enum class Access { ReadWrite, ReadOnly };

    // Opens the database, creating it and its folder when missing. A file that is not a
    // readable preference database is moved aside (the error log names both paths) and
    // a new one takes its place. When the database cannot be opened at all, the reason is
    // logged, the backend holds nothing and every commit fails with that reason.
    static std::unique_ptr<SqlitePrefsBackend> Open(const std::filesystem::path& path,
                                                    Access access = Access::ReadWrite);
    ~SqlitePrefsBackend() override;
    SqlitePrefsBackend(const SqlitePrefsBackend&) = delete;
    SqlitePrefsBackend& operator=(const SqlitePrefsBackend&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    bool IsOpen() const;

    // What was read at open (once; later calls give nothing).
    PrefEntries Load() override;
    bool Commit(const PrefChanges& changes, std::string& error) override;

    struct Connection;

private:
    SqlitePrefsBackend(std::filesystem::path path, std::unique_ptr<Connection> connection, PrefEntries loaded,
                       std::string unavailable);

    std::filesystem::path path_;
    std::unique_ptr<Connection> connection_;
    PrefEntries loaded_;
    std::string unavailable_;  // why there is no connection
};

}  // namespace engine
