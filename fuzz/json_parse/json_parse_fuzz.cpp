// Feeds arbitrary bytes to ParseJson. It must never throw or crash, must refuse nesting beyond the
// bound, and whatever it accepts must write out as text that parses back to the same value.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/platform/json.h"

namespace {

int Depth(const legion::Json& value) {
    // Iterative: the value may be as deep as the bound allows, and the harness must not be the
    // thing that overflows the stack.
    int deepest = 0;
    std::vector<std::pair<const legion::Json*, int>> stack{{&value, 0}};
    while (!stack.empty()) {
        auto [node, depth] = stack.back();
        stack.pop_back();
        if (!node->is_structured())
            continue;
        deepest = std::max(deepest, depth + 1);
        for (const auto& child : *node)
            stack.push_back({&child, depth + 1});
    }
    return deepest;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    // The first byte picks a small bound so that the depth check itself is exercised too.
    const int maxDepth = data[0] % 2 ? legion::kDefaultJsonMaxDepth : data[0] % 8;
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);

    const legion::JsonResult parsed = legion::ParseJson(text, maxDepth);
    if (!parsed) {
        if (parsed.error.empty() || !parsed.value.is_null())
            std::abort();
        return 0;
    }
    if (Depth(parsed.value) > maxDepth)
        std::abort();

    const legion::JsonResult again = legion::ParseJson(legion::ToJsonText(parsed.value), maxDepth);
    if (!again || again.value != parsed.value)
        std::abort();
    return 0;
}
