// Counts global allocations while switched on; the bench replaces the global operator new.
#pragma once

namespace legion::bench {

void StartCountingAllocations();
// Stops counting and answers how many allocations happened since the start.
long StopCountingAllocations();

}  // namespace legion::bench
