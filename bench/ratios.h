#pragma once
// Pairs of benchmarks whose times the bench main compares after the run: it prints
// "ratio <label>: <time of measured / time of baseline>" for each pair, by CPU time per iteration.

namespace bench {

// Registers a pair by the benchmarks' registered names. Returns true, so that a source file can
// register its pairs while initialising a variable at namespace scope, as BENCHMARK does.
bool AddRatio(const char *label, const char *measured, const char *baseline);

} // namespace bench
