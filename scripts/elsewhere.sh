#!/usr/bin/env bash
# Runs a command as on another machine: under another umask, time zone and
# locale than the caller's, with git set to write text files with CRLF
# line endings, and with a maintainer's compilers and flags exported. None
# of these may change the bytes of an archive or a package; the checks that
# make one a second time make it so and compare. Git is set through the
# environment alone: the user's git configuration is never touched. Says on
# standard error, in one line, what it set.
#   scripts/elsewhere.sh COMMAND [ARGUMENT...]
set -euo pipefail
[ $# -ge 1 ] || { echo "usage: $0 COMMAND [ARGUMENT...]" >&2; exit 2; }

# Whichever of two the caller is not using.
if [ "$(umask)" = 0077 ]; then umask 0022; else umask 0077; fi
# Fourteen hours east of UTC (or twelve west), where the day is mostly
# another; written out, so that no time zone files are needed.
if [ "${TZ:-}" = "<+14>-14" ]; then TZ="<-12>+12"; else TZ="<+14>-14"; fi
# Another locale the system has, one with a language of its own first:
# C.UTF-8, or C when the caller's is C.UTF-8.
current="$(locale 2>/dev/null | sed -n 's/^LC_COLLATE="\{0,1\}\([^"]*\)"\{0,1\}$/\1/p')"
same() { [ "$(tr -d -- '-' <<<"${1,,}")" = "$(tr -d -- '-' <<<"${2,,}")" ]; }
other=
for candidate in $(locale -a 2>/dev/null | grep -v -i -x -e C -e POSIX -e 'C.utf-\{0,1\}8' || true) C.UTF-8 C; do
    if ! same "$candidate" "$current"; then
        other="$candidate"
        break
    fi
done
unset LANGUAGE
export TZ LC_ALL="$other"

# Every text file checked out with CRLF: by the setting and by attributes
# of the user's own.
attributes="$(mktemp)"
trap 'rm -f "$attributes"' EXIT
echo '* text eol=crlf' >"$attributes"
export GIT_CONFIG_COUNT=3 \
    GIT_CONFIG_KEY_0=core.autocrlf GIT_CONFIG_VALUE_0=true \
    GIT_CONFIG_KEY_1=core.eol GIT_CONFIG_VALUE_1=crlf \
    GIT_CONFIG_KEY_2=core.attributesFile GIT_CONFIG_VALUE_2="$attributes"

# Compilers and flags that build, but that would give other bytes in any
# build they reached: no inlining, no _FORTIFY_SOURCE (which
# cmake/Hardening.cmake adds unless CPPFLAGS names it) and a Linux
# executable that is not position-independent. The builds of a package or
# a zip take none of them (scripts/without-build-flags.sh).
export CC="cc -fno-inline" CXX="c++ -fno-inline" CFLAGS=-fno-inline CXXFLAGS=-fno-inline EMCC_CFLAGS=-fno-inline \
    CPPFLAGS=-U_FORTIFY_SOURCE LDFLAGS=-no-pie

echo "elsewhere: umask $(umask), TZ=$TZ, LC_ALL=$LC_ALL, git core.autocrlf=true core.eol=crlf and '* text eol=crlf'," \
    "CC='$CC' CXX='$CXX' CFLAGS, CXXFLAGS and EMCC_CFLAGS $CXXFLAGS, CPPFLAGS $CPPFLAGS, LDFLAGS $LDFLAGS" >&2
"$@"
