// The currency widgets every playing scene shows: the gold and brick counters at the top (each
// with its own canvas so that an opener can lift it above the popups), and the shared fly-in
// spawners on a layer above the popups.
#pragma once

namespace legion {

class SceneController;
class Transform;

// Builds the counters under `parent` (the form canvas) and the spawners under the controller's
// object, and wires them all to `controller`.
void BuildCurrencyCounters(SceneController& controller, Transform* parent);

}  // namespace legion
