/*
 * Builds meshes through a short list of packed results, found again by comparing the raw bytes of
 * the input. A hit and a miss both end with the wanted entry last in entries_ and load from there,
 * so the vector's order is also the eviction order.
 */
#include "engine/navigation/nav_mesh_cache.h"

#include <algorithm>

namespace legion {

namespace {

template <class T>
void Append(std::vector<std::byte>& key, const T& value) {
    const auto* bytes = reinterpret_cast<const std::byte*>(&value);
    key.insert(key.end(), bytes, bytes + sizeof(T));
}

// Every field by itself, so that padding (there is none today) could never make two equal
// inputs differ.
std::vector<std::byte> KeyOf(std::span<const Vector3> vertices, std::span<const int> indices,
                             const NavMeshSettings& s) {
    std::vector<std::byte> key;
    key.reserve(sizeof(float) * 3 * vertices.size() + sizeof(int) * indices.size() + 128);
    // The counts mark where each list ends; without them, different splits between vertices and
    // indices could give equal bytes.
    Append(key, vertices.size());
    for (const Vector3& v : vertices) {
        Append(key, v.x);
        Append(key, v.y);
        Append(key, v.z);
    }
    Append(key, indices.size());
    for (int i : indices)
        Append(key, i);
    // A setting added to NavMeshSettings must be added here too, or inputs differing only in it
    // would share a mesh.
    for (float f : {s.cellSize, s.cellHeight, s.agentHeight, s.agentRadius, s.agentMaxClimb,
                    s.agentMaxSlope, s.regionMinSize, s.regionMergeSize, s.edgeMaxLength,
                    s.edgeMaxError, s.detailSampleDistance, s.detailSampleMaxError})
        Append(key, f);
    Append(key, s.vertsPerPoly);
    return key;
}

}  // namespace

NavResult<NavMesh> NavMeshCache::Build(std::span<const Vector3> vertices,
                                       std::span<const int> indices,
                                       const NavMeshSettings& settings) {
    std::vector<std::byte> key = KeyOf(vertices, indices, settings);
    auto found = std::find_if(entries_.begin(), entries_.end(),
                              [&key](const Entry& e) { return e.key == key; });
    if (found != entries_.end()) {
        ++hits_;
        // Moves the hit to the back and keeps the others in order: A B C with a hit on A becomes B
        // C A. `found` then points at B, hence back() below.
        std::rotate(found, found + 1, entries_.end());
        return NavMesh::FromPacked(entries_.back().packed);
    }
    NavResult<PackedNavMesh> packed = NavMesh::Pack(vertices, indices, settings);
    if (!packed)
        return {nullptr, std::move(packed.error)};
    ++builds_;
    if (entries_.size() >= kCapacity)
        entries_.erase(entries_.begin());
    entries_.push_back({std::move(key), std::move(*packed.value)});
    return NavMesh::FromPacked(entries_.back().packed);
}

}  // namespace legion
