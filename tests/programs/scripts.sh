#!/usr/bin/env bash
# scripts.sh SOURCE: every script answers --help and -h with its usage, and refuses an unknown option with it,
# and in neither case builds, installs or writes anything. They run from a copy of the project's scripts, with
# the build tools replaced by stand-ins that note that they were called.
set -uo pipefail
source=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0

fail() {
    echo "FAILED: $*"
    cat "$work/out" "$work/err"
    status=1
}

copy=$work/copy
mkdir -p "$copy/bench/figures" "$work/tools"
cp -r "$source/scripts" "$source/.ci" "$copy/"
cp "$source"/bench/figures/*.cpp "$copy/bench/figures/"
for tool in cmake ctest ninja apt-get sudo dpkg-query flock xvfb-run nproc; do
    printf '#!/bin/sh\necho "$0 $*" >>%s/called\nexit 1\n' "$work" >"$work/tools/$tool"
    chmod +x "$work/tools/$tool"
done
export PATH=$work/tools:$PATH
touch "$work/stamp"

# The scripts of the project, but the network's test peer, which hands its arguments to its program.
scripts=()
for script in "$copy"/scripts/* "$copy"/.ci/run "$copy"/.ci/check-window; do
    [[ -f $script && -x $script && ${script##*/} != echo-peer ]] && scripts+=("$script")
done
((${#scripts[@]} >= 10)) || fail "only ${#scripts[@]} scripts were found"

for script in "${scripts[@]}"; do
    name=${script#"$copy/"}
    for help in --help -h; do
        timeout 20 "$script" "$help" >"$work/out" 2>"$work/err"
        [[ $? == 0 && $(head -1 "$work/out") == "Usage: $name"* && ! -s $work/err ]] || fail "$name $help"
    done
    timeout 20 "$script" --no-such-option >"$work/out" 2>"$work/err"
    [[ $? == 2 && ! -s $work/out && $(head -1 "$work/err") == "${name##*/}: unknown option '--no-such-option'" ]] &&
        grep -q "^Usage: $name" "$work/err" || fail "$name --no-such-option"
done

# What takes no argument, or only one, refuses more.
for refused in "scripts/soak extra" "scripts/setup extra" "scripts/screenshots one two" "scripts/bench nothing" \
    "scripts/play extra" "scripts/balance --seed 3"; do
    timeout 20 $copy/$refused >"$work/out" 2>"$work/err"
    [[ $? == 2 ]] && grep -q "^Usage: ${refused%% *}" "$work/err" || fail "$refused"
done

[[ ! -e $work/called ]] || fail "a build tool was called: $(cat "$work/called")"
written=$(find "$copy" -newer "$work/stamp")
[[ -z $written ]] || fail "files were written: $written"
exit $status
