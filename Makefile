# The two front-door commands: `make run` and `make test`. Both start by installing any
# missing Debian packages (a no-op when everything is present).
JOBS ?= $(shell nproc)
BUILD_TYPE ?= RelWithDebInfo
GAME_DIR := $(CURDIR)/build/game

.PHONY: deps build run test test-unit package tsan bench rerecord-replays clean

deps:
	@./scripts/install-deps.sh

build: deps
	cmake -S . -B build -DCMAKE_BUILD_TYPE=$(BUILD_TYPE)
	cmake --build build -j$(JOBS)

run: build
	@if [ -x $(GAME_DIR)/duskrift ]; then cd $(GAME_DIR) && ./duskrift; \
	else echo "build/game/duskrift is missing: the build did not finish." >&2; exit 1; fi

# Normal tree, then the unit tests again under AddressSanitizer + UBSan, then short fuzz runs.
test: build
	cmake -S . -B build-asan -DDUSK_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug \
	  -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" -DDUSK_CONTENT_GAME_DIR=$(GAME_DIR)
	cmake --build build-asan -j$(JOBS)
	CC=clang CXX=clang++ cmake -S . -B build-fuzz -DDUSK_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DDUSK_CONTENT_GAME_DIR=$(GAME_DIR)
	cmake --build build-fuzz -j$(JOBS)
	cd build && ctest --output-on-failure -j$(JOBS)
	cd build-asan && ctest --output-on-failure -j$(JOBS)
	cd build-fuzz && ctest --output-on-failure -j$(JOBS)

# The Debian package build/duskrift_<version>_amd64.deb, made from the normal tree.
package: build
	cmake --build build --target package

# Only the normal tree's tests: the quick loop while working.
test-unit: build
	cd build && ctest --output-on-failure -j$(JOBS)

# The threaded tests, a timedemo and a short run of the game under ThreadSanitizer, in
# build-tsan/. Run by hand when threads or what they share change: it is not part of `test`.
tsan: build
	JOBS=$(JOBS) ./scripts/tsan-check.sh $(GAME_DIR)

# Records the pinned replays (tests/replays) and the attract demos again on the stages just
# built, with their summary files. Only for a deliberate change of the rules or the stages:
# the diff of the summary files is what the reviewer reads.
rerecord-replays: build
	./scripts/rerecord-replays.sh $(GAME_DIR)

bench: build
	@for b in build/bench/*; do [ -x "$$b" ] && echo "== $$b" && "$$b"; done; true

clean:
	rm -rf build build-asan build-fuzz build-tsan
