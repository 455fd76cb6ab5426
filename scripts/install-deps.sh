#!/usr/bin/env bash
# Installs every Debian package the build, the tests and the programs need. Idempotent: when
# everything is present it changes nothing.
set -euo pipefail

PACOTES=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev libqt6sql6-sqlite libqt6sql6-psql qt6-charts-dev libgl-dev qt6-translations-l10n
  qt6-svg-dev libqt6svg6 qt6-multimedia-dev libqt6multimedia6
  libsqlite3-dev libssl-dev libcurl4-openssl-dev libpugixml-dev
  postgresql libpq-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-liberation2 fonts-wine
  python3 python3-pyftpdlib python3-aiosmtpd openssl poppler-utils
  hunspell hunspell-pt-br
  xvfb openbox
)

faltando=()
for p in "${PACOTES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || faltando+=("$p")
done
[ ${#faltando[@]} -eq 0 ] && exit 0

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${faltando[@]}"
