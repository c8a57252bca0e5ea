#!/usr/bin/env bash
# Builds Tallimo twice, plainly and under AddressSanitizer + UndefinedBehaviorSanitizer,
# and runs the whole test suite on each build; then fuzzes the practice logic for a minute
# (tests/fuzz). Any failure, sanitizer report or broken property fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh test

export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

run_suite() {
    local dir=$1; shift
    cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Debug "$@" >/dev/null
    cmake --build "$dir" --parallel "$jobs"
    ctest --test-dir "$dir" --output-on-failure --parallel "$jobs"
}

echo "== plain build =="
run_suite build/test -DTALLIMO_BUILD_ARTWORK=ON

echo "== sanitizer build =="
san="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
# intercept_tls_get_addr=0: the sanitizer runtime's hook on dynamic thread-local storage (the
# blocks glibc allocates for a library loaded later, such as an image plugin's libjpeg) guesses
# each block's extent from a header that this glibc no longer writes. A block that malloc puts 16
# bytes into a page is taken to have one, so the allocator's own chunk header is read as an
# address and a size, and at exit the leak check's tracer scans that range and dies on signal 11.
# A block anywhere else gets size 0 and is not scanned, so the hook scans nothing that is right.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1:intercept_tls_get_addr=0
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
run_suite build/sanitize -DCMAKE_CXX_FLAGS="$san" -DCMAKE_EXE_LINKER_FLAGS="$san"

echo "== fuzzing the practice logic =="
# libFuzzer is clang's: its own small project, the practice library and the properties of
# tests/fuzz/practice_fuzzer.cpp under both sanitizers. New inputs go to build/fuzz/corpus, a
# failing one to build/fuzz/ (run the fuzzer on that file alone to see it again).
cmake -S tests/fuzz -B build/fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build build/fuzz --parallel "$jobs"
mkdir -p build/fuzz/corpus
build/fuzz/practice_fuzzer -max_total_time="${TALLIMO_FUZZ_SECONDS:-60}" -print_final_stats=1 \
    -artifact_prefix=build/fuzz/ build/fuzz/corpus tests/fuzz/seeds
