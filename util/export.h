// How velkutil exports a name that no public header declares.
#pragma once

// The name must also stand in cmake/velkutil.map.
#define VELKUTIL_EXPORT extern "C" __attribute__((visibility("default")))
