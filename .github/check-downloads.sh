#!/usr/bin/env bash
# Compares each file CI downloaded into FOLDER (SFML's source releases,
# CMake's binary release) with what is known of it, before any leg builds
# from it. The known sums are in .github/known-sums, one file per download:
#  - NAME.files.sha256, the sum of each file the archive NAME must hold, by
#    its path under the archive's top folder: for SFML, every file of the
#    release that the copies the project's own machine builds from keep
#    (all that the game's builds read). File by file, the check holds
#    whatever compression GitHub gives the archives it makes of a tag;
#  - NAME.sha256, the sum of the download itself, as sha256sum writes it.
# A file missing or not its known sum stops the job, naming it. A download
# with no known sum is said in a warning on the run, with its sum, to be
# written there.
#   .github/check-downloads.sh FOLDER
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: $0 FOLDER" >&2; exit 2; }
known="$(cd "$(dirname "$0")" && pwd)/known-sums"
cd "$1"

failed=0
for download in *; do
    [ -f "$download" ] || continue
    if [ -f "$known/$download.files.sha256" ]; then
        unpacked="$(mktemp -d)"
        tar -xf "$download" -C "$unpacked" --strip-components=1
        if (cd "$unpacked" && sha256sum --quiet --strict -c "$known/$download.files.sha256"); then
            echo "$download: its $(wc -l <"$known/$download.files.sha256") known files are the same"
        else
            echo "::error::$download does not hold the files .github/known-sums/$download.files.sha256 names" >&2
            failed=1
        fi
        rm -rf "$unpacked"
    elif [ -f "$known/$download.sha256" ]; then
        if sha256sum --quiet --strict -c "$known/$download.sha256"; then
            echo "$download: the known sum"
        else
            echo "::error::$download is not the file .github/known-sums/$download.sha256 names" >&2
            failed=1
        fi
    else
        echo "::warning::$download has no known sum in .github/known-sums; compared with nothing: $(sha256sum "$download")"
    fi
done
exit "$failed"
