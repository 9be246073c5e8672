# Everything a fresh Debian machine needs: `make run` and `make test`.
BUILD      ?= build
ASAN_BUILD ?= build-asan
BENCH_BUILD ?= build-bench
PACKAGE_BUILD ?= build-release
FUZZ_BUILD ?= build-fuzz
WINDOWS_BUILD ?= build-windows
FUZZ_SECONDS ?= 600
JOBS       ?= $(shell nproc 2>/dev/null || echo 2)
SAMPLE     ?= examples/german-english.txt
CMAKE_ARGS ?=
# Warnings are errors in `make test` and `make check`, not in `make run`: a
# newer compiler's new warning must not keep a learner from building.
WERROR     ?= OFF

.PHONY: all deps configure build run translations test check test-main test-asan test-fuzz test-package \
	test-windows windows-configure windows-installer windows-installer-check bench fuzz fuzz-build package format format-check \
	clean

all: build

deps:
	@sh scripts/install-deps.sh

configure: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDRUSK_WERROR=$(WERROR) $(CMAKE_ARGS)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/app/drusk2 $(SAMPLE)

# The window's catalogues (translations/*.ts) gathered again from the
# sources: after a text is added or changed, before translating it.
translations: configure
	cmake --build $(BUILD) --target translations

test: format-check test-main test-asan test-fuzz test-package test-windows windows-installer-check

# The edit-test loop: formatting, the main suites and the sanitizers; no
# fuzzing, package or Windows build.
check: format-check test-main test-asan

test check: WERROR = ON

test-main: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

# Every suite again, the window's too (offscreen), with AddressSanitizer,
# its leak check, and UndefinedBehaviorSanitizer; tests/lsan.supp names the
# system libraries' own leaks.
test-asan: deps
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DDRUSK_SANITIZE=ON -DDRUSK_BUILD_UI=ON \
		-DDRUSK_WERROR=$(WERROR)
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
		LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp \
		ctest --test-dir $(ASAN_BUILD) --output-on-failure -j $(JOBS)

# Windows: the programs and all their tests cross-built with mingw-w64 and
# run under wine, headless, in a prefix of the build's own
# (scripts/wine-run.sh), the window's offscreen. Qt, expat and libintl for
# Windows are built once into a cache outside the checkout
# (scripts/build-qt-windows.sh); the icon is made from the pictures the
# native build draws.
windows-configure: configure
	cmake --build $(BUILD) -j $(JOBS) --target drusk2_icons
	prefixes=$$(DRUSK_QT_JOBS=$(JOBS) sh scripts/build-qt-windows.sh) && \
	cmake -S . -B $(WINDOWS_BUILD) -DCMAKE_TOOLCHAIN_FILE=$(CURDIR)/cmake/mingw-w64-x86_64.cmake \
		-DCMAKE_BUILD_TYPE=Release -DCMAKE_PREFIX_PATH="$$prefixes" \
		-DDRUSK_GTEST_SOURCE_DIR=/usr/src/googletest \
		-DDRUSK_ICON_PNG_DIR=$(CURDIR)/$(BUILD)/packaging/icons -DDRUSK_WERROR=$(WERROR)

test-windows: windows-configure
	cmake --build $(WINDOWS_BUILD) -j $(JOBS)
	ctest --test-dir $(WINDOWS_BUILD) --output-on-failure -j $(JOBS)

# drusk2.exe, drusk2-term.exe and the installer, build-windows/drusk2-*-setup.exe.
windows-installer: windows-configure
	cmake --build $(WINDOWS_BUILD) -j $(JOBS) --target windows-installer

# The installer driven once under wine on a virtual screen: silent install,
# a UTF-16 list drilled to its end by keyboard, the settings kept and then
# removed by /Unregister, silent uninstall (scripts/windows-installer-check.sh).
windows-installer-check: windows-installer
	sh scripts/windows-installer-check.sh $(WINDOWS_BUILD)

bench: deps
	cmake -S . -B $(BENCH_BUILD) -DCMAKE_BUILD_TYPE=Release -DDRUSK_BUILD_BENCH=ON -DDRUSK_BUILD_TESTS=OFF
	cmake --build $(BENCH_BUILD) -j $(JOBS)
	@for b in $(BENCH_BUILD)/bench/*_bench; do echo "== $$b"; $$b || exit 1; done

# The libFuzzer target, with the engine built under the same sanitizers.
fuzz-build: deps
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DDRUSK_BUILD_UI=OFF -DDRUSK_BUILD_TESTS=OFF -DDRUSK_BUILD_FUZZ=ON -DDRUSK_WERROR=$(WERROR)
	cmake --build $(FUZZ_BUILD) -j $(JOBS)

# `make fuzz` explores for FUZZ_SECONDS with each fuzzer (new inputs are kept
# in fuzz/corpus-work/ and fuzz/import-corpus-work/); `make test` runs a
# one-minute pass of each over its seeds. Import inputs may run past the
# 4096 bytes a reader keeps of a side, so that the cap itself is exercised.
IMPORT_FUZZ_ARGS = fuzz/import-corpus fuzz/import-regressions 12000

fuzz: fuzz-build
	sh scripts/run-fuzz.sh $(FUZZ_BUILD)/fuzz/drill_fuzzer $(FUZZ_SECONDS) fuzz/corpus-work
	sh scripts/run-fuzz.sh $(FUZZ_BUILD)/fuzz/import_fuzzer $(FUZZ_SECONDS) \
		fuzz/import-corpus-work $(IMPORT_FUZZ_ARGS)

test-fuzz: fuzz-build
	sh scripts/run-fuzz.sh $(FUZZ_BUILD)/fuzz/drill_fuzzer 60 $(FUZZ_BUILD)/corpus
	sh scripts/run-fuzz.sh $(FUZZ_BUILD)/fuzz/import_fuzzer 60 $(FUZZ_BUILD)/import-corpus \
		$(IMPORT_FUZZ_ARGS)

# The Debian package, built from its own release tree.
package: deps
	cmake -S . -B $(PACKAGE_BUILD) -DCMAKE_BUILD_TYPE=Release -DDRUSK_HARDEN=ON -DDRUSK_BUILD_UI=ON \
		-DDRUSK_BUILD_TESTS=OFF -DDRUSK_BUILD_BENCH=OFF -DDRUSK_BUILD_FUZZ=OFF \
		-DDRUSK_WERROR=$(WERROR) $(CMAKE_ARGS)
	cmake --build $(PACKAGE_BUILD) -j $(JOBS)
	rm -f $(PACKAGE_BUILD)/drusk2_*.deb
	cd $(PACKAGE_BUILD) && cpack -G DEB

test-package: package
	sh scripts/check-package.sh $(PACKAGE_BUILD)/drusk2_*.deb

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

# Every source as `make format` would leave it; names the files that are not.
format-check: deps
	git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(BENCH_BUILD) $(PACKAGE_BUILD) $(FUZZ_BUILD) $(WINDOWS_BUILD)
