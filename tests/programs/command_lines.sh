#!/usr/bin/env bash
# command_lines.sh DRAVEL PLAYTEST ASSETS: what the two programs say, and how they exit, as a shell sees them.
set -uo pipefail
dravel=$1
playtest=$2
assets=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
unset DISPLAY WAYLAND_DISPLAY
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy XDG_DATA_HOME=$work/data XDG_CACHE_HOME=$work/cache
status=0

fail() {
    echo "FAILED: $*"
    cat err
    status=1
}

# refuses CODE PATTERN COMMAND...: it exits with that code and says one line, which matches.
refuses() {
    local code=$1 pattern=$2
    shift 2
    timeout 60 "$@" >out 2>err
    [[ $? == "$code" && $(wc -l <err) == 1 && ! -s out ]] && grep -q -- "$pattern" err || fail "$*"
}

"$dravel" --help >out 2>err && [[ $(grep -cE -- '--(save-dir|assets|size) ' out) == 3 ]] || fail "--help"
refuses 2 --colour "$dravel" --colour
refuses 2 "not a size" "$dravel" --size 540
refuses 2 "smaller than the least the game lays out, 180x320" "$dravel" --size 90x90
refuses 2 "smaller than the least" "$dravel" --size 180x319
refuses 2 "--save-dir: the folder's name is empty" "$dravel" --save-dir ""
refuses 2 "--assets: the folder's name is empty" "$dravel" --assets ""
[[ ! -e data/dravel ]] || fail "a refused option touched the default save folder"
refuses 1 "assets are not in" "$dravel" --assets "$work"
refuses 1 "no display" env SDL_VIDEODRIVER=x11 "$dravel"

# A refused save leaves its folder as it was: the same files, bytes and times, the folder's own included.
listing() { stat -c '%n %s %Y.%y' "$1" "$1"/* && md5sum "$1"/*; }
mkdir damaged
yes "not a database" | head -c 8192 >damaged/save.db
before=$(listing damaged)
refuses 1 damaged "$dravel" --save-dir damaged
[[ $(listing damaged) == "$before" ]] || fail "the damaged save's folder was changed"

# So is a database of another program, and one whose table only looks like ours.
for sql in "CREATE TABLE scores(name TEXT, points INTEGER); INSERT INTO scores VALUES('ann', 3)" \
    "PRAGMA journal_mode = WAL; CREATE TABLE prefs(key INTEGER PRIMARY KEY, value)"; do
    rm -rf other && mkdir other
    python3 -c 'import sqlite3, sys; c = sqlite3.connect(sys.argv[1]); c.executescript(sys.argv[2]); c.close()' \
        other/save.db "$sql"
    before=$(listing other)
    refuses 1 "not laid out as a saved game" "$dravel" --save-dir other
    [[ $(listing other) == "$before" ]] || fail "the folder of $sql was changed"
done

# A broken table stops the start before the save folder is touched, and says which table and file it is.
printf 'wait 1\n' | "$playtest" --save-dir saved - >/dev/null 2>&1 || fail "making a save"
snapshot() { (cd saved && find . -type f -printf '%p %s\n' -exec sha1sum {} \; | sort); }
snapshot >saved.before
# broken TABLE PATTERN: the copy of the assets in "broken" stops the start with a message that matches.
broken() {
    refuses 1 "^dravel: the $1 table (broken/Bundles/Independent/$1.jsonl) $2" "$dravel" --save-dir saved --assets broken
    snapshot | cmp -s saved.before - || fail "the save folder changed with a broken $1 table"
    refuses 1 "the $1 table" "$dravel" --save-dir new --assets broken
    [[ ! -e new ]] || fail "a broken $1 table made a save folder"
    rm -rf broken
}
table=broken/Bundles/Independent
cp -r "$assets" broken && rm $table/Menu.jsonl
broken Menu "is missing"
cp -r "$assets" broken && sed -i '3s/.*/{"Id": 3, "Name": "a line cut sho/' $table/Chicken.jsonl
broken Chicken "cannot be read: parser json fail: {\"Id\": 3, \"Name\": \"a line cut sho: "
cp -r "$assets" broken && sed -i 's/"ChickId": [0-9]*/"ChickId": 99/' $table/Egg.jsonl
broken Egg "has record 1001 whose ChickId names Chick 99, which the Chick table lacks"
cp -r "$assets" broken && sed -i '1s/"Material": "[^"]*"/"Material": "0|0"/' $table/ChickenShop.jsonl
broken ChickenShop "has record 1 with fewer prices in Material than the 4 refreshes of a day and its start"
cp -r "$assets" broken && sed -i '2s/1-1-10-300|/1-9-10-300|/' $table/Constant.jsonl
broken Constant "has record 2 whose level 1 offers 9 nests, more than the 8 of the hen house"
# A line of a megabyte is quoted by its head, on standard error and in the error box alike.
cp -r "$assets" broken && python3 -c 'print("{" + "x" * 1000000)' >>$table/Menu.jsonl
broken Menu "cannot be read: parser json fail: "
[[ $(wc -c <err) -lt 3000 ]] || fail "a long line of a table was written whole: $(wc -c <err) bytes"

# A table that has grown by a row is no fault, and a save made before it grew opens the shop as before.
cp -r "$assets" grown && tail -1 grown/Bundles/Independent/Menu.jsonl |
    sed 's/"Id": [0-9]*/"Id": 99/' >>grown/Bundles/Independent/Menu.jsonl
echo enter | "$playtest" --start settled --save-dir earlier - >/dev/null 2>&1 || fail "an earlier save"
printf 'wait 3\nexpect shown UISaveNotice/damaged == false\nenter\n' |
    "$playtest" --save-dir earlier --assets grown - >out 2>err || fail "an earlier save with a grown table"
printf 'wait 3\nexpect shown UISaveNotice/damaged == false\n' |
    "$playtest" --assets grown - >out 2>err || fail "a new save with a grown table"

# Without a sound device it warns once and runs, holds its save against a second copy, and obeys a signal.
SDL_AUDIODRIVER=none "$dravel" --size 180x320 2>running &
game=$!
for _ in {1..600}; do
    [[ -s data/dravel/save.db-wal ]] && break
    sleep 0.1
done
refuses 1 "another running copy" "$dravel"
kill -TERM $game
wait $game || fail "the exit after SIGTERM: $(cat running)"
[[ $(grep -c "no sound device" data/dravel/dravel.log) == 1 ]] || fail "the warning in the log file"

refuses 2 "not a date" "$playtest" --date 2025-02-30 -
refuses 1 "cannot read" "$playtest" missing.play

printf '# options: --pref a=file --pref "b=x y"\npref a\npref b\nexpect pref a == file\npref a\n' >script.play
"$playtest" script.play >out 2>err && [[ $(<out) == $'ok file\nok x y\nok\nok file' ]] || fail "a script's options"
"$playtest" --pref a=line script.play >out 2>err
[[ $? == 1 && $(head -1 out) == "ok line" && $(wc -l <out) == 3 ]] || fail "a file stops at its first error"

exit $status
