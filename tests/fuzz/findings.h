// Running one input, and noticing the faults that do not stop the process.
#pragma once

#include <cstdint>
#include <span>
#include <string>

// Makes the calls that the bytes stand for. Returns the library's reports of its own faults and a
// line on any leak; empty when all went well.
std::string findings_of(std::span<const uint8_t> bytes);
