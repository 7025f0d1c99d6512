# The two everyday commands: `make play` and `make test`.
JOBS ?= $(shell nproc)
# The game opens in the garage; `make play ARGS="--scene ride"` starts on the ride course instead.
ARGS ?=

# A league race day on the ride course, with the keys the garage's league will write.
RACE_ARGS ?= --scene ride --set int:playerisin=2 --set int:run=0 --set int:enemylist0=19 \
        --set int:enemylist1=20 --set int:enemylist2=21 --set int:enemylist3=30 --set int:saais=1 \
        --set int:pituusis=0 --set int:day=2 --set string:enemyname19=Henri \
        --set string:enemyname20=Olga --set string:enemyname21=Luca --set string:enemyname30=Me \
        --set string:myname=Me --set int:arvospeed=120 --set int:arvoacc=60 --set int:arvowheelie=50 \
        --set int:arvogrip=50 --set int:arvodura=100 --set int:shadow2=1

.PHONY: play race-day test asan-test bench format bootstrap release debug asan clean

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

race-day: release
	./build/release/app/kickstand $(RACE_ARGS)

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
