/*
 * Collects console lines under one mutex until a reader drains them, and keeps errors in a second
 * list as well. Write and Error take the lock and hand the line to Append, which stores it and
 * lets Print echo it if the level allows. TakeLines empties only the line queue; errors and their
 * count stay until Reset.
 */
#include "engine/core/console.h"

#include <unistd.h>

#include <cstdio>
#include <deque>
#include <mutex>

namespace engine::Console {
namespace {

constexpr size_t MaxLines = 10'000;
constexpr size_t MaxErrors = 100;

std::mutex mutex;
std::deque<std::string> lines;
std::vector<std::string> errors;
int errorCount = 0;
Echo echo = Echo::Errors;

std::string_view EscapeFor(std::string_view tag)
{
    constexpr std::pair<std::string_view, std::string_view> escapes[] = {
        {"<color=grey>", "\x1b[90m"},   {"<color=white>", "\x1b[97m"}, {"<color=blue>", "\x1b[94m"},
        {"<color=yellow>", "\x1b[33m"}, {"<color=green>", "\x1b[32m"}, {"<color=red>", "\x1b[31m"},
        {"</color>", "\x1b[0m"}};
    for (const auto& [name, escape] : escapes)
        if (tag == name)
            return escape;
    return {};
}

bool StartsWithMarkup(std::string_view text)
{
    return text.starts_with("<color=") || text.starts_with("<size=") || text.starts_with("</color>") ||
           text.starts_with("</size>");
}

void Print(std::string_view line)
{
    static const bool colored = isatty(STDERR_FILENO);
    std::string shown;
    while (!line.empty()) {
        // A markup opening without a '>' is no tag and is printed character by character.
        // "<size=20>" is taken whole, nine characters, and vanishes because EscapeFor has nothing
        // for it.
        const size_t tagEnd = StartsWithMarkup(line) ? line.find('>') : line.npos;
        const size_t taken = tagEnd == line.npos ? 1 : tagEnd + 1;
        if (tagEnd == line.npos)
            shown += line.front() == '\x1b' ? '?' : line.front(); // a line may quote a server
        else if (colored)
            shown += EscapeFor(line.substr(0, taken));
        line.remove_prefix(taken);
    }
    std::fprintf(stderr, "%s\n", shown.c_str());
}

// The caller must hold the mutex, which cannot be locked twice by one thread. The comparison with
// `needed` relies on Echo being declared from least to most output.
void Append(std::string_view line, Echo needed)
{
    if (lines.size() == MaxLines)
        lines.pop_front();
    lines.emplace_back(line);
    if (echo >= needed)
        Print(line);
}

} // namespace

void Write(std::string_view line)
{
    const std::lock_guard lock(mutex);
    Append(line, Echo::Everything);
}

void Error(std::string_view line)
{
    const std::lock_guard lock(mutex);
    // Counts past the cap: after 101 errors the count is 101 and the list holds 100.
    ++errorCount;
    if (errors.size() < MaxErrors)
        errors.emplace_back(line);
    Append(line, Echo::Errors);
}

int ErrorCount()
{
    const std::lock_guard lock(mutex);
    return errorCount;
}

std::vector<std::string> Errors()
{
    const std::lock_guard lock(mutex);
    return errors;
}

std::vector<std::string> TakeLines()
{
    const std::lock_guard lock(mutex);
    std::vector<std::string> taken(std::move_iterator(lines.begin()), std::move_iterator(lines.end()));
    lines.clear();
    return taken;
}

void Reset(Echo newEcho)
{
    const std::lock_guard lock(mutex);
    lines.clear();
    errors.clear();
    errorCount = 0;
    echo = newEcho;
}

} // namespace engine::Console
