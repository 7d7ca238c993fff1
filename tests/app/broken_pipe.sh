# SPDX-FileCopyrightText: Корнемер developers
# SPDX-License-Identifier: MIT

# Runs a command with its standard error a pipe whose reader has already
# gone, so that its first write there fails (and raises SIGPIPE); exits
# with the command's status, 128 + N for a signal N (sourced).
with_broken_standard_error() {
    /usr/bin/python3 -c '
import os, subprocess, sys
reader, writer = os.pipe()
os.close(reader)
status = subprocess.run(sys.argv[1:], stderr=writer).returncode
sys.exit(128 - status if status < 0 else status)' "$@"
}
