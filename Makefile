# Quillmoor: `make run` builds and starts the game, `make test` runs every test
# (a normal build, then a build under AddressSanitizer and UndefinedBehaviorSanitizer);
# `make deb` builds the Debian package.

JOBS    ?= $(shell nproc)
BUILD   := build
ASAN    := build-asan
BENCH   := build-bench
CMAKE_FLAGS := -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILLMOOR_WERROR=ON

export ASAN_OPTIONS  := detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1
export LSAN_OPTIONS  := suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS := halt_on_error=1:print_stacktrace=1

.PHONY: deps build run test test-normal test-asan bench art translations deb clean

deps:
	@bash tools/deps.sh

# Configured again when this file changes (its flags may have).
$(BUILD)/build.ninja: Makefile | deps
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)

build: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/game/quillmoor

test: test-normal test-asan

test-normal: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

test-asan: deps
	cmake -S . -B $(ASAN) $(CMAKE_FLAGS) -DQUILLMOOR_SANITIZE=ON
	cmake --build $(ASAN) -j $(JOBS)
	ctest --test-dir $(ASAN) --output-on-failure -j $(JOBS)

bench: deps
	cmake -S . -B $(BENCH) -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUILLMOOR_WERROR=ON
	cmake --build $(BENCH) -j $(JOBS)
	cmake --build $(BENCH) --target run-benchmarks

art: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS) --target art

# Every language's translation files brought up to date with the texts of the code;
# what is already translated stays (resources/translations/, resources/desktop/po/).
translations: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) --target translations

# A Debian package built from a copy of the sources (tests included), checked with
# lintian, then installed and played by an ordinary user: build-deb/quillmoor_*.deb.
deb: deps
	bash tools/deps.sh deb
	bash tools/deb.sh $(JOBS)

clean:
	rm -rf $(BUILD) $(ASAN) $(BENCH) build-deb
