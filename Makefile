# The two everyday commands: `make play` and `make test`.
JOBS ?= $(shell nproc)
# Until the garage writes the bike's statistics into the save, the game starts on the ride test
# course with statistics of our own choosing; `make play ARGS=` opens the garage scene instead.
ARGS ?= --scene ride --set int:arvospeed=100 --set int:arvoacc=60 --set int:arvowheelie=50 \
        --set int:arvogrip=50 --set int:arvodura=100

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
