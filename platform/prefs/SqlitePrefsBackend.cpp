#include "platform/prefs/SqlitePrefsBackend.h"

#include <sqlite3.h>

#include <limits>
#include <system_error>
#include <utility>

#include "platform/core/Log.h"

namespace engine {
namespace {

struct CloseDatabase {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct FinalizeStatement {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Database = std::unique_ptr<sqlite3, CloseDatabase>;
using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

constexpr const char* CreateTable =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value) WITHOUT ROWID";
constexpr const char* KindNames[] = {"int", "float", "string"};

std::string Quoted(const std::filesystem::path& path) {
    std::string out(1, '"');
    out.append(path.string()).push_back('"');
    return out;
}

// Why an SQLite call failed, and whether the cause is the file's content (then the file
// is moved aside) rather than its circumstances (locked, read-only, out of space).
struct Failure {
    std::string message;
    bool badFile = false;
};

Failure FailureOf(sqlite3* db, int code) {
    const int primary = code & 0xFF;
    const bool badFile = primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_CANTOPEN ||
                         primary == SQLITE_IOERR || primary == SQLITE_ERROR || primary == SQLITE_FORMAT;
    return {db ? sqlite3_errmsg(db) : sqlite3_errstr(code), badFile};
}

}  // namespace

struct SqlitePrefsBackend::Connection {
    Database db;
    Statement begin, commit, rollback, clear, upsert, remove;
    std::string unprepared;  // why the statements are missing (a read-only file without the table)
};

namespace {

int Prepare(sqlite3* db, const char* sql, Statement& statement) {
    sqlite3_stmt* raw = nullptr;
    const int code = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    statement.reset(raw);
    return code;
}

int StepOnce(sqlite3_stmt* statement) {
    const int code = sqlite3_step(statement);
    sqlite3_reset(statement);
    return code == SQLITE_ROW ? SQLITE_DONE : code;
}

int Execute(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

std::optional<Failure> QuickCheck(sqlite3* db) {
    Statement check;
    if (const int code = Prepare(db, "PRAGMA quick_check", check); code != SQLITE_OK) return FailureOf(db, code);
    const int code = sqlite3_step(check.get());
    if (code != SQLITE_ROW) return FailureOf(db, code);
    const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
    if (verdict && std::string_view(verdict) == "ok") return std::nullopt;
    return Failure{std::string("integrity check failed: ") + (verdict ? verdict : "no verdict"), true};
}

// The row's value when it is of the row's kind (an integer within 32 bits for "int").
bool ReadValue(sqlite3_stmt* row, std::string_view kind, PrefValue& value) {
    const int type = sqlite3_column_type(row, 2);
    if (kind == KindNames[0] && type == SQLITE_INTEGER) {
        const sqlite3_int64 number = sqlite3_column_int64(row, 2);
        if (number < std::numeric_limits<std::int32_t>::min() || number > std::numeric_limits<std::int32_t>::max())
            return false;
        value = static_cast<std::int32_t>(number);
        return true;
    }
    if (kind == KindNames[1] && (type == SQLITE_FLOAT || type == SQLITE_INTEGER)) {
        value = static_cast<float>(sqlite3_column_double(row, 2));
        return true;
    }
    if (kind == KindNames[2] && type == SQLITE_TEXT) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 2));
        value = std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(row, 2)));
        return true;
    }
    return false;
}

// A database without the table (a new one) holds nothing.
std::optional<Failure> ReadAll(sqlite3* db, PrefEntries& entries) {
    Statement select;
    if (const int code = Prepare(db, "SELECT key, kind, value FROM prefs", select); code != SQLITE_OK) {
        Failure failure = FailureOf(db, code);
        if (failure.message.starts_with("no such table")) return std::nullopt;
        return failure;
    }
    int code = SQLITE_ROW;
    while ((code = sqlite3_step(select.get())) == SQLITE_ROW) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 0));
        const auto* kind = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 1));
        PrefValue value;
        if (key && ReadValue(select.get(), kind ? kind : "", value))
            entries.insert_or_assign(key, std::move(value));
        else
            Log::Warning(std::string("Ignoring the unreadable preference \"") + (key ? key : "") + "\"");
    }
    return code == SQLITE_DONE ? std::nullopt : std::optional<Failure>(FailureOf(db, code));
}

