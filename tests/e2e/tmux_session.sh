# shellcheck shell=bash
# Helpers the end-to-end tests source: a private tmux server with one 80x25 pane running a
# program in a scratch copy of the data set, reading the pane by position with a deadline, and
# clean-up of the server and the scratch folder on every exit.
#
# The test script sets KORVATH (the binary) and DATA (the data folder) before calling
# copy_data or start_program.

set -euo pipefail
export LC_ALL=C.UTF-8 # the pane's glyphs, and character positions in bash strings
unset TMUX

E2E_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
SCRATCH=$(mktemp -d)
SOCKET="$SCRATCH/tmux.socket" # private server, removed with the scratch folder
DEADLINE_SECONDS=20

# Every tmux command has a deadline too, so that a stuck server cannot hang the test.
tm() { timeout "$DEADLINE_SECONDS" tmux -S "$SOCKET" "$@"; }

cleanup() {
  tm kill-server >/dev/null 2>&1 || true
  rm -rf "$SCRATCH"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  if tm has-session >/dev/null 2>&1; then
    echo "--- the pane:" >&2
    tm capture-pane -p >&2 || true
  fi
  exit 1
}

require_tmux() {
  command -v tmux >/dev/null 2>&1 ||
    fail "tmux is not installed; the end-to-end tests need it (apt-get install tmux)"
}

# The scratch copy of the data set, in which the program runs; a test may change it before
# start_program.
copy_data() {
  cp -R "$DATA" "$SCRATCH/data"
}

# The command line that runs `$KORVATH args...` through the wrapper that reports how the
# program ended; the words of the array PROGRAM_ENV (NAME=value, -u NAME), if set, are handed
# to env(1) to change the program's environment.
program_command() {
  local environment=()
  [[ -v PROGRAM_ENV ]] && environment=("${PROGRAM_ENV[@]}")
  printf '%q ' bash "$E2E_DIR/report_exit.sh" "$SCRATCH/pid" env "${environment[@]}" "$KORVATH" "$@"
}

# Starts the command in a pane of 80x25 (or PANE_SIZE, "columns rows") in the scratch copy of
# the data set (made if not yet).
start_pane() {
  require_tmux
  [[ -d "$SCRATCH/data" ]] || copy_data
  # The pane's terminal type is fixed, so that the program sees the same terminal everywhere.
  printf '%s\n' 'set -g status off' 'set -g default-terminal tmux-256color' >"$SCRATCH/tmux.conf"
  local size
  read -r -a size <<<"${PANE_SIZE:-80 25}"
  tm -f "$SCRATCH/tmux.conf" new-session -d -x "${size[0]}" -y "${size[1]}" -c "$SCRATCH/data" "$1"
}

# Starts `$KORVATH args...` as the pane's own command.
start_program() {
  start_pane "$(program_command "$@")"
}

# Starts `$KORVATH args...` from an interactive shell in the pane, which has job control
# (Ctrl-Z, fg).
start_program_in_shell() {
  start_pane "env PS1='shell> ' bash --norc --noprofile -i"
  wait_text "shell>"
  type_text "$(program_command "$@")"
  press Enter
}

# The pane's text of row y (1-based) from column x (1-based) for n columns.
text_at() {
  local line
  line=$(tm capture-pane -p | sed -n "$2p")
  line+=$(printf '%80s' '')
  printf '%s' "${line:$(($1 - 1)):$3}"
}

# Waits until the text stands at column x of row y.
wait_text_at() {
  local x=$1 y=$2 expected=$3 end=$((SECONDS + DEADLINE_SECONDS))
  while ((SECONDS < end)); do
    [[ "$(text_at "$x" "$y" "${#expected}")" == "$expected" ]] && return 0
    sleep 0.05
  done
  fail "timed out waiting for \"$expected\" at column $x, row $y"
}

# Waits until the command (with its arguments) succeeds; `what` names the wait for its failure.
wait_until() {
  local what=$1 end=$((SECONDS + DEADLINE_SECONDS))
  shift
  while ((SECONDS < end)); do
    "$@" && return 0
    sleep 0.05
  done
  fail "timed out waiting until $what"
}

# Whether the pane's tmux flag (alternate_on, cursor_flag, ...) has the value.
pane_flag_is() {
  [[ "$(tm display -p "#{$1}")" == "$2" ]]
}

# Waits until the pane shows the text anywhere.
wait_text() {
  local end=$((SECONDS + DEADLINE_SECONDS))
  while ((SECONDS < end)); do
    [[ "$(tm capture-pane -p)" == *"$1"* ]] && return 0
    sleep 0.05
  done
  fail "timed out waiting for \"$1\""
}

# Whether row y shows the label on a light grey background (the highlight bar).
row_has_bar() {
  local line re=$'47m(\e\\[[0-9;]*m)*[^\e]*'"$2"
  line=$(tm capture-pane -p -e | sed -n "$1p")
  [[ "$line" =~ $re ]]
}

# Waits until the bar stands on row y, which shows the label.
wait_bar_on() {
  local end=$((SECONDS + DEADLINE_SECONDS))
  while ((SECONDS < end)); do
    row_has_bar "$1" "$2" && return 0
    sleep 0.05
  done
  fail "timed out waiting for the bar on row $1 (\"$2\")"
}

# Presses keys (tmux key names). Keys are sent one at a time with a pause longer than the
# program's Esc delay, so that an Esc is never read as the start of the next key.
press() {
  local key
  for key in "$@"; do
    tm send-keys "$key"
    sleep 0.1
  done
}

# Types text into the pane as it stands (no key names).
type_text() {
  tm send-keys -l "$1"
  sleep 0.1
}

# The pane with its colours once it has stopped changing (the same for a few looks in a row).
settled_pane() {
  local previous current end=$((SECONDS + DEADLINE_SECONDS)) same=0
  previous=$(tm capture-pane -p -e)
  while ((same < 3 && SECONDS < end)); do
    sleep 0.1
    current=$(tm capture-pane -p -e)
    if [[ "$current" == "$previous" ]]; then same=$((same + 1)); else same=0; fi
    previous=$current
  done
  ((same == 3)) || fail "the pane did not settle"
  printf '%s' "$current"
}

# Checks that a key the screen ignores left the screen as it was: the same text and colours
# once the program has had time to answer.
press_ignored() {
  local before after
  before=$(settled_pane)
  press "$1"
  sleep 0.2
  after=$(settled_pane)
  [[ "$after" == "$before" ]] || fail "the key $1 changed the screen"
}

# Waits for the wrapper's report after the program ended and checks the exit status and that
# the terminal is back as it was: modes, main screen, visible cursor, keypad in normal mode.
expect_ended_restored() {
  wait_text "PROGRAM ENDED"
  local report
  report=$(tm capture-pane -p | grep -F "PROGRAM ENDED")
  [[ "$report" == "PROGRAM ENDED status=$1 modes=restored" ]] || fail "the program ended with: $report"
  [[ "$(tm display -p '#{alternate_on}')" == 0 ]] || fail "the alternate screen is still on"
  [[ "$(tm display -p '#{cursor_flag}')" == 1 ]] || fail "the cursor is still hidden"
  [[ "$(tm display -p '#{keypad_cursor_flag}')" == 0 ]] || fail "the keypad is still in its application mode"
}

# The process id of the running program (written by the wrapper).
program_pid() {
  local end=$((SECONDS + DEADLINE_SECONDS))
  while [[ ! -s "$SCRATCH/pid" ]] && ((SECONDS < end)); do sleep 0.05; done
  [[ -s "$SCRATCH/pid" ]] || fail "the program did not start"
  cat "$SCRATCH/pid"
}
