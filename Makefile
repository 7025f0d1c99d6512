# The two everyday commands: `make play` and `make test`.
JOBS ?= $(shell nproc)
# The game opens in the garage; `make play ARGS="--scene ride"` starts on the ride course instead.
ARGS ?=

.PHONY: play test asan-test bench format bootstrap release debug asan clean

bootstrap:
	@scripts/bootstrap

release: bootstrap
	cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS)

debug: bootstrap
	cmake --preset debug >/dev/null
	cmake --build --preset debug -j $(JOBS)

asan: bootstrap
	cmake --preset asan >/dev/null
	cmake --build --preset asan -j $(JOBS)

play: release
	./build/release/app/kickstand $(ARGS)

test: release
	ctest --preset release

asan-test: asan
	ctest --preset asan

bench: release
	scripts/run-benchmarks

format:
	find engine services game content app tests -name '*.h' -o -name '*.cpp' | xargs clang-format -i

clean:
	rm -rf build
