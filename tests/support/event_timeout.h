#pragma once

namespace tavrin::test {

// The one generous time any test waits for an event that proves its result (a window, a record,
// a box). Tests never wait for something not to happen: they wait for a later event instead.
constexpr int kEventTimeoutMs = 20000;

} // namespace tavrin::test
