"""Serves a static folder on 127.0.0.1, with WebAssembly modules as application/wasm, and a
file's brotli or gzip copy beside it (name.br, name.gz) in its place when the request prefers
that encoding. Only files inside the folder are served, symbolic links resolved; a folder is
served by its index.html and never listed. A connection that leaves the server waiting longer
than the time-out is closed, and while as many connections are open as the descriptors allow,
the next ones wait in the listening socket's queue.

    python3 serve_site.py <folder> <port> [--timeout SECONDS]
"""

import argparse
import datetime
import email.utils
import errno
import functools
import http.server
import os
import re
import resource
import sys
import threading
import urllib.parse
from http import HTTPStatus

# How long a connection may keep the server waiting for its next bytes, or for room to send them.
# Every connection carries one request, and on this machine a browser sends it whole at once and
# reads the answer as fast as the page takes it, a busy page too; what waits longer is a client
# gone silent or a connection a browser opened ahead of need, which it does not use once it sees
# it closed (and a request lost that way it sends again). 20 s is far above a working browser's
# pauses, and frees a table filled by idle connections within 20 s.
TIMEOUT = 20.0

# Connections the listening socket holds until the server takes them. A page loads its files 6 at
# a time over as many connections, from each browser or tab that opens it; 128 holds those of
# some twenty at once, and of the clients that wait while the table of connections is full. No
# Linux caps a queue below that by default (net.core.somaxconn: 128 before 5.4, 4096 since).
BACKLOG = 128

# Descriptors the server keeps for itself (its standard streams, the listening socket, the loop's
# selector, with room to spare). Each connection takes two more: its socket and the file it sends.
RESERVED = 16

# What the page may run: the site's own scripts, workers and WebAssembly modules; no plugins, no
# base address other than the page's own. The page carries the same policy in a meta element, for
# servers that send none. Styles may be inline: the page keeps its own style sheet in itself.
CONTENT_SECURITY_POLICY = (
    "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; worker-src 'self'; "
    "style-src 'self' 'unsafe-inline'; object-src 'none'; base-uri 'none'"
)

# A weight as HTTP writes it: 0 to 1 with up to three decimals.
QVALUE = re.compile(r"(?:0(?:\.\d{0,3})?|1(?:\.0{0,3})?)")
# Below every weight that can be written.
UNNAMED_IDENTITY = 0.0001


def weights(header):
    """The weight of each coding an Accept-Encoding header names, by its lower-case name (with
    "*" for the others). An entry whose weight is not written as HTTP allows counts as q=0."""
    named = {}
    for part in header.split(","):
        name, *params = [p.strip() for p in part.split(";")]
        if not name:
            continue
        q = 1.0
        for param in params:
            key, _, value = param.partition("=")
            if key.strip().lower() == "q":
                value = value.strip()
                q = float(value) if QVALUE.fullmatch(value) else 0.0
        name = name.lower()
        if name == "x-gzip":
            name = "gzip"
        # Named twice: the first one counts.
        named.setdefault(name, q)
    return named


