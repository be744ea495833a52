// Counts the program's heap allocations, for tests and benchmarks that check a warm frame makes
// none. Linking the `legion_allocation_counter` object library replaces the global operator new
// of the whole program with a counting one, so such a test is a program of its own.
//
//     long long before = AllocationCount();
//     for (int i = 0; i < 600; ++i) world.Step(1 / 60.0f);
//     EXPECT_EQ(AllocationCount() - before, 0);
#pragma once

namespace legion::test {

// Every allocation through operator new (any form) since the program started, plus those a
// library's own allocator hook reported with NoteAllocation. Safe from any thread.
long long AllocationCount();
void NoteAllocation();

// The same as a window: StopCountingAllocations answers how many happened since the start.
void StartCountingAllocations();
long long StopCountingAllocations();

}  // namespace legion::test
