// The world's NavMeshCache: meshes built by agent-system components outlive the scenes that
// built them, so that a scene loaded again (the arena of the next level) finds its floor ready.
// Add it before the first frame (`NavMeshCacheModule::Get(world)`); without it every
// AgentSystemComponent builds its own mesh, with the same result.
#pragma once

#include "engine/core/world.h"
#include "engine/core/world_module.h"
#include "engine/navigation/nav_mesh_cache.h"

namespace legion {

class NavMeshCacheModule final : public WorldModule {
  public:
    // The module of `world`, added on first call (which must come before the first Step).
    static NavMeshCacheModule& Get(World& world) {
        if (NavMeshCacheModule* m = world.GetModule<NavMeshCacheModule>())
            return *m;
        return world.AddModule<NavMeshCacheModule>();
    }

    NavMeshCache cache;
};

}  // namespace legion
