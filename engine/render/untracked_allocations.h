#pragma once
// Internal to the window and the GL renderer: marks a scope whose allocations by SDL and the GL driver
// stay until the process ends (bus connections at start-up, shader variants a software driver compiles
// during the first draws). The leak checker cannot see into those libraries, so it is told not to track
// them; everything our own code allocates there is owned by containers and freed as usual.
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#define KS_UNTRACKED_LIBRARY_ALLOCATIONS __lsan::ScopedDisabler untrackedLibraryAllocations
#else
#define KS_UNTRACKED_LIBRARY_ALLOCATIONS
#endif
