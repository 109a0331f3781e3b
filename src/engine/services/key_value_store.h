#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace engine {

/// Texts and integers by key. Changes stay in memory until a flush, which stores all of them or none: a process
/// killed at any moment leaves the store as it was at its last flush. Main thread only.
class KeyValueStore {
public:
    using Value = std::variant<std::string, int>;

    /// A damaged file is set aside under another name, and the store starts empty. Throws StartupError.
    explicit KeyValueStore(const std::filesystem::path& file);

    /// Null when there is no such key.
    const Value* Find(std::string_view key) const;
    bool Has(std::string_view key) const { return Find(key); }
    std::vector<std::string> Keys() const;
    /// The fallback also stands for a value of the other type.
    std::string GetString(std::string_view key, std::string_view fallback = "") const;
    int GetInt(std::string_view key, int fallback = 0) const;
    /// Changes whenever the key's value may have, so that what was read from it can be kept until then.
    std::uint64_t Revision(std::string_view key) const;

    void SetString(std::string_view key, std::string text) { Set(key, std::move(text)); }
    void SetInt(std::string_view key, int number) { Set(key, number); }
    void Set(std::string_view key, Value value);
    void Delete(std::string_view key);
    void DeleteAll();

    /// A failure is a console error, and the changes wait for the next flush.
    void Flush();
    /// The same, but a failure throws.
    void FlushOrThrow();
    /// How many flushes have failed so far, so that the player can be told.
    int FailedFlushes() const { return failedFlushes_; }

private:
    void Open(const std::filesystem::path& file);
    void SetAside(const std::filesystem::path& file);
    void WriteChanges();

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_;
    std::map<std::string, Value, std::less<>> entries_;
    std::set<std::string> changed_;
    std::map<std::string, std::uint64_t, std::less<>> revisions_;
    std::uint64_t lastRevision_ = 0;
    int failedFlushes_ = 0;
};

} // namespace engine
