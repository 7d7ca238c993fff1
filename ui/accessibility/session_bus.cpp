// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

#include "ui/accessibility/session_bus.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

#include <cerrno>
#include <sys/epoll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace ui {
namespace {

// Qt's AT-SPI bridge asks for the session bus on the main thread
// (QDBusConnection::sessionBus() in its constructor, made for the first
// control) and waits for it without a limit: libdbus polls for the bus's
// answer to its greeting with no timeout. A bus that accepts and never
// answers (a dbus-daemon stopped, a socket nobody reads) then keeps the
// window from ever showing. Qt offers no asynchronous way in, so the
// program greets the bus itself, without blocking, while Qt starts, and
// gives Qt an address libdbus refuses at once where no answer has come
// by the time the window is built. A later answer is not followed: the
// bridge has asked by then, and Qt keeps the failed connection for the
// process's life.

// An address libdbus rejects without trying anything (it knows no such
// transport), so neither Qt nor an autolaunch reaches a bus.
constexpr const char* kNoBus = "disabled:";

// How long after the greeting the bus has at least to answer. The
// greeting is sent before the QApplication is made, and the answer looked
// for once it is, which takes longer than this: a bus that answers (within
// a millisecond where it runs) has answered by then and is not waited for,
// and one that does not costs nothing more (bench/startup.sh).
constexpr std::chrono::milliseconds kAnswerTime{5};

// How long a bus whose daemon is seen waiting for a processor may take. On
// a loaded machine a running daemon can wait far longer than the
// QApplication takes to make, and a bus given up is given up for the
// program's life, with its screen reader; a daemon that is stopped, or
// asleep with the greeting unanswered, is not waited for.
constexpr std::chrono::milliseconds kBusyAnswerTime{1000};
constexpr std::chrono::milliseconds kBusyLookEvery{5};

// The greeting sent and not yet settled; a socket of -1 where the bus's
// queue of connections was full, so no greeting could be sent.
struct Greeting {
    bool pending = false;
    int socket = -1;
    std::chrono::steady_clock::time_point sent;
};
Greeting greeting;

// A value of a D-Bus address, its %XX escapes undone.
std::string unescaped(std::string_view value)
{
    std::string text;
    for (std::size_t i = 0; i < value.size(); ++i) {
        unsigned byte = 0;
        if (value[i] == '%' && i + 2 < value.size() &&
            std::from_chars(value.data() + i + 1, value.data() + i + 3, byte, 16).ptr == value.data() + i + 3) {
            text += static_cast<char>(byte);
            i += 2;
        } else {
            text += value[i];
        }
    }
    return text;
}

struct UnixSocket {
    sockaddr_un place;
    socklen_t size;
};

// The session bus libdbus finds where no address is named: the socket
// $XDG_RUNTIME_DIR/bus, where it is one of this user's.
std::optional<std::string> runtimeBus()
{
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime || !*runtime)
        return std::nullopt;
    const std::string path = std::string(runtime) + "/bus";
    struct stat status{};
    if (stat(path.c_str(), &status) != 0 || !S_ISSOCK(status.st_mode) || status.st_uid != getuid())
        return std::nullopt;
    return path;
}

// A Unix socket by its path, or by its abstract name, where it fits.
std::optional<UnixSocket> unixSocket(const std::string& name, bool abstract)
{
    sockaddr_un place{};
    place.sun_family = AF_UNIX;
    if (name.size() + 1 >= sizeof place.sun_path)
        return std::nullopt;
    // An abstract name starts with a zero byte and is as long as it is.
    name.copy(place.sun_path + (abstract ? 1 : 0), name.size());
    const auto size = abstract ? offsetof(sockaddr_un, sun_path) + 1 + name.size() : sizeof place;
    return UnixSocket{place, static_cast<socklen_t>(size)};
}

// The socket of the first address in the list, which libdbus tries first,
// where it is a Unix socket by path or by abstract name; nothing for the
// other transports, which are left to libdbus.
std::optional<UnixSocket> unixSocketOf(std::string_view addresses)
{
    const std::string_view first = addresses.substr(0, addresses.find(';'));
    if (first.substr(0, 5) != "unix:")
        return std::nullopt;
    std::string_view keys = first.substr(5);
    while (!keys.empty()) {
        const std::string_view pair = keys.substr(0, keys.find(','));
        keys.remove_prefix(std::min(keys.size(), pair.size() + 1));
        const std::size_t equals = pair.find('=');
        if (equals == std::string_view::npos)
            continue;
        const std::string_view key = pair.substr(0, equals);
        const std::string value = unescaped(pair.substr(equals + 1));
        if (key == "path" || key == "abstract")
            return unixSocket(value, key == "abstract");
    }
    return std::nullopt;
}

