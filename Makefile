# The two commands of a fresh machine: `make run` and `make test`.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)
# Most tests wait (for a program they started, a serial line, a timer): twice as many run at once.
TEST_JOBS ?= $(shell echo $$(( 2 * $(JOBS) )))
# Empty: the project's default (Debug; RelWithDebInfo in the board build).
BUILD_TYPE ?=
# More -D options of the configure step.
CMAKE_ARGS ?=

.PHONY: deps configure build run test clean

deps:
	scripts/install-deps

configure: deps
	cmake -S . -B $(BUILD_DIR) -G Ninja $(if $(BUILD_TYPE),-DCMAKE_BUILD_TYPE=$(BUILD_TYPE)) $(CMAKE_ARGS)

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

# The developer build keeps the unit's folders in the build tree: the defaults are generated into
# $(BUILD_DIR)/share/default, the working data lives in $(BUILD_DIR)/run/var/lib/tavo, the serial lines
# are links in $(BUILD_DIR)/run/dev and the clock is set through the stand-in $(BUILD_DIR)/run/bin/timedatectl.
# Without a display the window is drawn off screen.
run: build
	mkdir -p $(BUILD_DIR)/run/var/lib/tavo/spool
	if [ -z "$$DISPLAY$$WAYLAND_DISPLAY" ]; then export QT_QPA_PLATFORM=offscreen; fi; \
	exec scripts/run-on-private-bus $(BUILD_DIR)

test: build
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(TEST_JOBS)

clean:
	rm -rf $(BUILD_DIR)
