#!/usr/bin/env bash
# Two client processes at one table of one server see the same fish and each other's shots and catches.
# usage: shared_table.sh BIN_DIR SHOTS_DIR
set -euo pipefail
bin=$1 shots=$2 here=$(dirname "$0")
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$work"' EXIT

mkfifo "$work/address"
"$bin/reefshot-server" --data-dir "$work/server" --http-port 0 --game-port 0 --set standin.robots=0 \
    --set standin.catches=always --set standin.schedule=waves --set standin.welcome_gifts=false \
    --set standin.start_film=false \
    --set 'standin.newcomer={"gold": 200000, "exp": 1}' >"$work/address" &
exec 3<"$work/address"
read -r url <&3

ln -s "$(realpath "$here/lib")" "$work/lib"
echo 'require "lib.table_mate"' >"$work/mate.lua"
clients=()
for name in a b; do
    "$bin/reefshot-drive" "$work/mate.lua" --server "$url" --out "$shots/$name" >"$work/$name.said" &
    clients+=($!)
done
for client in "${clients[@]}"; do wait "$client"; done

both() { comm -12 <(sort -u "$work/a.said") <(sort -u "$work/b.said") | grep -c "$1"; }
disputed=$(sort -u "$work/a.said" "$work/b.said" | cut -d' ' -f1,2 | uniq -d)
[ -z "$disputed" ] || { echo "The clients disagree about: $disputed"; exit 1; }
[ "$(both '^fish')" -ge 10 ] && [ "$(both 'by 1$')" -ge 1 ] && [ "$(both 'by 2$')" -ge 1 ]
