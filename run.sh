#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Options go to the game: try --help.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)

"$root/tools/install-packages"
[[ -f $root/build/build.ninja ]] || cmake -S "$root" --preset release -DBUILD_TESTING=OFF -DEMBER_WERROR=OFF --log-level=WARNING
cmake --build "$root/build" --target ember-hollow
exec "$root/build/bin/ember-hollow" "$@"
