#pragma once

// How many times operator new has run in this program so far. The count is
// kept by this program's own operator new (AllocationCount.cpp).
long allocationsSoFar();
