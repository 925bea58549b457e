#!/usr/bin/env bash
# End to end: starts the real Diradez.exe under Wine and drives it from outside with xdotool as
# a user would: picks a region, generates, copies (the clipboard must hold a valid number),
# checks, opens a batch of 20, meets the conversion failure box and the About box, and closes
# the main window. Screenshots of every window go to the folder given; the exit code must be 0.
#   end_to_end_test.sh <Diradez.exe> <screenshot folder>
set -euo pipefail
exe=$(realpath "$1")
shots=$2
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi
DIRADEZ_WINEPREFIX=$("$root/scripts/wine-test-prefix")
export DIRADEZ_WINEPREFIX
. "$root/scripts/wine-env"
mkdir -p "$shots"
rm -f "$shots"/*.png

fail() {
    echo "end_to_end: $*" >&2
    exit 1
}

# The visible windows whose title is exactly $1 and that have a size (the application window,
# which owns the task-bar button, has none).
windows() {
    local id width
    for id in $(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null); do
        width=$(xwininfo -id "$id" 2>/dev/null | awk '/Width:/ {print $2}')
        if [ "${width:-0}" -gt 1 ]; then echo "$id"; fi
    done
}

# Waits up to 30 seconds for a window titled $1 and prints its id.
window() {
    local deadline=$((SECONDS + 30)) found
    while [ $SECONDS -lt $deadline ]; do
        found=$(windows "$1")
        found=${found%%$'\n'*}
        if [ -n "$found" ]; then
            echo "$found"
            return 0
        fi
        sleep 0.1
    done
    fail "no window \"$1\" appeared"
}

# Waits up to 30 seconds for the keyboard focus to reach Diradez.exe with window $1 showing:
# Wine then hands keys to the control that has the focus in that window.
focused() {
    local deadline=$((SECONDS + 30)) focus class state
    while [ $SECONDS -lt $deadline ]; do
        focus=$(xdotool getwindowfocus 2>/dev/null || true)
        class=$([ -n "$focus" ] && xprop -id "$focus" WM_CLASS 2>/dev/null || true)
        state=$(xwininfo -id "$1" 2>/dev/null || true)
        if [[ ${class,,} == *'"diradez.exe"'* && $state == *IsViewable* ]]; then
            return 0
        fi
        sleep 0.1
    done
    fail "the keyboard focus did not reach Diradez.exe (it is on window ${focus:-none}: $(xprop -id "${focus:-0}" WM_NAME WM_CLASS 2>&1 | tr '\n' ' '))"
}

# Waits up to 30 seconds for every window titled $1 to close.
gone() {
    local deadline=$((SECONDS + 30))
    while [ $SECONDS -lt $deadline ]; do
        [ -z "$(windows "$1")" ] && return 0
        sleep 0.1
    done
    fail "the window \"$1\" did not close"
}

shoot() {
    import -window "$1" "$shots/$2.png"
}

# Clicks the centre of a control given by its box in the main window's client area.
main_width=194
main_height=86
click() {
    local left=$1 top=$2 width=$3 height=$4 outer_width outer_height border caption
    outer_width=$(xwininfo -id "$main" | awk '/Width:/ {print $2}')
    outer_height=$(xwininfo -id "$main" | awk '/Height:/ {print $2}')
    border=$(((outer_width - main_width) / 2))
    caption=$((outer_height - main_height - border))
    xdotool mousemove --window "$main" $((border + left + width / 2)) $((caption + top + height / 2)) click 1
    sleep 0.3
}

"$wine64_bin" "$exe" &
wine_pid=$!
trap 'kill "$wine_pid" 2>/dev/null || true' EXIT

main=$(window "Diradez 简体")
focused "$main"
shoot "$main" 1-main-start

xdotool key Down                # the region box has the focus: 台北市(A)
sleep 0.3
click 104 40 41 17              # 产生 (generate)
click 104 64 41 17              # 复制 (copy)
# Wine hands the clipboard to X a moment after the program fills it.
number=""
deadline=$((SECONDS + 30))
while [[ ! $number =~ ^A1[0-9]{8}$ ]] && [ $SECONDS -lt $deadline ]; do
    sleep 0.2
    number=$(timeout 10 xclip -o -selection clipboard 2>/dev/null || true)
done
[[ $number =~ ^A1[0-9]{8}$ ]] || fail "the clipboard holds '$number', not a number of region A for a man"
shoot "$main" 2-main-generated

click 144 40 41 17              # 检验 (check)
dialog=$(window "Diradez 1.52")
focused "$dialog"
shoot "$dialog" 3-dialog-correct
xdotool key Return
gone "Diradez 1.52"
focused "$main"

click 136 8 49 21               # the quantity box, then down to "20"
xdotool key Down Down Down Down
click 104 40 41 17
list=$(window "Id No:")
focused "$list"
shoot "$list" 4-batch-list
xdotool key Escape Return
sleep 0.5
[ -n "$(windows "Id No:")" ] || fail "Enter or Esc closed the list"
xdotool key alt+F4
gone "Id No:"
focused "$main"
shoot "$main" 5-main-after-batch

click 8 56 81 21                # the number box: a number whose rest is no integer
xdotool key ctrl+a BackSpace
xdotool type "Axyz"
click 144 40 41 17
error=$(window "Diradez 1.52")
focused "$error"
shoot "$error" 6-conversion-failure
xdotool key Return
gone "Diradez 1.52"
focused "$main"

click 144 64 41 17              # 关於 (about)
about=$(window "About The Diradez 1.52")
focused "$about"
shoot "$about" 7-about
xdotool key alt+F4
gone "About The Diradez 1.52"
focused "$main"
xdotool key alt+F4              # the main window has the focus again
set +e
wait "$wine_pid"
code=$?
set -e
trap - EXIT
[ "$code" -eq 0 ] || fail "Diradez.exe ended with exit code $code"
echo "end_to_end: passed; screenshots in $shots"
