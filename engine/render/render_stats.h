// What one rendered frame cost, for benchmarks and the developer overlay.
#pragma once

namespace legion {

struct RenderStats {
    int drawCalls = 0;      // glDraw* calls (sky, meshes per kind, shadows, particles, lines, UI)
    int triangles = 0;      // every triangle submitted, 3D and UI
    int meshInstances = 0;  // 3D mesh items, ground included
    int shadows = 0;
    int particles = 0;
    int lineSegments = 0;
    int uiQuads = 0;  // rectangles and glyph quads
    int glyphs = 0;
};

}  // namespace legion