// Whether the socket's answer is there within the time (0: now).
bool answerWithin(int socket, std::chrono::milliseconds time)
{
    // epoll rather than poll, whose one-descriptor call glibc's fortify
    // cannot check and leaves unfortified (tests/packaging).
    const int watch = epoll_create1(EPOLL_CLOEXEC);
    if (watch == -1)
        return false;
    epoll_event answer{};
    answer.events = EPOLLIN;
    const bool answered = epoll_ctl(watch, EPOLL_CTL_ADD, socket, &answer) == 0 &&
                          epoll_wait(watch, &answer, 1, static_cast<int>(std::max<long>(0, time.count()))) > 0;
    close(watch);
    return answered;
}

// Whether the process that listens on the socket's other end is running or
// waiting for a processor, from its state in /proc; not where it cannot be
// told (another process namespace, a socket handed over by systemd, whose
// listener is systemd's).
bool listenerIsBusy(int socket)
{
    ucred peer{};
    socklen_t size = sizeof peer;
    if (getsockopt(socket, SOL_SOCKET, SO_PEERCRED, &peer, &size) == -1 || peer.pid <= 0)
        return false;
    std::ifstream stat("/proc/" + std::to_string(peer.pid) + "/stat");
    std::string fields;
    std::getline(stat, fields);
    // "pid (name) state ...": the name may hold blanks and parentheses.
    const std::size_t nameEnd = fields.rfind(')');
    return nameEnd != std::string::npos && nameEnd + 2 < fields.size() && fields[nameEnd + 2] == 'R';
}

}  // namespace

void greetSessionBus()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Qt 6.8's platform services ask for the session bus in the platform's
    // constructor, inside the QApplication's (QGenericUnixServices, for the
    // desktop portal's screen-cast version), before the answer is looked
    // for. The portal serves the program nothing (it opens no file, link
    // or screen cast), and Qt's own switch keeps them off the bus.
    if (!qEnvironmentVariableIsSet("QT_NO_XDG_DESKTOP_PORTAL"))
        qputenv("QT_NO_XDG_DESKTOP_PORTAL", QByteArrayLiteral("1"));
#endif
    const char* named = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    std::string address;
    if (named && *named)
        address = named;
    else if (const auto path = runtimeBus())
        address = "unix:path=" + *path;
    else {
        // libdbus would autolaunch a bus (dbus-launch, which starts a
        // dbus-daemon for the X display) that runs on after the program.
        setenv("DBUS_SESSION_BUS_ADDRESS", kNoBus, 1);
        return;
    }
    const auto place = unixSocketOf(address);
    if (!place)
        return;
    const int bus = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (bus == -1)
        return;
    if (connect(bus, reinterpret_cast<const sockaddr*>(&place->place), place->size) == -1) {
        close(bus);
        // Its queue of connections full (EAGAIN), the bus takes none now,
        // and libdbus's connect would wait for it; anything else (nothing
        // listens there) libdbus finds at once too.
        if (errno == EAGAIN)
            greeting = {true, -1, std::chrono::steady_clock::now()};
        return;
    }
    // The first bytes a client sends: a zero byte, then the request to be
    // known by its user id, in hexadecimal digits of its decimal text. Any
    // reply, "OK" or "REJECTED", or the bus closing the connection, is an
    // answer.
    std::string hello(1, '\0');
    hello += "AUTH EXTERNAL ";
    for (const char digit : std::to_string(getuid())) {
        char hex[3];
        std::snprintf(hex, sizeof hex, "%02x", static_cast<unsigned char>(digit));
        hello += hex;
    }
    hello += "\r\n";
    (void)send(bus, hello.data(), hello.size(), MSG_NOSIGNAL);
    greeting = {true, bus, std::chrono::steady_clock::now()};
}

bool settleSessionBus()
{
    if (!greeting.pending)
        return true;
    greeting.pending = false;
    bool answered = false;
    if (greeting.socket != -1) {
        const auto left = [](std::chrono::milliseconds time) {
            return std::chrono::duration_cast<std::chrono::milliseconds>(greeting.sent + time -
                                                                         std::chrono::steady_clock::now());
        };
        answered = answerWithin(greeting.socket, left(kAnswerTime));
        while (!answered && left(kBusyAnswerTime).count() > 0 && listenerIsBusy(greeting.socket))
            answered = answerWithin(greeting.socket, std::min(kBusyLookEvery, left(kBusyAnswerTime)));
        // A listener that answered just before it was seen idle.
        answered = answered || answerWithin(greeting.socket, std::chrono::milliseconds{0});
        close(greeting.socket);
    }
    if (answered)
        return true;
    setenv("DBUS_SESSION_BUS_ADDRESS", kNoBus, 1);
    return false;
}

}  // namespace ui
