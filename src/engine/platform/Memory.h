#pragma once

namespace engine {

/// Sets the allocator up for a program whose renderer runs many threads that allocate little. Without a
/// graphics card the renderer keeps textures in the process's own memory, so they come and go with every
/// scene.
void tuneAllocator();

/// Gives the free pages back to the system: at a scene change, when much has just been freed.
void releaseFreeMemory();
/// The same, a quarter of a second from now, on another thread, for each spell of requests. Without a
/// graphics card, the pixels of the textures that come and go within a scene leave free pages all over the
/// heap, which the process keeps: some 3 MiB at a visit's highest point.
void releaseFreeMemorySoon();

}  // namespace engine
