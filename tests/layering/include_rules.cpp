/*
 * Parses the layering rules and finds the quoted includes in a source text that break them. Parse
 * turns lines of the form "folder: library: allowed folders" into a map keyed by folder, and Check
 * looks both the including and the included file up in it through OwnerOf. An include passes when
 * its owner is the file's own or is on the file's allowed list; otherwise it becomes an
 * IncludeViolation whose rule text explains the reason. The code works on plain text and touches
 * no disk: the caller supplies the contents and a callback that tells whether a path exists.
 */
#include "tests/layering/include_rules.h"

#include <sstream>

namespace legion::test {

namespace {

// A carriage return is stripped at the end only, which makes lines of a CRLF file compare like
// those of an LF file.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

std::vector<std::string> Words(std::string_view s) {
    std::vector<std::string> out;
    std::istringstream in{std::string(s)};
    for (std::string w; in >> w;)
        out.push_back(w);
    return out;
}

// A path without a slash has an empty directory, which OwnerOf then matches to no folder.
std::string DirectoryOf(std::string_view path) {
    auto slash = path.rfind('/');
    return slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash));
}

// The trailing slash in each root keeps a name such as "gamepad/x.h" from counting as part of
// game/.
bool UnderCheckedRoot(std::string_view path) {
    for (std::string_view root : {"engine/", "sdk/", "game/", "app/", "tests/"})
        if (path.starts_with(root))
            return true;
    return false;
}

// "engine/{core, math}, game/data, sdk": the folders grouped by their top folder.
std::string Joined(const std::set<std::string>& folders) {
    std::map<std::string, std::vector<std::string>> byTop;
    for (const std::string& f : folders) {
        auto slash = f.find('/');
        // A folder without a slash, such as "sdk", is stored as an empty subfolder of itself. When
        // no slash is found, substr(0, npos) yields the whole name.
        byTop[f.substr(0, slash)].push_back(slash == std::string::npos ? "" : f.substr(slash + 1));
    }
    std::string out;
    for (const auto& [top, subs] : byTop) {
        out += out.empty() ? "" : ", ";
        if (subs.size() == 1) {
            out += subs[0].empty() ? top : top + "/" + subs[0];
            continue;
        }
        out += top + "/{";
        // Inside braces the top folder itself is written as a dot: engine and engine/core give
        // "engine/{., core}".
        for (std::size_t i = 0; i < subs.size(); ++i)
            out += (i ? ", " : "") + (subs[i].empty() ? std::string(".") : subs[i]);
        out += "}";
    }
    return out.empty() ? "nothing else" : out;
}

}  // namespace

std::string IncludeViolation::Message() const {
    return file + ":" + std::to_string(line) + ": #include \"" + included + "\": " + rule;
}

IncludeRules IncludeRules::Parse(std::string_view text) {
    IncludeRules rules;
    std::size_t start = 0;
    // Ends also for empty text and for a last line without a newline, because start always moves
    // past end, at the latest to size + 1.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = Trim(text.substr(start, end - start));
        start = end + 1;
        if (line.empty() || line.front() == '#')
            continue;
        auto first = line.find(':');
        auto second = first == std::string_view::npos ? first : line.find(':', first + 1);
        // A line without two colons is skipped silently, so a mistyped rule shows up only later,
        // as a folder without an owner.
        if (second == std::string_view::npos)
            continue;
        Folder folder;
        folder.target = std::string(Trim(line.substr(first + 1, second - first - 1)));
        for (const std::string& w : Words(line.substr(second + 1)))
            folder.allowed.insert(w);
        std::string name(Trim(line.substr(0, first)));
        // Two libraries of one folder (a backend beside its device, say) share their rules.
        Folder& slot = rules.folders_[name];
        // A second line for the same folder adds its library to the name, as in "a, b", and its
        // allowed folders to the set; nothing is replaced.
        slot.target = slot.target.empty() ? folder.target : slot.target + ", " + folder.target;
        slot.allowed.insert(folder.allowed.begin(), folder.allowed.end());
    }
    return rules;
}

// The longest match wins: with rules for game and game/ui, "game/ui/popups" belongs to game/ui.
// Adding the slash before comparing keeps game/core from claiming "game/core2". The result is
// empty when no folder matches.
std::string IncludeRules::OwnerOf(std::string_view path) const {
    std::string best;
    for (const auto& [folder, _] : folders_)
        if ((path == folder || path.starts_with(folder + "/")) && folder.size() > best.size())
            best = folder;
    return best;
}

std::vector<IncludeViolation> IncludeRules::Check(
    const std::string& file, std::string_view text,
    const std::function<bool(const std::string& path)>& besideExists) const {
    std::vector<IncludeViolation> out;
    const std::string owner = OwnerOf(DirectoryOf(file));
    // Null when the file lies in no library's folder; the branches below must test for that before
    // they use it.
    const Folder* rules = owner.empty() ? nullptr : &folders_.at(owner);
    int number = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = Trim(text.substr(start, end - start));
        start = end + 1;
        // Counted before any line is skipped, so the number matches the one an editor shows.
        ++number;
        // Conditional directives are not evaluated, so an include inside an #if block is checked
        // whatever the condition.
        if (!line.starts_with("#"))
            continue;
        // Trimming again after the hash, and once more after the seven letters of "include",
        // accepts spaced forms such as "#  include".
        line = Trim(line.substr(1));
        if (!line.starts_with("include"))
            continue;
        line = Trim(line.substr(7));
        if (!line.starts_with('"'))
            continue;  // <...>: the standard library and third-party packages
        auto close = line.find('"', 1);
        if (close == std::string_view::npos)
            continue;
        const std::string included(line.substr(1, close - 1));
        const std::string beside = DirectoryOf(file) + "/" + included;
        // The callback is asked only about names outside the project folders; a name that starts
        // with one of them goes straight to the layer check.
        if (!UnderCheckedRoot(included) && besideExists(beside))
            continue;  // a file of its own folder, named without the path
        if (!UnderCheckedRoot(included))
            continue;  // a third-party header found through the package's include path
        IncludeViolation v{file, number, included, {}};
        const std::string target = OwnerOf(DirectoryOf(included));
        if (!rules) {
            // Comes first because the later branches read the owner's name or its allowed list.
            // Any project include of such a file is reported, even one that would be harmless
            // elsewhere.
            v.rule =
                "the file is in no library's folder; give its folder a CMake library "
                "(legion_library, or legion_game_module under game/)";
        } else if (included.starts_with("tests/")) {
            // Tested before the check for an empty owner, so that a tests folder without a rule
            // still gets this clearer message.
            v.rule = owner + " is code of the game; it never includes the tests";
        } else if (target.empty()) {
            v.rule = "the included file is in no library's folder";
        } else if (target != owner && !rules->allowed.contains(target)) {
            // A folder's own files pass without being listed, since the condition compares target
            // with owner first.
            v.rule = owner + " (" + rules->target + ") may include only its own folder and " +
                     Joined(rules->allowed) + ", not " + target +
                     ". Where a lower layer must reach a higher one, the lower one offers a "
                     "small signal or interface that the higher one subscribes to (DESIGN.md, "
                     "section 1)";
        } else {
            // The include is allowed, so the violation prepared above is dropped.
            continue;
        }
        out.push_back(std::move(v));
    }
    return out;
}

}  // namespace legion::test
