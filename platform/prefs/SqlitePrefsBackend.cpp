#include "platform/prefs/SqlitePrefsBackend.h"

#include <sqlite3.h>

#include <array>
#include <bit>
#include <cmath>
#include <limits>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/core/Log.h"
#include "platform/prefs/MoveAside.h"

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
    bool badContent = false;
};

Failure FailureOf(sqlite3* db, int code) {
    const int primary = code & 0xFF;
    const bool badContent = primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_FORMAT;
    return {db ? sqlite3_errmsg(db) : sqlite3_errstr(code), badContent};
}

}  // namespace

struct SqlitePrefsBackend::Connection {
    Database db;
    Statement begin, commit, rollback, clear, upsert, remove;
};

namespace {

// How a database file is opened. Writing is the normal way; the reading ways serve what
// the file holds when it cannot be written, each needing less of the file system than
// the one before.
enum class OpenMode {
    Write,
    Read,
    // Keeps the write-ahead log's index in memory instead of the shared-memory file,
    // which a full disk cannot grow.
    ReadPrivately,
    // Reads the main file without locks or side files, as on a read-only file system
    // where the side files do not exist and cannot be made.
    ReadImmutable,
};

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

// A "file:" name for the path, with the characters URIs reserve escaped.
std::string UriOf(const std::filesystem::path& path) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string uri = "file:";
    for (const unsigned char c : path.string()) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           std::string_view("/._~-").find(static_cast<char>(c)) != std::string_view::npos;
        if (plain) {
            uri.push_back(static_cast<char>(c));
        } else {
            uri.push_back('%');
            uri.push_back(Hex[c >> 4]);
            uri.push_back(Hex[c & 0xF]);
        }
    }
    return uri;
}

int OpenDatabase(const std::filesystem::path& path, OpenMode mode, Database& db) {
    sqlite3* raw = nullptr;
    int code = SQLITE_OK;
    switch (mode) {
        case OpenMode::Write:
            code = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
            break;
        case OpenMode::Read:
            code = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
            break;
        case OpenMode::ReadPrivately:
            code = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
            if (code == SQLITE_OK) code = Execute(raw, "PRAGMA locking_mode=EXCLUSIVE");
            break;
        case OpenMode::ReadImmutable:
            code = sqlite3_open_v2((UriOf(path) + "?immutable=1").c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI,
                                   nullptr);
            break;
    }
    db.reset(raw);
    return code;
}

std::optional<Failure> QuickCheck(sqlite3* db) {
    Statement check;
    if (const int code = Prepare(db, "PRAGMA quick_check", check); code != SQLITE_OK) return FailureOf(db, code);
    const int code = sqlite3_step(check.get());
    if (code != SQLITE_ROW) return FailureOf(db, code);
    const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
    if (verdict && std::string_view(verdict) == "ok") return std::nullopt;
    return Failure{std::string("integrity check failed: ") + (verdict ? verdict : "no verdict"), true};
}

// SQLite stores a NaN as NULL, so a NaN is kept as the four bytes of its bit pattern
// (least significant first); every other float is kept as a REAL, which holds it exactly.
using FloatBytes = std::array<unsigned char, 4>;

FloatBytes BytesOf(float value) {
    const auto bits = std::bit_cast<std::uint32_t>(value);
    return {static_cast<unsigned char>(bits), static_cast<unsigned char>(bits >> 8),
            static_cast<unsigned char>(bits >> 16), static_cast<unsigned char>(bits >> 24)};
}

float FloatOf(const unsigned char* bytes) {
    const std::uint32_t bits = std::uint32_t{bytes[0]} | std::uint32_t{bytes[1]} << 8 | std::uint32_t{bytes[2]} << 16 |
                               std::uint32_t{bytes[3]} << 24;
    return std::bit_cast<float>(bits);
}

// A text column read whole: keys and texts may hold NUL bytes.
std::optional<std::string> ColumnText(sqlite3_stmt* row, int column) {
    if (sqlite3_column_type(row, column) != SQLITE_TEXT) return std::nullopt;
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(row, column)));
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
    if (kind == KindNames[1] && type == SQLITE_BLOB && sqlite3_column_bytes(row, 2) == sizeof(FloatBytes)) {
        value = FloatOf(static_cast<const unsigned char*>(sqlite3_column_blob(row, 2)));
        return true;
    }
    if (kind == KindNames[2] && type == SQLITE_TEXT) {
        value = *ColumnText(row, 2);
        return true;
    }
    return false;
}