// WAL mode and full sync make each commit durable once it returns.
std::optional<Failure> ConfigureForWrites(sqlite3* db) {
    for (const char* sql : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=FULL", CreateTable})
        if (const int code = Execute(db, sql); code != SQLITE_OK) return FailureOf(db, code);
    return std::nullopt;
}

// The statements a commit runs.
std::optional<Failure> PrepareStatements(SqlitePrefsBackend::Connection& c) {
    const std::pair<const char*, Statement*> statements[] = {
        {"BEGIN IMMEDIATE", &c.begin},
        {"COMMIT", &c.commit},
        {"ROLLBACK", &c.rollback},
        {"DELETE FROM prefs", &c.clear},
        {"INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3) "
         "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value",
         &c.upsert},
        {"DELETE FROM prefs WHERE key = ?1", &c.remove},
    };
    for (const auto& [sql, statement] : statements)
        if (const int code = Prepare(c.db.get(), sql, *statement); code != SQLITE_OK)
            return FailureOf(c.db.get(), code);
    return std::nullopt;
}

struct Opened {
    std::unique_ptr<SqlitePrefsBackend::Connection> connection;
    PrefEntries entries;
    std::optional<Failure> failure;
};

Opened TryOpen(const std::filesystem::path& path, SqlitePrefsBackend::Access access) {
    Opened opened;
    const bool readOnly = access == SqlitePrefsBackend::Access::ReadOnly;
    const int flags = readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    sqlite3* raw = nullptr;
    const int code = sqlite3_open_v2(path.c_str(), &raw, flags, nullptr);
    auto connection = std::make_unique<SqlitePrefsBackend::Connection>();
    connection->db.reset(raw);
    if (code != SQLITE_OK) {
        opened.failure = FailureOf(raw, code);
        return opened;
    }
    sqlite3_extended_result_codes(raw, 1);
    sqlite3_busy_timeout(raw, 2000);
    opened.failure = QuickCheck(raw);
    // The content is read before anything is written, so a file that turns out not to be
    // a preference database is moved aside untouched.
    if (!opened.failure) opened.failure = ReadAll(raw, opened.entries);
    // A database that cannot be written to (a read-only file) still serves its values;
    // its commits fail when SQLite refuses them.
    const bool writable = !readOnly && sqlite3_db_readonly(raw, "main") == 0;
    if (!opened.failure && writable) opened.failure = ConfigureForWrites(raw);
    if (!opened.failure) {
        const auto unprepared = PrepareStatements(*connection);
        if (unprepared && writable)
            opened.failure = unprepared;
        else if (unprepared)
            connection->unprepared = unprepared->message;
    }
    if (!opened.failure) opened.connection = std::move(connection);
    return opened;
}

std::filesystem::path AsidePath(const std::filesystem::path& path) {
    for (int n = 1;; ++n) {
        std::filesystem::path aside = path;
        aside += ".corrupt-" + std::to_string(n);
        std::error_code ignored;
        if (!std::filesystem::exists(aside, ignored)) return aside;
    }
}

// Moves the database and its journal files to the first free "<path>.corrupt-N".
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path, std::string& error) {
    const std::filesystem::path aside = AsidePath(path);
    std::error_code code;
    std::filesystem::rename(path, aside, code);
    if (code) {
        error = code.message();
        return std::nullopt;
    }
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        std::filesystem::path from = path;
        from += suffix;
        std::filesystem::path to = aside;
        to += suffix;
        if (std::filesystem::exists(from, code)) std::filesystem::rename(from, to, code);
    }
    return aside;
}

}  // namespace

