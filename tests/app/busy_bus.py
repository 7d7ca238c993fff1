# SPDX-FileCopyrightText: Корнемер developers
# SPDX-License-Identifier: MIT
# A session bus on a loaded machine: a Unix socket in front of a real bus
# whose listener, on each new connection, keeps the processor busy for a
# while (as a daemon waiting for a processor does), then passes the
# connection's bytes both ways to the real bus, busy still until the real
# bus's first answer has gone back: a daemon is never seen asleep with a
# greeting unanswered. Prints its D-Bus address once it listens, then runs
# until killed.
#   usage: python3 busy_bus.py PATH REAL_BUS_PATH SECONDS
import socket
import sys
import threading
import time

path, real, busy = sys.argv[1], sys.argv[2], float(sys.argv[3])


def pump(source, sink):
    try:
        while data := source.recv(65536):
            sink.sendall(data)
    except OSError:
        pass
    for end in (source, sink):
        try:
            end.shutdown(socket.SHUT_RDWR)
        except OSError:
            pass


def relay_once(source, sink):
    """What source has sent by now, passed on without sleeping; whether any."""
    try:
        data = source.recv(65536)
    except BlockingIOError:
        return False
    if data:
        sink.sendall(data)
    return True


server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
server.bind(path)
server.listen(64)
print("unix:path=" + path, flush=True)
while True:
    client = server.accept()[0]
    # Busy on the one thread, whose state /proc shows for the process (a
    # second thread would have it wait, asleep, for Python's lock).
    until = time.monotonic() + busy
    while time.monotonic() < until:
        pass
    upstream = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    upstream.connect(real)
    client.setblocking(False)
    upstream.setblocking(False)
    answered = False
    while not answered and time.monotonic() < until + 5:
        relay_once(client, upstream)
        answered = relay_once(upstream, client)
    client.setblocking(True)
    upstream.setblocking(True)
    for source, sink in ((client, upstream), (upstream, client)):
        threading.Thread(target=pump, args=(source, sink), daemon=True).start()
