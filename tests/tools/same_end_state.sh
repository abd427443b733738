#!/usr/bin/env bash
# same_end_state.sh PLAYTEST: one seed ends the same way twice, and another seed does not.
set -euo pipefail
playtest=$1

end_state() { "$playtest" monkey --frames 1500 --seed "$1"; }

first=$(end_state 11)
second=$(end_state 11)
other=$(end_state 12)
printf '%s\n' "$first" "$second" "$other"
[[ $first == "$second" && $first != "$other" ]]
