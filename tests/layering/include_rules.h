// IncludeRules: which folders the files of each library's folder may include, as CMake writes
// them from the targets' dependencies (legion_write_include_rules in cmake/legion.cmake), and the
// check of one source file's `#include "..."` lines against them.
//
//     IncludeRules rules = IncludeRules::Parse(ReadFile(rulesPath));
//     for (const IncludeViolation& v : rules.Check("game/run/player.cpp", text, exists))
//         ADD_FAILURE() << v.Message();
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace legion::test {

struct IncludeViolation {
    std::string file;  // repository-relative
    int line = 0;      // 1-based
    std::string included;
    std::string rule;  // what the include breaks

    std::string Message() const;
};

class IncludeRules {
  public:
    struct Folder {
        std::string target;
        std::set<std::string> allowed;  // folders, repository-relative
    };

    // Lines "folder: target: allowed folders..."; '#' starts a comment line.
    static IncludeRules Parse(std::string_view text);

    // The library folder a repository-relative file or folder belongs to: the longest listed
    // folder that contains it; empty when none does.
    std::string OwnerOf(std::string_view path) const;

    // The violations of `text`, the contents of the repository-relative `file`. A quoted include
    // that names a file beside the including one (`besideExists`) stays in its folder; one that
    // names a path under a checked root (engine/, sdk/, game/, app/, tests/) is held to the rules;
    // anything else is a third-party header.
    std::vector<IncludeViolation> Check(
        const std::string& file, std::string_view text,
        const std::function<bool(const std::string& path)>& besideExists) const;

    const std::map<std::string, Folder>& folders() const { return folders_; }

  private:
    std::map<std::string, Folder> folders_;
};

}  // namespace legion::test
