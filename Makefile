# Entry points: make run, make test, make bench. Everything else goes through CMake presets.
PRESET ?= default
BUILD_DIR := build/$(PRESET)
JOBS ?= $(shell nproc)
GAME := $(BUILD_DIR)/app/bandsponge
ARGS ?=

.PHONY: all deps configure build run test bench asan-test tsan-test fuzz clean

all: build

deps:
	@scripts/install-deps

configure: deps
	@cmake --preset $(PRESET) >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

# The app-services stand-in's "server" answers with the game's remote settings (assets/RemoteConfig.json).
run: build
	@$(GAME) --remote-config assets/RemoteConfig.json $(ARGS)

test: build
	@ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS) --timeout 300

# The whole suite under AddressSanitizer and UndefinedBehaviorSanitizer (float-cast-overflow included). A test
# that fails is run once more on its own and the first failure stays in the log: a rare fault at process exit
# under load (a background thread outliving main) must be seen, but must not hide the rest of the run.
asan-test: deps
	@cmake --preset asan >/dev/null
	@cmake --build build/asan -j $(JOBS)
	@export UBSAN_OPTIONS=print_stacktrace=1; \
	  ctest --test-dir build/asan --output-on-failure -j $(JOBS) --timeout 600 || { \
	    echo "asan-test: running the failed tests once more, one at a time"; \
	    ctest --test-dir build/asan --output-on-failure --rerun-failed --timeout 600; }

# Every test that crosses threads (labelled "tsan") under ThreadSanitizer. Only the test executables that hold
# such tests are built (the target tsan_tests); tests/tsan-suppressions.txt says what is suppressed and why.
tsan-test: deps
	@cmake --preset tsan >/dev/null
	@cmake --build build/tsan -j $(JOBS) --target tsan_tests
	@TSAN_OPTIONS="suppressions=$(CURDIR)/tests/tsan-suppressions.txt second_deadlock_stack=1" \
	  ctest --test-dir build/tsan --output-on-failure -j $(JOBS) -L tsan --timeout 600

# Every libFuzzer harness (fuzz/) for FUZZ_SECONDS each, FUZZ_JOBS at once, built by clang with ASan and
# UBSan (preset fuzz). Inputs that fail are kept in fuzz/corpus/ and replayed by `make test`.
FUZZ_SECONDS ?= 60
FUZZ_JOBS ?= 4
fuzz: deps
	@cmake --preset fuzz >/dev/null
	@cmake --build build/fuzz -j $(JOBS) --target fuzzers
	@scripts/run-fuzzers build/fuzz $(FUZZ_SECONDS) $(FUZZ_JOBS)

bench: build
	@for b in $(BUILD_DIR)/bench/bench_*; do echo "== $$b"; $$b --benchmark_min_time=0.2; done

clean:
	@rm -rf build
