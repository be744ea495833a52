// RunLegion: starts the `legion` program with arguments, collects its standard output as
// lines and its exit code.
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/platform/json.h"

namespace legion::test {

struct LegionRun {
    int exitCode = -1;
    std::vector<std::string> lines;  // standard output
    std::string errors;              // standard error

    // The events of the stream (lines that parse as JSON objects).
    std::vector<Json> Events() const {
        std::vector<Json> out;
        for (const auto& l : lines)
            if (JsonResult r = ParseJson(l); r && r.value.is_object())
                out.push_back(r.value);
        return out;
    }
};

inline std::string Quote(const std::string& s) {
    std::string q = "'";
    for (char c : s)
        q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

inline LegionRun RunLegion(const std::vector<std::string>& args, const std::string& errFile) {
    std::string cmd = Quote(LEGION_BINARY);
    for (const auto& a : args)
        cmd += " " + Quote(a);
    cmd += " 2>" + Quote(errFile);
    LegionRun run;
    std::FILE* pipe = popen(cmd.c_str(), "r");
    if (!pipe)
        return run;
    std::string line;
    char buf[4096];
    while (std::fgets(buf, sizeof buf, pipe)) {
        line += buf;
        if (!line.empty() && line.back() == '\n') {
            line.pop_back();
            run.lines.push_back(line);
            line.clear();
        }
    }
    if (!line.empty())
        run.lines.push_back(line);
    int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (std::FILE* f = std::fopen(errFile.c_str(), "r")) {
        while (std::fgets(buf, sizeof buf, f))
            run.errors += buf;
        std::fclose(f);
    }
    return run;
}

}  // namespace legion::test
