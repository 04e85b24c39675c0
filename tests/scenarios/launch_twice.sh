# Usage: launch_twice.sh DRIVER SHOTS FIRST.lua SECOND.lua. Plays both scripts with one fresh data folder.
set -eu
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
for script in "$3" "$4"; do
    "$1" "$script" --data-dir "$data" --out "$2"
done