std::unique_ptr<SqlitePrefsBackend> SqlitePrefsBackend::Open(const std::filesystem::path& path, Access access) {
    const auto unavailable = [&](const std::string& reason) {
        Log::Error("Preferences cannot be stored in " + Quoted(path) + ": " + reason);
        return std::unique_ptr<SqlitePrefsBackend>(new SqlitePrefsBackend(path, nullptr, {}, reason));
    };
    std::error_code code;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), code);
    if (code) return unavailable("cannot create its folder (" + code.message() + ")");
    const bool existed = std::filesystem::exists(path, code);
    Opened opened = TryOpen(path, access);
    if (opened.failure && opened.failure->badFile && existed && access == Access::ReadWrite) {
        std::string moveError;
        const auto aside = MoveAside(path, moveError);
        if (!aside) return unavailable(opened.failure->message + "; moving it aside failed (" + moveError + ")");
        Log::Error("Preference database " + Quoted(path) + " is unreadable (" + opened.failure->message +
                   "); moved it to " + Quoted(*aside) + " and starting empty");
        opened = TryOpen(path, access);
    }
    if (opened.failure) return unavailable(opened.failure->message);
    return std::unique_ptr<SqlitePrefsBackend>(
        new SqlitePrefsBackend(path, std::move(opened.connection), std::move(opened.entries), ""));
}

SqlitePrefsBackend::SqlitePrefsBackend(std::filesystem::path path, std::unique_ptr<Connection> connection,
                                       PrefEntries loaded, std::string unavailable)
    : path_(std::move(path)),
      connection_(std::move(connection)),
      loaded_(std::move(loaded)),
      unavailable_(std::move(unavailable)) {}

SqlitePrefsBackend::~SqlitePrefsBackend() = default;

bool SqlitePrefsBackend::IsOpen() const { return connection_ != nullptr; }

PrefEntries SqlitePrefsBackend::Load() { return std::exchange(loaded_, {}); }

namespace {

int BindValue(sqlite3_stmt* upsert, const PrefValue& value) {
    sqlite3_bind_text(upsert, 2, KindNames[value.index()], -1, SQLITE_STATIC);
    if (const auto* i = std::get_if<std::int32_t>(&value)) return sqlite3_bind_int(upsert, 3, *i);
    if (const auto* f = std::get_if<float>(&value)) return sqlite3_bind_double(upsert, 3, *f);
    const auto& text = std::get<std::string>(value);
    return sqlite3_bind_text(upsert, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

int WriteChange(const SqlitePrefsBackend::Connection& c, const std::string& key,
                const std::optional<PrefValue>& value) {
    sqlite3_stmt* statement = value ? c.upsert.get() : c.remove.get();
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (value) BindValue(statement, *value);
    const int code = StepOnce(statement);
    sqlite3_clear_bindings(statement);
    return code;
}

int WriteAll(const SqlitePrefsBackend::Connection& c, const PrefChanges& changes) {
    if (changes.clearAll)
        if (const int code = StepOnce(c.clear.get()); code != SQLITE_DONE) return code;
    for (const auto& [key, value] : changes.entries)
        if (const int code = WriteChange(c, key, value); code != SQLITE_DONE) return code;
    return StepOnce(c.commit.get());
}

}  // namespace

bool SqlitePrefsBackend::Commit(const PrefChanges& changes, std::string& error) {
    if (!connection_ || !connection_->begin) {
        error = Quoted(path_) + ": " + (connection_ ? connection_->unprepared : unavailable_);
        return false;
    }
    if (const int code = StepOnce(connection_->begin.get()); code != SQLITE_DONE) {
        error = Quoted(path_) + ": " + FailureOf(connection_->db.get(), code).message;
        return false;
    }
    if (const int code = WriteAll(*connection_, changes); code != SQLITE_DONE) {
        error = Quoted(path_) + ": " + FailureOf(connection_->db.get(), code).message;
        if (sqlite3_get_autocommit(connection_->db.get()) == 0) StepOnce(connection_->rollback.get());
        return false;
    }
    return true;
}

}  // namespace engine
