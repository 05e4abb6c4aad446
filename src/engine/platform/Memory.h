#pragma once

namespace engine {

/// Sets the allocator up for a program whose renderer runs many threads that allocate little. Without a
/// graphics card the renderer keeps textures in the process's own memory, so they come and go with every
/// scene.
void tuneAllocator();

/// Gives the free pages back to the system: at a scene change, when much has just been freed.
void releaseFreeMemory();

}  // namespace engine
