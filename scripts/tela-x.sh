#!/usr/bin/env bash
# Runs a command on an X server of its own, a 1366 x 768 screen (QUILLON_TELA=1024x768 for
# another) with the openbox window manager, so its windows are framed and placed as on the users'
# laptops; stops both when the command ends.
# Exits 77 (a skipped test) when Xvfb or openbox is missing.
set -euo pipefail
for programa in Xvfb openbox; do
  if ! command -v "$programa" >/dev/null; then
    echo "SKIP: $programa is not installed (scripts/install-deps.sh installs it);" \
         "the windows are not measured on a real screen" >&2
    exit 77
  fi
done

PASTA=$(mktemp -d /tmp/quillon-x.XXXXXX)
XVFB=""
WM=""
para_x() {
  local estado=$?
  for servidor in $WM $XVFB; do
    kill "$servidor" 2>/dev/null || true
    wait "$servidor" 2>/dev/null || true
  done
  rm -rf "$PASTA"
  exit "$estado"
}
trap para_x EXIT
mkfifo "$PASTA/tela" "$PASTA/gerenciador"

# The line a server writes into its pipe once ready; the run stops, showing the server's log,
# when the server stopped first (the pipe closes empty).
le_pronto() {
  local linha=""
  read -r linha <"$PASTA/$1" || true
  if [ -z "$linha" ]; then
    echo "$2 did not start:" >&2
    cat "$PASTA/$2.log" >&2
    exit 1
  fi
  echo "$linha"
}

# Xvfb picks a free display and writes its number once it takes connections (the reading ends
# also when it stops first).
Xvfb -displayfd 3 -screen 0 "${QUILLON_TELA:-1366x768}x24" -nolisten tcp 3>"$PASTA/tela" >"$PASTA/Xvfb.log" 2>&1 &
XVFB=$!
TELA=$(le_pronto tela Xvfb)
export DISPLAY=":$TELA"

# openbox runs its start-up command once it manages the screen; it holds the pipe open meanwhile,
# so the reading ends also when openbox stops first.
openbox --sm-disable --startup "sh -c 'echo pronto >\"$PASTA/gerenciador\"'" \
  3>"$PASTA/gerenciador" >"$PASTA/openbox.log" 2>&1 &
WM=$!
le_pronto gerenciador openbox >/dev/null

export QT_QPA_PLATFORM=xcb
"$@"
