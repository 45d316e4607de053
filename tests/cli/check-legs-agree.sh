#!/usr/bin/env bash
# The legs of the test command are the same everywhere they are named: the
# hosted CI's workflow runs every leg `test.sh --list` lists and names no
# other (its matrix's leg list and its extra jobs), and the contributors'
# table of legs has a row for each, saying what the leg proves in the
# words of `--list` (its code marks and links to other pages aside).
#   check-legs-agree.sh TEST_SCRIPT WORKFLOW CONTRIBUTING
set -euo pipefail
test_script="$1"
workflow="$2"
contributing="$3"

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
legs_table="$(sed -n '/^| Leg | What it proves |/,/^$/p' "$contributing")"
table="$(sed -n 's/^| `\([a-z0-9-]*\)` | .*/\1/p' <<<"$legs_table" | sort)"
table_legs="$(comm -12 <(echo "$table") <(echo "$listed"))"
if [ "$table_legs" != "$listed" ]; then
    echo "FAIL: $(basename "$contributing")'s table of legs has no row for: $(comm -23 <(echo "$listed") <(echo "$table") | tr '\n' ' ')" >&2
    status=1
fi
while read -r leg proves; do
    row="$(grep -m1 "^| \`$leg\` | " <<<"$legs_table")" || continue
    quoted="$(sed -e "s/^| \`$leg\` | //" -e 's/ | [^|]* |$//' -e 's/ ([[][^]]*[]]([^)]*))//g' -e 's/`//g' <<<"$row")"
    if [ "$quoted" != "$proves" ]; then
        printf 'FAIL: %s says the %s leg proves:\n  %s\nbut test.sh --list says:\n  %s\n' \
            "$(basename "$contributing")" "$leg" "$quoted" "$proves" >&2
        status=1
    fi
done < <("$test_script" --list)
[ $status -ne 0 ] || echo "the workflow runs all $(wc -l <<<"$listed") legs and no other; $(basename "$contributing") has a row for each, in the words of --list"
exit $status
