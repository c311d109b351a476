# Entry points: make run, make test, make bench. Everything else goes through CMake presets.
PRESET ?= default
BUILD_DIR := build/$(PRESET)
JOBS ?= $(shell nproc)
GAME := $(BUILD_DIR)/app/bandsponge
ARGS ?=

.PHONY: all deps configure build run test bench tsan-test fuzz clean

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

# Thread-safety tests under ThreadSanitizer (only the tests labelled "tsan").
TSAN_TARGETS := platform_resilience_tests engine_thread_tests
tsan-test: deps
	@cmake --preset tsan >/dev/null
	@cmake --build build/tsan -j $(JOBS) --target $(TSAN_TARGETS)
	@ctest --test-dir build/tsan --output-on-failure -j $(JOBS) -L tsan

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
