# The two commands of the README: `make run` and `make test`.
# `make format` reformats the files scripts/check-format.sh reports.
# `make sanitize` builds everything again with clang under the address and
# undefined-behaviour sanitizers, with the fuzz targets, and runs every test
# there (-O1 with line tables only: enough for the sanitizers' stack traces,
# and much quicker to build); `make fuzz FUZZ_SECONDS=600` runs each fuzz target that long.
# `make package` builds the Debian package (build/vortilo_VERSION_ARCH.deb).
BUILD ?= build
SAN_BUILD ?= build-san
FUZZ_SECONDS ?= 60
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: run test build deps configure bench format clean sanitize san-build fuzz package

run: build
	./$(BUILD)/bin/vortilo

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

configure: deps
	@if [ ! -f $(BUILD)/CMakeCache.txt ]; then \
	  cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo; \
	fi

deps:
	./scripts/install-deps.sh

san-build: deps
	@if [ ! -f $(SAN_BUILD)/CMakeCache.txt ]; then \
	  CC=clang CXX=clang++ cmake -S . -B $(SAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=None \
	    -DCMAKE_CXX_FLAGS="-O1 -gline-tables-only" \
	    -DVORTILO_SANITIZE=ON -DVORTILO_FUZZ=ON -DVORTILO_BENCH=OFF; \
	fi
	cmake --build $(SAN_BUILD) -j $(JOBS)

sanitize: san-build
	cd $(SAN_BUILD) && QT_QPA_PLATFORM=offscreen \
	  UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j $(JOBS)

fuzz: san-build
	./scripts/run-fuzz.sh $(SAN_BUILD) $(FUZZ_SECONDS)

package: build
	cd $(BUILD) && cpack

bench: build
	./scripts/run-benchmarks.sh $(BUILD)

format: deps
	@files=$$(./scripts/check-format.sh --list) || [ $$? -eq 1 ] || exit 1; \
	if [ -n "$$files" ]; then \
	  printf '%s\n' "$$files" | xargs -d '\n' $${CLANG_FORMAT:-clang-format} -i && \
	  printf '%s\n' "$$files" | sed 's/^/Formaté : /'; \
	fi

clean:
	rm -rf $(BUILD) $(SAN_BUILD)
