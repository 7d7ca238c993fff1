# SPDX-FileCopyrightText: Корнемер developers
# SPDX-License-Identifier: MIT
# A session bus that never answers: a Unix socket that accepts every
# connection and never reads or writes. Prints its D-Bus address once it
# listens, then runs until killed.
#   usage: python3 silent_socket.py PATH|@ABSTRACT_NAME
import socket
import sys

name = sys.argv[1]
abstract = name.startswith("@")
server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
server.bind("\0" + name[1:] if abstract else name)
server.listen(64)
print(("unix:abstract=" + name[1:]) if abstract else "unix:path=" + name, flush=True)
held = []
while True:
    held.append(server.accept()[0])
