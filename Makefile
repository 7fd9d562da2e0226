# The two front-door commands: `make run` and `make test`. Both start by installing any
# missing Debian packages (a no-op when everything is present).
JOBS ?= $(shell nproc)
BUILD_TYPE ?= RelWithDebInfo
GAME_DIR := $(CURDIR)/build/game

WEB_DIR := $(CURDIR)/build-web

.PHONY: deps deps-web build run test test-unit package tsan bench rerecord-replays clean web web-run

deps:
	@./scripts/install-deps.sh

build: deps
	cmake -S . -B build -DCMAKE_BUILD_TYPE=$(BUILD_TYPE)
	cmake --build build -j$(JOBS)

deps-web:
	@./scripts/install-deps.sh --web

# The game as a static web page in build-web/site, built by emscripten over the content the
# normal tree built (build/game/data and bgm are not built again).
web: build deps-web
	. scripts/web-env.sh && emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release \
	  -DDUSK_CONTENT_GAME_DIR=$(GAME_DIR)
	. scripts/web-env.sh && cmake --build build-web -j$(JOBS)

# Serves build-web/site on 127.0.0.1.
web-run: web
	./scripts/web-run.sh $(WEB_DIR)/site

run: build
	@if [ -x $(GAME_DIR)/duskrift ]; then cd $(GAME_DIR) && ./duskrift; \
	else echo "build/game/duskrift is missing: the build did not finish." >&2; exit 1; fi

# Normal tree and the page (its browser tests run with the normal tree's), then the unit tests
# again under AddressSanitizer + UBSan, then short fuzz runs.
test: build web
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
	@./scripts/run-benchmarks.sh build/bench $(BENCH_ARGS)

clean:
	rm -rf build build-asan build-fuzz build-tsan build-web
