#pragma once

// Marks an internal name that the library exports. It must also stand in cmake/velkcore.map.
#define VELK_EXPORT extern "C" __attribute__((visibility("default")))
