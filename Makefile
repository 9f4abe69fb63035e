# The two set-up commands of the README, and the developers' extras.
#   make run    install what is missing, build, start Skyvellum
#   make test   install what is missing, build, run every test headless through CTest
#   make bench  build the benchmarks in Release (build-bench), run them, print the table of targets
#   make sanitize   the whole test suite, windows included, built with AddressSanitizer and
#                   UndefinedBehaviorSanitizer in build-asan; any report stops the run
#   make package    the Debian package skyvellum_VERSION_ARCH.deb, built in Release in build-package
#   make fuzz   every fuzz target for FUZZ_SECONDS seconds (default 60), built with clang in build-fuzz;
#               fails on any crash, leak, sanitizer report or broken property
BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc)

FUZZ_SECONDS ?= 60
FUZZ_BUILD_DIR ?= build-fuzz
ASAN_BUILD_DIR ?= build-asan

# Every sanitizer report, leaks included, ends the process with an error. The build needs them too: test
# discovery runs the test programs.
SANITIZER_ENV = ASAN_OPTIONS=halt_on_error=1:abort_on_error=1:detect_leaks=1:strict_string_checks=1 \
	UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

.PHONY: run test deps configure build clean bench sanitize fuzz package

run: build
	./$(BUILD_DIR)/app/skyvellum

test: build
	QT_QPA_PLATFORM=offscreen ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)

deps:
	./scripts/install-deps

configure: deps
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE)

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

sanitize: deps
	cmake -S . -B $(ASAN_BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=g++ \
		-DSKYVELLUM_SANITIZE=ON
	$(SANITIZER_ENV) cmake --build $(ASAN_BUILD_DIR) -j $(JOBS)
	$(SANITIZER_ENV) QT_QPA_PLATFORM=offscreen ctest --test-dir $(ASAN_BUILD_DIR) --output-on-failure -j $(JOBS)

fuzz:
	./scripts/install-deps --fuzz
	cmake -S . -B $(FUZZ_BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
		-DSKYVELLUM_FUZZ=ON -DSKYVELLUM_UI=OFF -DBUILD_TESTING=OFF
	cmake --build $(FUZZ_BUILD_DIR) -j $(JOBS)
	./fuzz/run_targets.sh $(FUZZ_BUILD_DIR) $(FUZZ_SECONDS) $(JOBS)

clean:
	rm -rf $(BUILD_DIR)

# The benchmarks have a build of their own, optimised, without tests. Both benchmark programs write their
# figures to build-bench/bench; the checker prints the table and fails when a target is missed. The checker
# runs even when a benchmark program fails, so the run always ends with its "targets: N of M met".
BENCH_DIR ?= build-bench
BENCH_ROUNDS ?= 400
bench: deps
	cmake -S . -B $(BENCH_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DSKYVELLUM_BENCH=ON -DBUILD_TESTING=OFF
	cmake --build $(BENCH_DIR) -j $(JOBS) --target skyvellum-core-bench skyvellum-window-bench skyvellum-bench-check
	rm -f $(BENCH_DIR)/bench/core.json $(BENCH_DIR)/bench/windows.json
	status=0; \
	./$(BENCH_DIR)/bench/skyvellum-core-bench --benchmark_repetitions=25 --benchmark_enable_random_interleaving=true \
		--benchmark_min_time=0.05 --benchmark_report_aggregates_only=true \
		--benchmark_out=$(BENCH_DIR)/bench/core.json --benchmark_out_format=json || status=1; \
	QT_QPA_PLATFORM=offscreen ./$(BENCH_DIR)/bench/skyvellum-window-bench $(BENCH_DIR)/bench/windows.json \
		--rounds $(BENCH_ROUNDS) || status=1; \
	./$(BENCH_DIR)/bench/skyvellum-bench-check $(BENCH_DIR)/bench/core.json $(BENCH_DIR)/bench/windows.json \
		|| status=1; \
	exit $$status

# The package is built without tests, optimised, in a build of its own; CPack leaves the .deb there.
PACKAGE_DIR ?= build-package
package: deps
	cmake -S . -B $(PACKAGE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
	cmake --build $(PACKAGE_DIR) -j $(JOBS)
	cd $(PACKAGE_DIR) && cpack -G DEB
	ls $(PACKAGE_DIR)/skyvellum_*.deb
