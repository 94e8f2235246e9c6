#pragma once

namespace zk {

// One window of the answers-per-minute count. Never stored.
struct ExamplePerMinuteModel {
    int TotalCount = 0;   // answers in the window
    double TotalTime = 0; // seconds the window has run
};

} // namespace zk
