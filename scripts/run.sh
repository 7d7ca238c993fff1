#!/usr/bin/env bash
# SPDX-FileCopyrightText: Корнемер developers
# SPDX-License-Identifier: MIT
# Builds Корнемер and starts it on this desktop: installs what is missing,
# then runs the "run" workflow preset (build-run/).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh run
cmake --workflow --preset run
exec build-run/app/kornemer
