# The two commands of the README: `make run` and `make test`.
# `make format` reformats the files scripts/check-format.sh reports.
BUILD ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: run test build deps configure bench format clean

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

bench: build
	./scripts/run-benchmarks.sh $(BUILD)

format: deps
	@files=$$(./scripts/check-format.sh --list) || [ $$? -eq 1 ] || exit 1; \
	if [ -n "$$files" ]; then \
	  printf '%s\n' "$$files" | xargs -d '\n' $${CLANG_FORMAT:-clang-format} -i && \
	  printf '%s\n' "$$files" | sed 's/^/Formaté : /'; \
	fi

clean:
	rm -rf $(BUILD)
