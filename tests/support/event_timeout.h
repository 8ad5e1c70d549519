#pragma once

namespace tavrin::test {

// The one generous time any test waits for an event that proves its result (a window, a record,
// a box). Tests never wait for something not to happen: they wait for a later event instead.
constexpr int kEventTimeoutMs = 20000;

// The same for the office engine's windows: its first start builds a profile, under a loaded CI.
constexpr int kEngineTimeoutMs = 120000;

} // namespace tavrin::test
