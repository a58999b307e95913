#!/usr/bin/env bash
# Installs what is missing, checks the sources, builds every program and runs every test.
# usage: ./test.sh [release|dev|sanitize]
set -euo pipefail
cd "$(dirname "$0")"
preset=${1:-release}

tools/install-packages --tests
tools/format --check
tools/check-includes
cmake --preset "$preset" -DBUILD_TESTING=ON -DEMBER_WERROR=ON --log-level=WARNING
cmake --build --preset "$preset"
ctest --preset "$preset" --parallel "$(nproc)"
