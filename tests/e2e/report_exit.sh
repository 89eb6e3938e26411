#!/usr/bin/env bash
# Runs a program in the test pane and, once it has ended, prints its exit status and whether the
# terminal modes are what they were before it started; then keeps the pane open.
# Usage: report_exit.sh <pid file> <program> [arguments...]
pidFile=$1
shift
# A handler (not "ignore", which the program would inherit) keeps Ctrl-C from ending this shell.
trap 'true' INT
before=$(stty -g)
sh -c 'echo $$ >"$0"; exec "$@"' "$pidFile" "$@"
status=$?
after=$(stty -g)
if [[ "$before" == "$after" ]]; then modes=restored; else modes=changed; fi
echo "PROGRAM ENDED status=$status modes=$modes"
# The pane stays open for the test to read it; the test ends the tmux server.
exec sleep 600
