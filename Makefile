# make run     installs what is missing, builds and starts the editor.
# make test    installs what is missing, builds and runs every test.
# make format  formats every tracked C++ file; make format-check only checks.
BUILD      ?= build
SAN_BUILD  ?= build-sanitize
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
JOBS       ?= $(shell nproc 2>/dev/null || echo 2)
# WERROR=ON makes every compiler warning an error (CI does); it takes effect when
# a build folder is configured, so on a fresh folder.
WERROR     ?= OFF
CMAKE_ARGS ?=

.PHONY: all deps deps-test deps-format build run test sanitize-build test-sanitize fuzz-build fuzz bench format format-check install package clean

all: build

deps:
	@scripts/install-deps.sh

deps-test:
	@scripts/install-deps.sh --test

deps-format:
	@scripts/install-deps.sh --format

$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUENDREL_WERROR=$(WERROR) $(CMAKE_ARGS)

build: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

# Only the editor and what it runs with, and only once a screen is there to show it.
run: deps $(BUILD)/build.ninja
	@scripts/run-editor.sh --check
	cmake --build $(BUILD) -j $(JOBS) --target quendrel quendrel_qt quendrel_tutorial quendrel_maps
	@scripts/run-editor.sh $(BUILD)/quendrel/quendrel

test: deps-test build
	QT_QPA_PLATFORM=offscreen ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

$(SAN_BUILD)/build.ninja:
	cmake -S . -B $(SAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUENDREL_SANITIZE=ON -DQUENDREL_BENCH=OFF \
	    -DQUENDREL_WERROR=$(WERROR) $(CMAKE_ARGS)

# The same suite under AddressSanitizer and UndefinedBehaviorSanitizer; any report fails it.
sanitize-build: deps-test $(SAN_BUILD)/build.ninja
	cmake --build $(SAN_BUILD) -j $(JOBS)

test-sanitize: sanitize-build
	QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	ctest --test-dir $(SAN_BUILD) --output-on-failure -j $(JOBS)

$(FUZZ_BUILD)/build.ninja:
	cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
	    -DQUENDREL_FUZZ=ON -DQUENDREL_BENCH=OFF -DQUENDREL_WERROR=$(WERROR) $(CMAKE_ARGS)

# Each file reader's fuzz target for FUZZ_SECONDS, with ASan and UBSan; a crash
# input is kept in $(FUZZ_BUILD)/fuzz-artifacts/.
fuzz-build: deps $(FUZZ_BUILD)/build.ninja
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzz_targets

fuzz: fuzz-build
	scripts/run-fuzzers.sh $(FUZZ_BUILD) $(FUZZ_SECONDS)

bench: build
	@for b in $(BUILD)/bin/bench_*; do [ -x "$$b" ] && "$$b"; done; true

format: deps-format
	@scripts/format.sh

format-check: deps-format
	@scripts/format.sh --check

# A Debian package of the editor in $(BUILD), quendrel_<version>_<arch>.deb.
package: build
	cd $(BUILD) && cpack -G DEB

install: build
	cmake --install $(BUILD) --prefix $(or $(PREFIX),/usr/local)

clean:
	rm -rf $(BUILD) $(SAN_BUILD) $(FUZZ_BUILD)
