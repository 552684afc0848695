#!/usr/bin/env bash
# test.sh: the Windows build's suites under Wine (offscreen), then the
# program end to end under Wine on Xvfb (label e2e). After build.sh.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
jobs=${BT_JOBS:-$(nproc)}
cd "$root"

export WINEPREFIX=$root/build/windows/wine WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
[[ -d $WINEPREFIX ]] || wineboot -i >/dev/null 2>&1
export QT_QPA_PLATFORM=offscreen

# Tests whose set-up is the build machine's and not Windows', each for its
# reason (the test itself is right where it runs):
skip=(
    # Unix device paths (/dev/ttyUSB0) as port names and --port values.
    'PortItems\.APathToAListedPortIsThatItem' 'CommandLine\.Options'
    'MainWindowTest\.(PortListAndRememberedPort|PickingAnotherPortResetsTheLink|CommandLinePortIsOpenedAndRememberedOnRecognition)'
    # A file removed or replaced while it is open, which Windows refuses;
    # symbolic links.
    'TrafficLogTest\.NeverCreatesTheFileAfterStart'
    'IniFileTest\.(RefusedWriteStopsTheSequenceThere|NewContentIsCompleteInTheTemporaryFileBeforeTheOldOneIsReplaced|WriteThroughASymbolicLinkKeepsTheLink)'
    # A refusal made by POSIX permission bits, which Windows does not apply.
    'FactoryTablesTest\.RefusedApplyLeavesTheOldFileWholeAndItsStepsInMemory'
    'ParamsPageFailure\.RefusedApplyShowsTheBoxAndLeavesTheFileWhole'
    'MainWindowTest\.UnwritableSettingsFileShowsOneBoxThenLogLines'
    # Non-ASCII names in UTF-8 bytes: on Windows the file is in the ANSI code
    # page, as Windows programs keep such files.
    'IniDocumentTest\.(NonAsciiNamesAndValuesFoldAndRoundTrip|NumberedReadsFindWhatReadsByNameFind)'
    # The record's PDF is checked with poppler's pdfinfo, a build-machine program.
    'CommissionRecord\.WalkTestOnTheSimulatorIsSavedWhole'
    # A shell script around the program, and X11 (xcb) runs: the build machine's.
    'app\.NoDisplay' 'geometry\.xcb'
    # The program started with a Unix platform plugin that cannot start.
    'CommandLine\.NoUsablePlatformIsNoDisplay'
    # The system's own wording of a refusal (strerror), and Unix separators.
    'ProfileFile\.RefusedWriteNamesThePathAndTheReasonAndKeepsWhatWasThere'
    # Names differing only in case, which a Windows folder holds as one file.
    'ProfileFile\.SavedNameGetsTheSuffixTheLoadDialogLists'
    # Wine's fonts are not Windows' (see README, "Windows"); the chart's font
    # sets are the build machine's fontconfig, which Wine does not use.
    '[Gg]eometry' 'chart\.'
)
exclude=$(IFS='|'; echo "${skip[*]}")
ctest --preset windows -j "$jobs" --timeout 300 --output-on-failure -LE e2e -E "$exclude"
ctest --preset windows --timeout 300 --output-on-failure -L e2e
