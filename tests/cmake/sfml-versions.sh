#!/usr/bin/env bash
# Which SFML versions the build takes, each named to CMake through SFML_DIR
# as a stand-in package: a supported one is taken and named on the
# configure output; an unsupported one stops the configure step with its
# version and what is supported, never falling back silently to another
# SFML on the machine.
#   sfml-versions.sh GAME_SOURCE_DIR WORK_DIR
set -u
source_dir="$1"
work="$2"
here="$(cd "$(dirname "$0")" && pwd)"
status=0

configure() {  # version -> output; status of cmake
    rm -rf "$work/$1"
    cmake -S "$here" -B "$work/$1" -DGAME_SOURCE_DIR="$source_dir" -DSFML_DIR="$here/fake-sfml" \
        -DFAKE_SFML_VERSION="$1" 2>&1
}

for version in 2.5.1 2.6.2 3.0.2 3.1.0; do
    if ! output="$(configure "$version")" || ! grep -q -- "-- Building against SFML $version " <<<"$output"; then
        echo "FAIL: SFML $version was not taken:"; echo "$output"; status=1
    else
        echo "SFML $version taken"
    fi
done

for version in 4.0.0 2.4.2 1.6.0; do
    if output="$(configure "$version")"; then
        echo "FAIL: SFML $version was taken:"; echo "$output"; status=1
    elif ! grep -q "found only:" <<<"$output" || ! grep -q "SFML $version (" <<<"$output" ||
         ! grep -q "SFML 2.5 or later, up to 3.x" <<<"$output"; then
        echo "FAIL: SFML $version refused without naming it and what is supported:"; echo "$output"; status=1
    else
        echo "SFML $version refused"
    fi
done
exit $status
