#!/usr/bin/env bash
# Which SFML the build takes, against stand-in packages (tests/cmake/fake-sfml
# copied into a folder with the version and the kinds of library the case
# names). An SFML named with SFML_DIR is taken, in the kind its folder
# holds, or refused in one line that says what the folder holds and why;
# never replaced by another SFML the machine has. Configure names the
# version, kind and folder it took.
#   sfml-versions.sh GAME_SOURCE_DIR WORK_DIR
set -u
source_dir="$1"
work="$2"
here="$(cd "$(dirname "$0")" && pwd)"
status=0
rm -rf "$work"
mkdir -p "$work"

# A stand-in package in FOLDER/lib/cmake/SFML: version, then the kinds of
# library it holds (shared, static, both or none).
package() {  # folder version kinds...
    local folder="$1/lib/cmake/SFML" version="$2" kind
    shift 2
    mkdir -p "$folder"
    cp "$here/fake-sfml/SFMLConfig.cmake" "$here/fake-sfml/SFMLConfigVersion.cmake" "$folder"
    echo "$version" >"$folder/version"
    for kind in "$@"; do
        touch "$folder/SFMLSystem${kind^}Targets.cmake"
    done
}

configure() {  # cmake arguments... -> output; status of cmake, in a build folder of its own
    local build
    build="$(mktemp -d "$work/build-XXXX")"
    cmake -S "$here" -B "$build" -DGAME_SOURCE_DIR="$source_dir" "$@" 2>&1
}

taken() {  # what, expected line, cmake arguments...
    local what="$1" line="$2" output
    shift 2
    if ! output="$(configure "$@")" || ! grep -qxF -- "-- $line" <<<"$output"; then
        echo "FAIL: $what: expected \"$line\":"; echo "$output"; status=1
    else
        echo "$what: $line"
    fi
}

refused() {  # what, expected words of the one line, cmake arguments...
    local what="$1" words="$2" output message
    shift 2
    if output="$(configure "$@")"; then
        echo "FAIL: $what was taken:"; echo "$output"; status=1
        return
    fi
    # CMake indents the message under "CMake Error at ...:" and wraps it;
    # joined, it is one sentence, with no line of its own after it.
    message="$(sed -n '/^CMake Error/,/^Call Stack/{/^  /p;}' <<<"$output" | tr -s ' \n' ' ')"
    if ! grep -qF -- "$words" <<<"$message"; then
        echo "FAIL: $what: expected one line saying \"$words\":"; echo "$output"; status=1
    else
        echo "$what refused:$message"
    fi
}

for version in 2.5.1 2.6.2 3.0.2 3.1.0; do
    package "$work/v$version" "$version" shared
    taken "SFML $version" "Building against SFML $version (shared, $work/v$version/lib/cmake/SFML)" \
        -DSFML_DIR="$work/v$version/lib/cmake/SFML"
done
for version in 4.0.0 2.4.2 1.6.0; do
    package "$work/v$version" "$version" shared
    refused "SFML $version" "holds SFML $version, and Veltrisa builds against SFML 2.5 or later, up to 3.x" \
        -DSFML_DIR="$work/v$version/lib/cmake/SFML"
done

# The kind comes from the folder; SFML_STATIC_LIBRARIES only chooses between
# two kinds the folder holds, and asking for one it lacks is refused.
#   kinds held | SFML_STATIC_LIBRARIES | taken, or the words of the refusal
cases=(
    "static|unset|static"
    "shared static|unset|shared"
    "shared static|ON|static"
    "shared static|OFF|shared"
    "static|ON|static"
    "shared|ON|as shared libraries only, and SFML_STATIC_LIBRARIES=ON asks for static ones"
    "static|OFF|as static libraries only, and SFML_STATIC_LIBRARIES=OFF asks for shared ones"
    "|unset|without the target files of its libraries"
)
for case in "${cases[@]}"; do
    IFS='|' read -r kinds option expected <<<"$case"
    folder="$work/kinds-${kinds// /-}-$option"
    # shellcheck disable=SC2086 # the kinds are words
    package "$folder" 3.0.2 $kinds
    arguments=(-DSFML_DIR="$folder/lib/cmake/SFML")
    [ "$option" = unset ] || arguments+=(-DSFML_STATIC_LIBRARIES="$option")
    what="SFML 3 holding '$kinds', SFML_STATIC_LIBRARIES $option"
    if [ "$expected" = static ] || [ "$expected" = shared ]; then
        taken "$what" "Building against SFML 3.0.2 ($expected, $folder/lib/cmake/SFML)" "${arguments[@]}"
    else
        refused "$what" "$expected" "${arguments[@]}"
    fi
done

# A folder with no SFML in it is refused, even with another SFML at hand;
# so is a named SFML of a version the game cannot use.
package "$work/elsewhere" 3.0.2 shared
mkdir -p "$work/empty"
refused "A folder with no SFML" "SFML_DIR $work/empty holds no SFML package (no SFMLConfig.cmake)" \
    -DSFML_DIR="$work/empty" -DCMAKE_PREFIX_PATH="$work/elsewhere"
refused "SFML 4 named, SFML 3 at hand" "SFML_DIR $work/v4.0.0/lib/cmake/SFML holds SFML 4.0.0" \
    -DSFML_DIR="$work/v4.0.0/lib/cmake/SFML" -DCMAKE_PREFIX_PATH="$work/elsewhere"

# Found without SFML_DIR, an SFML installed static only is taken as static.
package "$work/static-prefix" 3.0.2 static
taken "SFML 3 static only, found in CMAKE_PREFIX_PATH" \
    "Building against SFML 3.0.2 (static, $work/static-prefix/lib/cmake/SFML)" \
    -DCMAKE_PREFIX_PATH="$work/static-prefix"
exit $status
