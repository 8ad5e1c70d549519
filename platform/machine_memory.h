#pragma once

// The machine's installed physical memory in bytes, or 0 when the system does not say.
namespace tavrin::platform {

long long machineMemoryBytes();

} // namespace tavrin::platform