def choose_coding(header, sizes):
    """The coding to send, of those on disk ({coding: size}, "identity" for the file itself),
    for an Accept-Encoding header (None when the request has none): the one of highest weight,
    the smaller on a tie. A named coding has its own weight, one not named that of "*", or none
    at all; the file itself is acceptable unless refused by name or by "*", and where the request
    names it in neither way, it comes after the codings it names. Where nothing on disk is
    acceptable, the file itself, as HTTP advises."""
    if header is None:
        return "identity"
    named = weights(header)
    star = named.get("*")

    def weight(coding):
        if coding in named:
            return named[coding]
        if star is not None:
            return star
        # Acceptable, but after every coding the request names.
        return UNNAMED_IDENTITY if coding == "identity" else 0.0

    ranked = sorted((-weight(c), size, c) for c, size in sizes.items() if weight(c) > 0)
    return ranked[0][2] if ranked else "identity"


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".js": "text/javascript",
        ".svg": "image/svg+xml",
        ".html": "text/html; charset=utf-8",
        ".webmanifest": "application/manifest+json",
        ".png": "image/png",
    }
    copies = {"br": ".br", "gzip": ".gz"}

    def setup(self):
        self.timeout = self.server.connection_timeout
        super().setup()

    def parse_request(self):
        # A request line without a version (HTTP/0.9) has no headers after it: refused at once,
        # rather than waiting for headers that do not come.
        words = str(self.raw_requestline, "iso-8859-1").split()
        if len(words) == 2:
            self.command, self.request_version, self.close_connection = None, "HTTP/1.0", True
            self.requestline = " ".join(words)
            self.send_error(HTTPStatus.HTTP_VERSION_NOT_SUPPORTED, "The request line names no HTTP version")
            return False
        return super().parse_request()

    def inside(self, path):
        """Whether path, its links resolved, lies in the served folder."""
        root = os.path.realpath(self.directory)
        real = os.path.realpath(path)
        return real == root or real.startswith(root + os.sep)

    def send_head(self):
        path = self.translate_path(self.path)
        if not nameable(path):
            self.report("Refused %r: no file can have that name", self.path)
            self.send_error(HTTPStatus.BAD_REQUEST, "No file can have that name")
            return None
        if not self.inside(path):
            self.send_error(HTTPStatus.NOT_FOUND, "File not found")
            return None
        if os.path.isdir(path):
            parts = urllib.parse.urlsplit(self.path)
            if not parts.path.endswith("/"):
                self.send_response(HTTPStatus.MOVED_PERMANENTLY)
                self.send_header("Location", urllib.parse.urlunsplit(parts._replace(path=parts.path + "/")))
                self.send_header("Content-Length", "0")
                self.end_headers()
                return None
            path = os.path.join(path, "index.html")
        if path.endswith("/") or not os.path.isfile(path) or not self.inside(path):
            self.send_error(HTTPStatus.NOT_FOUND, "File not found")
            return None
        files = {"identity": path}
        for coding, suffix in self.copies.items():
            copy = path + suffix
            if os.path.isfile(copy) and self.inside(copy):
                files[coding] = copy
        sizes = {coding: os.path.getsize(name) for coding, name in files.items()}
        coding = choose_coding(self.headers.get("Accept-Encoding"), sizes)
        return self.send_file(path, files[coding], coding)

    def not_modified(self, stat, tag):
        """Whether the request's conditions say that the client's copy is this one."""
        if "If-None-Match" in self.headers:
            wanted = [t.strip() for t in self.headers["If-None-Match"].split(",")]
            # Weak comparison, as HTTP asks for this header.
            return "*" in wanted or tag in (t.removeprefix("W/") for t in wanted)
        if "If-Modified-Since" in self.headers:
            try:
                since = email.utils.parsedate_to_datetime(self.headers["If-Modified-Since"])
            except (TypeError, IndexError, OverflowError, ValueError):
                return False
            if since.tzinfo is None:
                since = since.replace(tzinfo=datetime.timezone.utc)
            modified = datetime.datetime.fromtimestamp(int(stat.st_mtime), datetime.timezone.utc)
            return modified <= since
        return False

    def send_file(self, path, name, coding):
        """Answers with the file `name`, which holds `path` in this coding."""
        f = open(name, "rb")
        try:
            stat = os.fstat(f.fileno())
            # Each coding of each version of a file is a representation of its own.
            tag = f'"{stat.st_size:x}-{stat.st_mtime_ns:x}-{coding}"'
            if self.not_modified(stat, tag):
                self.send_response(HTTPStatus.NOT_MODIFIED)
                self.send_header("ETag", tag)
                self.end_headers()
                f.close()
                return None
            self.send_response(HTTPStatus.OK)
            self.send_header("Content-Type", self.guess_type(path))
            if coding != "identity":
                self.send_header("Content-Encoding", coding)
            self.send_header("Content-Length", str(stat.st_size))
            self.send_header("Last-Modified", email.utils.formatdate(stat.st_mtime, usegmt=True))
            self.send_header("ETag", tag)
            self.end_headers()
            return f
        except Exception:
            f.close()
            raise

    def list_directory(self, path):
        self.send_error(HTTPStatus.NOT_FOUND, "File not found")
        return None

    def handle(self):
        try:
            super().handle()
        except (BrokenPipeError, ConnectionResetError):
            pass  # the browser went away before the answer was sent in full

    def end_headers(self):
        # A response may differ by the encoding asked for.
        self.send_header("Vary", "Accept-Encoding")
        # Every use asks again, so that a rebuilt site never pairs an old file with a new one.
        self.send_header("Cache-Control", "no-cache")
        self.send_header("X-Content-Type-Options", "nosniff")
        self.send_header("Content-Security-Policy", CONTENT_SECURITY_POLICY)
        super().end_headers()

    def log_message(self, format, *args):
        pass

    def report(self, format, *args):
        """One line on the terminal, with the client and the time."""
        super().log_message(format, *args)


def nameable(path):
    """Whether a file can have this name: one with no NUL, in characters the file system takes."""
    try:
        return b"\0" not in os.fsencode(path)
    except UnicodeEncodeError:
        return False


class Server(http.server.ThreadingHTTPServer):
    """A thread for each connection, with at most as many connections open as the limit of
    descriptors leaves room for: at that many, the loop waits for one to close before it takes
    the next from the queue, rather than fail to take it again and again."""

    request_queue_size = BACKLOG

    def __init__(self, address, handler, connection_timeout):
        self.connection_timeout = connection_timeout
        descriptors = resource.getrlimit(resource.RLIMIT_NOFILE)[0]
        if descriptors == resource.RLIM_INFINITY:
            descriptors = 1 << 20
        self.most = max(1, (descriptors - RESERVED) // 2)
        self.connections = 0
        self.closed = threading.Condition()
        super().__init__(address, handler)

    def get_request(self):
        with self.closed:
            self.closed.wait_for(lambda: self.connections < self.most)
        request = super().get_request()
        with self.closed:
            self.connections += 1
        return request

    def close_request(self, request):
        super().close_request(request)
        with self.closed:
            self.connections -= 1
            self.closed.notify()


def main():
    arguments = argparse.ArgumentParser(description="Serves the site in <folder> on 127.0.0.1:<port>.")
    arguments.add_argument("folder")
    arguments.add_argument("port", type=int)
    arguments.add_argument("--timeout", type=float, default=TIMEOUT,
                           help=f"seconds a connection may leave the server waiting ({TIMEOUT:g} by default)")
    options = arguments.parse_args()
    if not options.timeout > 0:
        arguments.error("the time-out is a number of seconds above 0")
    folder, port = options.folder, options.port
    handler = functools.partial(Handler, directory=folder)
    try:
        server = Server(("127.0.0.1", port), handler, options.timeout)
    except OSError as error:
        if error.errno == errno.EADDRINUSE:
            print(f"Port {port} is already in use: choose another with --port N", file=sys.stderr)
        else:
            print(f"Cannot serve on port {port}: {error.strerror}", file=sys.stderr)
        sys.exit(1)
    with server:
        print(f"Serving the game at http://127.0.0.1:{server.server_address[1]}/", flush=True)
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass


if __name__ == "__main__":
    main()