// What one attempt to open the file gave.
struct Opened {
    std::unique_ptr<SqlitePrefsBackend::Connection> connection;  // only when opened for writing
    PrefEntries entries;
    std::vector<std::string> unreadableKeys;
    std::optional<Failure> failure;
};

// A database without the table (a new one) holds nothing; a table of another shape is
// not a preference database.
std::optional<Failure> ReadAll(sqlite3* db, Opened& opened) {
    Statement select;
    if (const int code = Prepare(db, "SELECT key, kind, value FROM prefs", select); code != SQLITE_OK) {
        Failure failure = FailureOf(db, code);
        if (failure.message.starts_with("no such table")) return std::nullopt;
        failure.badContent = failure.badContent || (code & 0xFF) == SQLITE_ERROR;
        return failure;
    }
    int code = SQLITE_ROW;
    while ((code = sqlite3_step(select.get())) == SQLITE_ROW) {
        const auto key = ColumnText(select.get(), 0);
        const auto kind = ColumnText(select.get(), 1);
        PrefValue value;
        if (key && ReadValue(select.get(), kind.value_or(""), value))
            opened.entries.insert_or_assign(*key, std::move(value));
        else
            opened.unreadableKeys.push_back(key.value_or(""));
    }
    return code == SQLITE_DONE ? std::nullopt : std::optional<Failure>(FailureOf(db, code));
}

void ReportUnreadable(const Opened& opened) {
    for (const auto& key : opened.unreadableKeys) Log::Warning("Ignoring the unreadable preference \"" + key + "\"");
}

// WAL mode and full sync make each commit durable once it returns.
std::optional<Failure> ConfigureForWrites(sqlite3* db) {
    if (sqlite3_db_readonly(db, "main") != 0) return Failure{"the file cannot be written to"};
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

// The content is read before anything is written, so a file that turns out not to be a
// preference database is moved aside untouched.
Opened TryOpen(const std::filesystem::path& path, OpenMode mode) {
    Opened opened;
    auto connection = std::make_unique<SqlitePrefsBackend::Connection>();
    const int code = OpenDatabase(path, mode, connection->db);
    sqlite3* db = connection->db.get();
    if (code != SQLITE_OK) {
        opened.failure = FailureOf(db, code);
        return opened;
    }
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, 2000);
    opened.failure = QuickCheck(db);
    if (!opened.failure) opened.failure = ReadAll(db, opened);
    if (opened.failure || mode != OpenMode::Write) return opened;
    opened.failure = ConfigureForWrites(db);
    if (!opened.failure) opened.failure = PrepareStatements(*connection);
    if (!opened.failure) opened.connection = std::move(connection);
    return opened;
}

// The first reading way that works; nothing when none does.
Opened ReadWhatCan(const std::filesystem::path& path) {
    std::error_code ignored;
    if (!std::filesystem::exists(path, ignored)) return {};
    for (const OpenMode mode : {OpenMode::Read, OpenMode::ReadPrivately, OpenMode::ReadImmutable})
        if (Opened opened = TryOpen(path, mode); !opened.failure) return opened;
    return {};
}

// Empty when the folder is there.
std::string CreateFolder(const std::filesystem::path& path) {
    std::error_code code;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), code);
    return code ? "cannot create its folder (" + code.message() + ")" : "";
}

// Something other than a file where the database belongs is no database either.
bool IsBadContent(const std::filesystem::path& path, const Failure& failure) {
    std::error_code ignored;
    return failure.badContent || !std::filesystem::is_regular_file(path, ignored);
}

}  // namespace

