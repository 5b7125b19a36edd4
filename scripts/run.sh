#!/usr/bin/env bash
# Sets up, builds and starts the game. Without a display it runs headless and says so.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
dir=$("$root/scripts/build.sh" release)
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ "$#" -eq 0 ]; then
  echo "run: no display found; running headless (600 frames, picture in $dir/vyr-last-frame.png)"
  exec "$dir/src/app/vyr" --headless --frames 600 --screenshot "$dir/vyr-last-frame.png"
fi
exec "$dir/src/app/vyr" "$@"
