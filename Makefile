# The front door; CMake does the work. PRESET picks the build: release, debug, asan or tsan.
PRESET ?= release
BUILD := build/$(PRESET)
SOURCES = $(shell find src tools tests bench -name '*.cpp' -o -name '*.h')

.PHONY: all run test soak bench pilot packages format check-format clean

all: $(BUILD)/build.ninja
	@cmake --build $(BUILD)

run: packages
	@$(MAKE) --no-print-directory all
	$(BUILD)/larkwing $(ARGS)

test: packages
	@$(MAKE) --no-print-directory $(BUILD)/build.ninja
	@cmake --build $(BUILD) --target all larkwing-tests
	ctest --preset $(PRESET) --parallel $(shell nproc) $(ARGS)

# The long runs of the fault tests: the monkey's two million frames and the rest.
soak: packages
	@$(MAKE) --no-print-directory $(BUILD)/build.ninja
	@cmake --build $(BUILD) --target all larkwing-tests
	LARKWING_SOAK=1 ctest --preset $(PRESET) --parallel $(shell nproc) --timeout 20000 -R '^(Shard/MonkeyTest|KillTest|MutationTest|HourTest)\.' $(ARGS)

bench: packages
	@$(MAKE) --no-print-directory $(BUILD)/build.ninja
	@cmake --build $(BUILD) --target larkwing-bench
	$(BUILD)/larkwing-bench $(ARGS)

# Twenty seeds of raids flown by the test pilot, and a ten-minute raid; prints what they show.
pilot: packages
	@$(MAKE) --no-print-directory $(BUILD)/build.ninja
	@cmake --build $(BUILD) --target larkwing-tests
	LARKWING_PILOT_LONG=1 $(BUILD)/larkwing-tests --gtest_filter='PilotTest.Report' $(ARGS)

packages:
	@tools/install-packages

format:
	@clang-format -i $(SOURCES)

check-format:
	@clang-format --dry-run --Werror $(SOURCES)

clean:
	rm -rf build

$(BUILD)/build.ninja:
	cmake --preset $(PRESET)