std::unique_ptr<SqlitePrefsBackend> SqlitePrefsBackend::Open(const std::filesystem::path& path, Access access) {
    const auto make = [&](std::unique_ptr<Connection> connection, Opened& read, std::string problem) {
        ReportUnreadable(read);
        return std::unique_ptr<SqlitePrefsBackend>(
            new SqlitePrefsBackend(path, access, std::move(connection), std::move(read.entries), std::move(problem)));
    };
    if (access == Access::ReadOnly) {
        Opened read = ReadWhatCan(path);
        return make(nullptr, read, "");
    }
    std::string problem = CreateFolder(path);
    if (problem.empty()) {
        std::error_code ignored;
        const bool existed = std::filesystem::exists(path, ignored);
        Opened opened = TryOpen(path, OpenMode::Write);
        if (opened.failure && existed && IsBadContent(path, *opened.failure)) {
            std::string moveError;
            if (const auto aside = MoveAside(path, moveError)) {
                Log::Error("Preference database " + Quoted(path) + " is unreadable (" + opened.failure->message +
                           "); moved it to " + Quoted(*aside) + " and starting empty");
                opened = TryOpen(path, OpenMode::Write);
            } else {
                opened.failure->message += "; moving it aside failed (" + moveError + ")";
            }
        }
        if (!opened.failure) return make(std::move(opened.connection), opened, "");
        problem = opened.failure->message;
    }
    Opened read = ReadWhatCan(path);
    Log::Error("Preferences cannot be stored in " + Quoted(path) + ": " + problem + "; serving the " +
               std::to_string(read.entries.size()) +
               " value(s) read, keeping changes in memory and trying again at each flush");
    return make(nullptr, read, Quoted(path) + ": " + problem);
}

SqlitePrefsBackend::SqlitePrefsBackend(std::filesystem::path path, Access access,
                                       std::unique_ptr<Connection> connection, PrefEntries loaded, std::string problem)
    : path_(std::move(path)),
      access_(access),
      connection_(std::move(connection)),
      loaded_(std::move(loaded)),
      problem_(std::move(problem)) {}

SqlitePrefsBackend::~SqlitePrefsBackend() = default;

bool SqlitePrefsBackend::IsOpen() const { return connection_ != nullptr; }

PrefEntries SqlitePrefsBackend::Load() { return std::exchange(loaded_, {}); }

namespace {

int BindValue(sqlite3_stmt* upsert, const PrefValue& value) {
    sqlite3_bind_text(upsert, 2, KindNames[value.index()], -1, SQLITE_STATIC);
    if (const auto* i = std::get_if<std::int32_t>(&value)) return sqlite3_bind_int(upsert, 3, *i);
    if (const auto* f = std::get_if<float>(&value)) {
        if (!std::isnan(*f)) return sqlite3_bind_double(upsert, 3, *f);
        const FloatBytes bytes = BytesOf(*f);
        return sqlite3_bind_blob(upsert, 3, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
    }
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
    if (const int code = StepOnce(c.begin.get()); code != SQLITE_DONE) return code;
    if (changes.clearAll)
        if (const int code = StepOnce(c.clear.get()); code != SQLITE_DONE) return code;
    for (const auto& [key, value] : changes.entries)
        if (const int code = WriteChange(c, key, value); code != SQLITE_DONE) return code;
    return StepOnce(c.commit.get());
}

}  // namespace

bool SqlitePrefsBackend::Reconnect(std::string& error) {
    std::string problem = CreateFolder(path_);
    if (problem.empty()) {
        Opened opened = TryOpen(path_, OpenMode::Write);
        if (!opened.failure) {
            connection_ = std::move(opened.connection);
            return true;
        }
        problem = opened.failure->message;
    }
    error = Quoted(path_) + ": " + problem;
    return false;
}

// A failed commit drops the connection, so the next one starts afresh on whatever the
// file system offers by then.
bool SqlitePrefsBackend::Commit(const PrefChanges& changes, std::string& error) {
    if (access_ == Access::ReadOnly) {
        error = Quoted(path_) + ": opened for reading only";
        return false;
    }
    if (!connection_ && !Reconnect(error)) return false;
    sqlite3* db = connection_->db.get();
    if (const int code = WriteAll(*connection_, changes); code != SQLITE_DONE) {
        error = Quoted(path_) + ": " + FailureOf(db, code).message;
        if (sqlite3_get_autocommit(db) == 0) StepOnce(connection_->rollback.get());
        connection_.reset();
        return false;
    }
    return true;
}

}  // namespace engine
