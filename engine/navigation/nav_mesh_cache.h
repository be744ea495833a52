// NavMeshCache: keeps the packed form of the last few meshes built, so that a floor built again
// with the same triangles and settings (the arena of every level, after each scene change) is
// loaded from bytes instead of voxelised anew.
//
//     NavMeshCache cache;
//     NavResult<NavMesh> a = cache.Build(vertices, indices, settings);  // voxelises
//     NavResult<NavMesh> b = cache.Build(vertices, indices, settings);  // loads the kept bytes
//
// A mesh from the cache is the very mesh Build would make: the key is the exact bytes of the
// input (vertices, indices, every setting), and a failed build is not kept (it is checked and
// reported again each time). The cache owns its bytes; the meshes it hands out own themselves.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "engine/navigation/nav_mesh.h"

namespace legion {

class NavMeshCache {
  public:
    // How many different inputs are kept; the one used longest ago makes room for a new one.
    static constexpr std::size_t kCapacity = 8;

    // As NavMesh::Build, through the cache.
    NavResult<NavMesh> Build(std::span<const Vector3> vertices, std::span<const int> indices,
                             const NavMeshSettings& settings = {});

    // Meshes voxelised so far (misses), and meshes loaded from kept bytes (hits).
    int builds() const { return builds_; }
    int hits() const { return hits_; }
    std::size_t size() const { return entries_.size(); }

  private:
    struct Entry {
        std::vector<std::byte> key;
        PackedNavMesh packed;
    };
    // Most recently used last.
    std::vector<Entry> entries_;
    int builds_ = 0;
    int hits_ = 0;
};

}  // namespace legion
