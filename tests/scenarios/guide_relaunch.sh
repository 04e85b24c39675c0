# Quits the game at each step of the guide that the server knows of; every launch must resume where the last one ended.
# Usage: guide_relaunch.sh DRIVER SHOTS
set -eu
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
cp -r "$(dirname "$0")/lib" "$data"
for step in 10010 10011 20010 30010 40010 50010 60010 70010 80010; do
    echo "require('lib.guide').resumeAndPlay($step)" >"$data/launch.lua"
    "$1" "$data/launch.lua" --data-dir "$data/player" --out "$2"
done
