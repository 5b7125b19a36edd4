#!/usr/bin/env bash
# Installs the Debian packages Vyr needs to build, test and run. Safe to run again: only what is
# missing is installed.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config ccache git python3 clang-format
  libbox2d-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev
  libcairo2-dev
  nlohmann-json3-dev
  libssl-dev openssl
  libsqlite3-dev
  libcurl4-openssl-dev ca-certificates
  libcli11-dev
  libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev
  libnotify-dev libimgui-dev
  clang libclang-rt-14-dev
  fonts-dejavu-core fonts-dejavu-extra
  xvfb xauth
  appstream desktop-file-utils
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive

if [ ${#missing[@]} -eq 0 ]; then
  echo "setup: all ${#packages[@]} packages already installed"
else
  echo "setup: installing ${missing[*]}"
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# Dear ImGui's SDL renderer backend ships only as source under the package's documentation, which
# minimal images tell dpkg to leave out: install that folder explicitly.
imgui_backends=/usr/share/doc/libimgui-dev/examples/backends
if [ ! -f "$imgui_backends/imgui_impl_sdlrenderer.cpp" ]; then
  echo "setup: reinstalling libimgui-dev with $imgui_backends"
  $sudo apt-get install -y -qq --reinstall --no-install-recommends \
    -o Dpkg::Options::="--path-include=$imgui_backends/*" libimgui-dev
fi
echo "setup: done"
