/*
 * Keeps the entries in memory, with an SQLite file behind them. Open loads the whole table into
 * entries_, and from then on lookups touch only that map. Set, Delete and DeleteAll change the
 * map, note the key in changed_ and give it a new revision; a flush then writes the present state
 * of the noted keys in one transaction. SQLite's errors travel as DatabaseError, whose code tells
 * the constructor whether to set the file aside and start anew.
 */
#include "engine/services/key_value_store.h"

#include "engine/core/console.h"
#include "engine/core/text.h"
#include "engine/services/files.h"

#include <sqlite3.h>

namespace engine {
namespace {

struct DatabaseError : std::runtime_error {
    // The message belongs to the connection and may be overwritten by its next call, so it is
    // copied at once.
    explicit DatabaseError(sqlite3* database) : runtime_error(sqlite3_errmsg(database)), Code(sqlite3_errcode(database))
    {
    }
    DatabaseError(const std::string& message, int code) : runtime_error(message), Code(code) {}

    /// SQLITE_ERROR is what a file with another table in place of ours gives.
    bool MeansDamage() const { return Code == SQLITE_CORRUPT || Code == SQLITE_NOTADB || Code == SQLITE_ERROR; }

    int Code;
};

// A prepared statement, finalized on every way out, exceptions included. sqlite3_close refuses to
// close while one is left, so none may outlive the connection.
class Statement {
public:
    Statement(sqlite3* database, const char* sql) : database_(database)
    {
        if (sqlite3_prepare_v2(database, sql, -1, &statement_, nullptr) != SQLITE_OK)
            throw DatabaseError(database);
    }
    ~Statement() { sqlite3_finalize(statement_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    /// A text must outlive the statement.
    void Bind(int place, const std::string& text)
    {
        sqlite3_bind_text64(statement_, place, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    void Bind(int place, int number) { sqlite3_bind_int(statement_, place, number); }

    /// True while there is a row.
    bool Step()
    {
        const int result = sqlite3_step(statement_);
        if (result != SQLITE_ROW && result != SQLITE_DONE)
            throw DatabaseError(database_);
        return result == SQLITE_ROW;
    }

    std::string Text(int column) const
    {
        // The text is fetched before its length, since the fetch may convert the value and change
        // its byte count. NULL gives no pointer, and becomes an empty text.
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
        return bytes ? std::string(bytes, sqlite3_column_bytes(statement_, column)) : "";
    }

    KeyValueStore::Value Value(int column) const
    {
        if (sqlite3_column_type(statement_, column) == SQLITE_INTEGER)
            return sqlite3_column_int(statement_, column);
        return Text(column);
    }

private:
    sqlite3* database_;
    sqlite3_stmt* statement_ = nullptr;
};

void Execute(sqlite3* database, const char* sql)
{
    if (sqlite3_exec(database, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        throw DatabaseError(database);
}

} // namespace

KeyValueStore::KeyValueStore(const std::filesystem::path& file) : database_(nullptr, sqlite3_close)
{
    try {
        // There is one second chance, and only for damage. A failure to move the file away, or of
        // the second Open, goes to the outer handler.
        try {
            Open(file);
        } catch (const DatabaseError& error) {
            if (!error.MeansDamage())
                throw;
            SetAside(file);
            Open(file);
        }
    } catch (const std::runtime_error& error) {
        throw StartupError(Concat("cannot open ", file.string(), ": ", error.what()));
    }
}

void KeyValueStore::Open(const std::filesystem::path& file)
{
    sqlite3* database = nullptr;
    const int result = sqlite3_open(file.c_str(), &database);
    // sqlite3_open gives a handle even when it fails. It is owned from here, so that it gets
    // closed and its message can still be read.
    database_.reset(database);
    if (result != SQLITE_OK)
        throw DatabaseError(database);

    // Exclusive locking spares the log its shared-memory file, which could not be made on a full disk.
    Execute(database, "PRAGMA locking_mode = EXCLUSIVE");
    // A sound file gives the single row "ok". Another text is thrown as SQLITE_CORRUPT, so that
    // the constructor takes it for damage.
    if (Statement check(database, "PRAGMA quick_check(1)"); check.Step() && check.Text(0) != "ok")
        throw DatabaseError(check.Text(0), SQLITE_CORRUPT);
    // The value column has no type, so SQLite keeps the text 7 and the integer 7 apart, and each
    // loads as what it was.
    Execute(database, "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
                      "CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY, value)");

    // A first Open may have failed halfway through the rows, and what it loaded must not mix with
    // the new file.
    entries_.clear();
    for (Statement rows(database, "SELECT key, value FROM entries"); rows.Step();)
        entries_.emplace(rows.Text(0), rows.Value(1));
}

void KeyValueStore::SetAside(const std::filesystem::path& file)
{
    // Closing would fold the log into the damaged file and delete it.
    sqlite3_db_config(database_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    database_.reset();

    const std::filesystem::path aside = Files::FreeName(file, ".damaged");
    rename(file, aside);
    // The log gets the matching name, store.db.damaged-wal beside store.db.damaged, so that SQLite
    // finds the two together and the new store does not meet an old log.
    if (const std::filesystem::path log = file.string() + "-wal"; exists(log))
        rename(log, aside.string() + "-wal");
    Console::Write(
        Concat("<color=yellow>The key-value store was damaged, and is kept as ", aside.string(), "</color>"));
}

const KeyValueStore::Value* KeyValueStore::Find(std::string_view key) const
{
    const auto entry = entries_.find(key);
    return entry == entries_.end() ? nullptr : &entry->second;
}

std::vector<std::string> KeyValueStore::Keys() const
{
    std::vector<std::string> keys;
    for (const auto& entry : entries_)
        keys.push_back(entry.first);
    return keys;
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view fallback) const
{
    // Given the null of a missing key, get_if returns null too, so that case and the wrong type
    // both end at the fallback.
    const std::string* text = std::get_if<std::string>(Find(key));
    return text ? *text : std::string(fallback);
}

int KeyValueStore::GetInt(std::string_view key, int fallback) const
{
    const int* number = std::get_if<int>(Find(key));
    return number ? *number : fallback;
}

std::uint64_t KeyValueStore::Revision(std::string_view key) const
{
    // Zero means unchanged since opening. Deleted keys keep their number here: if a Set gave 1, a
    // Delete gives 2 and the next Set 3, so no old number returns.
    const auto found = revisions_.find(key);
    return found == revisions_.end() ? 0 : found->second;
}

// An equal value counts as a change too.
void KeyValueStore::Set(std::string_view key, Value value)
{
    entries_.insert_or_assign(std::string(key), std::move(value));
    changed_.emplace(key);
    revisions_.insert_or_assign(std::string(key), ++lastRevision_);
}

void KeyValueStore::Delete(std::string_view key)
{
    if (entries_.erase(std::string(key))) {
        changed_.emplace(key);
        revisions_.insert_or_assign(std::string(key), ++lastRevision_);
    }
}

void KeyValueStore::DeleteAll()
{
    // The keys are noted before the map is cleared, or their rows would be back at the next
    // opening.
    for (const auto& [key, value] : entries_) {
        changed_.insert(key);
        revisions_.insert_or_assign(key, ++lastRevision_);
    }
    entries_.clear();
}

void KeyValueStore::Flush()
{
    try {
        FlushOrThrow();
    } catch (const std::runtime_error& error) {
        Console::Error(Concat("The key-value store could not be written: ", error.what()));
    }
}

void KeyValueStore::FlushOrThrow()
{
    if (changed_.empty())
        return;
    try {
        Execute(database_.get(), "BEGIN");
        WriteChanges();
        Execute(database_.get(), "COMMIT");
    } catch (...) {
        // Called without Execute, because a throw from here would hide the first error. changed_
        // stays as it was, so the next flush tries again.
        sqlite3_exec(database_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        ++failedFlushes_;
        throw;
    }
    changed_.clear();
}

void KeyValueStore::WriteChanges()
{
    // The set holds keys, not steps: a key set three times gives one REPLACE, and one set and then
    // deleted gives one DELETE, which may match no row.
    for (const std::string& key : changed_) {
        const Value* value = Find(key);
        Statement change(database_.get(),
                         value ? "REPLACE INTO entries VALUES (?, ?)" : "DELETE FROM entries WHERE key = ?");
        change.Bind(1, key);
        // The held type picks the Bind. A text is bound without a copy, which holds because
        // entries_ keeps it past the Step.
        if (value)
            std::visit([&](const auto& content) { change.Bind(2, content); }, *value);
        change.Step();
    }
}

} // namespace engine
