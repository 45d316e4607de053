#!/usr/bin/env bash
# The hosted CI's workflow runs every leg the test command lists, and names
# no leg that is not there: the matrix's leg list and its extra jobs against
# the first word of each line of `test.sh --list`.
#   check-ci-legs.sh TEST_SCRIPT WORKFLOW
set -euo pipefail
test_script="$1"
workflow="$2"

listed="$("$test_script" --list | cut -d' ' -f1 | sort)"
[ -n "$listed" ] || { echo "FAIL: $test_script --list printed no leg" >&2; exit 1; }
matrix="$(sed -n 's/^ *leg: *\[\(.*\)\] *$/\1/p' "$workflow" | tr ',' '\n' | tr -d ' ' | sort)"
extra="$(sed -n 's/^ *- *{.*leg: *\([a-z0-9-]*\) *}.*$/\1/p' "$workflow" | sort -u)"
[ -n "$matrix" ] || { echo "FAIL: $workflow has no 'leg: [...]' matrix line" >&2; exit 1; }

status=0
if ! diff <(echo "$listed") <(echo "$matrix") >/dev/null; then
    echo "FAIL: the workflow's matrix does not run exactly the listed legs:" >&2
    diff <(echo "$listed") <(echo "$matrix") | sed -n 's/^</  listed, no job:/p; s/^>/  a job, not listed:/p' >&2
    status=1
fi
for leg in $extra; do
    grep -qxF "$leg" <<<"$listed" || { echo "FAIL: the workflow's extra job names '$leg', which is no leg" >&2; status=1; }
done
[ $status -ne 0 ] || echo "the workflow runs all $(wc -l <<<"$listed") legs, and no other"
exit $status
