# SPDX-FileCopyrightText: Корнемер developers
# SPDX-License-Identifier: MIT
# A session bus that never answers: a Unix socket that accepts every
# connection and never reads or writes; or, with "full", one that accepts
# none and whose queue of connections is full, so that a connection is
# refused for now (EAGAIN) and a blocking one waits. Prints its D-Bus
# address once it listens, then runs until killed.
#   usage: python3 silent_socket.py PATH|@ABSTRACT_NAME [full]
import signal
import socket
import sys

name = sys.argv[1]
full = sys.argv[2:] == ["full"]
abstract = name.startswith("@")
place = "\0" + name[1:] if abstract else name
server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
server.bind(place)
# A queue of none: the one connection the kernel lets wait fills it.
server.listen(0 if full else 64)
if full:
    waiting = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    waiting.connect(place)
print(("unix:abstract=" + name[1:]) if abstract else "unix:path=" + name, flush=True)
if full:
    signal.pause()
held = []
while True:
    held.append(server.accept()[0])
