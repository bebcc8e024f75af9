/*
 * Answers questions about the damage a tolerant read listed, by comparing dotted and indexed
 * paths, and logs and counts the repairs the record checks make. The damage list is fixed at
 * construction and repairs do not shorten it, so a part stays damaged after it was set up as new.
 * Indexed and Member build the paths, which must match the spelling of the read's own for the
 * comparison to work.
 */
#include "flow/records/load_check.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"

namespace game {

namespace {

// `inner` is `outer` or a part of it ("a.b" and "a[1]" are parts of "a").
bool Within(std::string_view inner, std::string_view outer) {
    if (!inner.starts_with(outer)) return false;
    if (inner.size() == outer.size()) return true;
    // The next character must start a new part: "a.bc" begins with "a.b" but is not inside it.
    const char next = inner[outer.size()];
    return next == '.' || next == '[';
}

}  // namespace

LoadCheck::LoadCheck(std::vector<engine::json::Damage> damage, int32_t version)
    : damaged(std::move(damage)), documentVersion(version) {}

// Looks both ways along the path. With damage at "stations[2].level", "stations" is Damaged but
// not Lost, so a list's check can keep the list and repair the one entry.
bool LoadCheck::Damaged(std::string_view path) const {
    return std::any_of(damaged.begin(), damaged.end(), [path](const engine::json::Damage& d) {
        return Within(d.path, path) || Within(path, d.path);
    });
}

bool LoadCheck::Lost(std::string_view path) const {
    return std::any_of(damaged.begin(), damaged.end(),
                       [path](const engine::json::Damage& d) { return Within(path, d.path); });
}

bool LoadCheck::Expected(std::string_view path, int32_t since) const {
    if (documentVersion >= since) return false;
    // The path must match exactly; a part absent only because its parent is absent does not count
    // here.
    return std::any_of(damaged.begin(), damaged.end(),
                       [path](const engine::json::Damage& d) { return d.path == path && d.reason == "absent"; });
}

void LoadCheck::Fix(std::string_view path, std::string_view what) {
    ++fixCount;
    engine::Log::Warning("The save document's " + std::string(path) + " " + std::string(what) + ".");
}

// Leaves fixCount alone, unlike Fix.
void LoadCheck::Reconcile(std::string_view path, std::string_view what) {
    engine::Log::Warning("The save document's " + std::string(path) + " " + std::string(what) + ".");
}

void LoadCheck::Clamp(int32_t& value, int32_t low, int32_t high, std::string_view path) {
    if (value >= low && value <= high) return;
    const int32_t fixed = std::clamp(value, low, high);
    // Logged before the assignment, while `value` still holds what was loaded.
    Fix(path, "was " + std::to_string(value) + ", outside " + std::to_string(low) + ".." + std::to_string(high) +
                  "; it is " + std::to_string(fixed));
    value = fixed;
}

void LoadCheck::SetUpAsNew(std::string_view path) {
    std::string reason = "unreadable";
    // The first listed damage that touches the path gives the reason, even when several do; with
    // no match the text stays "unreadable".
    for (const engine::json::Damage& d : damaged)
        if (Within(d.path, path) || Within(path, d.path)) {
            reason = d.reason == "absent" ? "missing " + d.path : d.path + " unreadable (" + d.reason + ")";
            break;
        }
    Fix(path, "had " + reason + "; it starts as new");
}

std::string Indexed(std::string_view path, size_t index) {
    return std::string(path) + "[" + std::to_string(index) + "]";
}

std::string Member(std::string_view path, std::string_view name) {
    // An empty path stands for the document itself, so a top-level key gets no leading dot.
    return path.empty() ? std::string(name) : std::string(path) + "." + std::string(name);
}

bool ValidCoin(CoinType coin) {
    const auto value = static_cast<int32_t>(coin);
    return value >= 0 && value <= static_cast<int32_t>(CoinType::Gems);
}

}  // namespace game
