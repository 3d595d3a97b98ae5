#pragma once
// Keeps preferences in an SQLite database file in WAL mode, one row per key with its kind.
// A commit is one transaction, synced to disk before it returns.
//
// Only a file whose content is not a preference database (not a database at all, damaged
// pages, a table of another shape) is moved aside to "<path>.corrupt-N" so a new one can
// take its place. When the circumstances stand in the way instead (no space, a file-size
// limit, no permission, a read-only file system, a lock held elsewhere), the file stays
// where it is: the backend serves what it can read, says so once at error severity, and
// every commit tries again to open the file for writing.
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

    // Opens the database, creating it and its folder when missing. With ReadOnly access
    // the file is only read, and every commit fails.
    static std::unique_ptr<SqlitePrefsBackend> Open(const std::filesystem::path& path,
                                                    Access access = Access::ReadWrite);
    ~SqlitePrefsBackend() override;
    SqlitePrefsBackend(const SqlitePrefsBackend&) = delete;
    SqlitePrefsBackend& operator=(const SqlitePrefsBackend&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    // True while the database is open for writing.
    bool IsOpen() const;

    // What was read at open (once; later calls give nothing).
    PrefEntries Load() override;
    bool Commit(const PrefChanges& changes, std::string& error) override;
    std::string Problem() const override { return problem_; }

    struct Connection;

private:
    SqlitePrefsBackend(std::filesystem::path path, Access access, std::unique_ptr<Connection> connection,
                       PrefEntries loaded, std::string problem);
    bool Reconnect(std::string& error);

    std::filesystem::path path_;
    Access access_;
    std::unique_ptr<Connection> connection_;
    PrefEntries loaded_;
    std::string problem_;  // why there was no connection for writing at open, after the quoted path
};

}  // namespace engine
