"""The local server of the site (tools/serve_site.py), run on a small folder made for the test:
which copy each Accept-Encoding gets, the headers of every answer, conditional requests, folders,
paths that lead outside the folder or that no file can have, and connections that send nothing,
fill the table of descriptors or come in a burst.

    python3 tests/web/serve_site_test.py <serve_site.py>
"""

import http.client
import os
import queue
import resource
import signal
import socket
import struct
import subprocess
import sys
import tempfile
import threading
import unittest

SERVER = os.path.abspath(sys.argv.pop(1)) if len(sys.argv) > 1 else "tools/serve_site.py"

# Each file of the folder with the sizes of its copies on disk (None: no such copy).
FILES = {
    # brotli the smallest, as it mostly is
    "page.html": {"identity": 1000, "br": 300, "gzip": 400},
    # gzip the smallest
    "script.js": {"identity": 1000, "br": 500, "gzip": 200},
    # a copy larger than the file
    "tiny.svg": {"identity": 100, "br": 150, "gzip": 160},
    # a gzip copy alone
    "module.wasm": {"identity": 1000, "br": None, "gzip": 600},
}

# Accept-Encoding (None: no such header), the file, the coding it is sent in.
ENCODINGS = [
    (None, "page.html", "identity"),
    ("", "page.html", "identity"),
    ("gzip, deflate, br", "page.html", "br"),
    ("gzip, deflate, br", "script.js", "gzip"),
    ("gzip, br", "tiny.svg", "br"),
    ("br", "module.wasm", "identity"),
    ("BR", "page.html", "br"),
    ("x-gzip", "page.html", "gzip"),
    ("br;q=0, gzip;q=0, *;q=1", "page.html", "identity"),
    ("br;q=0, *", "page.html", "gzip"),
    ("*", "page.html", "br"),
    ("*;q=0", "page.html", "identity"),
    ("br;Q=0", "page.html", "identity"),
    ("br;Q=0, gzip", "page.html", "gzip"),
    ("br;q=0.001, gzip;q=1", "page.html", "gzip"),
    ("br;q=0.001, gzip;q=1", "script.js", "gzip"),
    ("br;q=1, gzip;q=0.999", "script.js", "br"),
    ("br ; q=0.9 , gzip ; q=0.8", "page.html", "br"),
    ("br;q=0.5, gzip;q=0.5", "page.html", "br"),
    ("br;q=0.5, gzip;q=0.5", "script.js", "gzip"),
    ("gzip;q=0.5, br;q=0.5, identity;q=0.5", "tiny.svg", "identity"),
    ("identity", "page.html", "identity"),
    ("identity, br;q=0.5", "page.html", "identity"),
    ("identity;q=0.2, gzip;q=0.1", "page.html", "identity"),
    ("identity;q=0, gzip;q=0.1", "page.html", "gzip"),
    ("identity;q=0, br", "tiny.svg", "br"),
    ("identity;q=0, *;q=0", "page.html", "identity"),
    ("br;q=2, gzip;q=0.5, identity;q=0.1", "page.html", "gzip"),
    ("br;q=high, gzip;q=0.5, identity;q=0.1", "page.html", "gzip"),
    ("gzip;q=0.5", "page.html", "gzip"),
]

SUFFIX = {"identity": "", "br": ".br", "gzip": ".gz"}

# How long a test waits for an answer before it counts as never coming.
NEVER = 30

# Runs the server given first with the arguments that follow, and says on its standard error, in
# a line of its own, each time it fails to take a connection from the listening socket's queue.
FAILED_ACCEPTS_SAID = """
import errno, runpy, socket, sys
accept = socket.socket._accept
def said_if_failed(self):
    try:
        return accept(self)
    except OSError as error:
        print("accept failed:", errno.errorcode.get(error.errno, error.errno), file=sys.stderr, flush=True)
        raise
socket.socket._accept = said_if_failed
sys.argv = sys.argv[1:]
runpy.run_path(sys.argv[0], run_name="__main__")
"""


class Server:
    """The server on a folder, started with the given options; its log lines arrive in a queue, with a
    line for each connection it failed to accept when failed_accepts_said."""

    def __init__(self, folder, *options, descriptors=None, failed_accepts_said=False):
        def limit():
            if descriptors is not None:
                resource.setrlimit(resource.RLIMIT_NOFILE, (descriptors, resource.getrlimit(resource.RLIMIT_NOFILE)[1]))

        python = [sys.executable, "-c", FAILED_ACCEPTS_SAID] if failed_accepts_said else [sys.executable]
        self.process = subprocess.Popen([*python, SERVER, folder, "0", *options], stdout=subprocess.PIPE,
                                        stderr=subprocess.PIPE, text=True, preexec_fn=limit)
        line = self.process.stdout.readline()
        self.port = int(line.rstrip().rstrip("/").rsplit(":", 1)[1])
        self.log = queue.Queue()
        self.reader = threading.Thread(target=self.read_log, daemon=True)
        self.reader.start()

    def read_log(self):
        for line in self.process.stderr:
            self.log.put(line.rstrip("\n"))
        self.log.put(None)

    def next_line(self):
        return self.log.get(timeout=NEVER)

    def lines_left(self):
        """The log lines not yet taken, once the server has stopped."""
        lines = []
        while (line := self.log.get_nowait()) is not None:
            lines.append(line)
        return lines

    def connect(self):
        return socket.create_connection(("127.0.0.1", self.port), timeout=NEVER)

    def stop(self):
        self.process.terminate()
        self.process.wait()
        self.reader.join()
        self.process.stdout.close()
        self.process.stderr.close()


def until_closed(connection):
    """Everything the server sends on the connection until it closes it."""
    received = b""
    while True:
        chunk = connection.recv(65536)
        if not chunk:
            return received
        received += chunk


def retransmissions(connection):
    """How many segments of the connection, its opening one too, were sent again (Linux's tcp_info)."""
    info = connection.getsockopt(socket.IPPROTO_TCP, socket.TCP_INFO, 104)
    return struct.unpack_from("I", info, 100)[0]


def content(name, coding, size):
    """Bytes that tell which copy of which file they are."""
    mark = f"{name}{SUFFIX[coding]}:".encode()
    return (mark * (size // len(mark) + 1))[:size]


class ServeSite(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.scratch = tempfile.TemporaryDirectory(prefix="cube-serve-test-")
        top = cls.scratch.name
        cls.site = os.path.join(top, "site")
        os.makedirs(os.path.join(cls.site, "empty"))
        os.makedirs(os.path.join(cls.site, "game"))
        for name, sizes in FILES.items():
            for coding, size in sizes.items():
                if size is not None:
                    with open(os.path.join(cls.site, name + SUFFIX[coding]), "wb") as f:
                        f.write(content(name, coding, size))
        with open(os.path.join(cls.site, "game", "index.html"), "wb") as f:
            f.write(b"the game's page")
        # Beside the site, and linked from it.
        os.makedirs(os.path.join(top, "outside"))
        with open(os.path.join(top, "secret.txt"), "wb") as f:
            f.write(b"secret")
        with open(os.path.join(top, "outside", "index.html"), "wb") as f:
            f.write(b"secret page")
        with open(os.path.join(top, "secret.br"), "wb") as f:
            f.write(b"secret copy")
        os.symlink(os.path.join(top, "secret.txt"), os.path.join(cls.site, "link.txt"))
        os.symlink(os.path.join(top, "outside"), os.path.join(cls.site, "linked"))
        with open(os.path.join(cls.site, "plain.txt"), "wb") as f:
            f.write(b"plain text")
        os.symlink(os.path.join(top, "secret.br"), os.path.join(cls.site, "plain.txt.br"))
        os.symlink("page.html", os.path.join(cls.site, "alias.html"))
        cls.server = Server(cls.site)
        cls.port = cls.server.port

    @classmethod
    def tearDownClass(cls):
        cls.server.stop()
        cls.scratch.cleanup()

    def get(self, path, headers=None, method="GET"):
        """Status, headers (lower-case names) and body of the answer to a request sent as is."""
        connection = http.client.HTTPConnection("127.0.0.1", self.port, timeout=30)
        try:
            connection.putrequest(method, path, skip_accept_encoding=True)
            for name, value in (headers or {}).items():
                connection.putheader(name, value)
            connection.endheaders()
            response = connection.getresponse()
            return response.status, {k.lower(): v for k, v in response.getheaders()}, response.read()
        finally:
            connection.close()

    def test_encoding_table(self):
        for header, name, coding in ENCODINGS:
            with self.subTest(accept_encoding=header, file=name):
                status, headers, body = self.get("/" + name, {} if header is None else {"Accept-Encoding": header})
                self.assertEqual(status, 200)
                self.assertEqual(headers.get("content-encoding", "identity"), coding)
                self.assertEqual(body, content(name, coding, FILES[name][coding]))
                self.assertEqual(int(headers["content-length"]), len(body))
                self.assertEqual(headers["vary"], "Accept-Encoding")

    def test_every_answer_forbids_sniffing_and_asks_again(self):
        for path, status in [("/page.html", 200), ("/game/", 200), ("/missing.js", 404), ("/empty/", 404)]:
            with self.subTest(path=path):
                got, headers, _ = self.get(path)
                self.assertEqual(got, status)
                self.assertEqual(headers.get("x-content-type-options"), "nosniff")
                self.assertEqual(headers.get("cache-control"), "no-cache")

    def test_every_copy_answers_conditional_requests(self):
        for coding, accept in [("identity", "identity"), ("gzip", "gzip"), ("br", "br")]:
            with self.subTest(coding=coding):
                status, headers, _ = self.get("/page.html", {"Accept-Encoding": accept})
                self.assertEqual(status, 200)
                self.assertEqual(headers.get("content-encoding", "identity"), coding)
                tag, modified = headers.get("etag"), headers.get("last-modified")
                self.assertIsNotNone(tag)
                self.assertIsNotNone(modified)
                for condition in [{"If-None-Match": tag}, {"If-None-Match": "W/" + tag},
                                  {"If-None-Match": '"other", ' + tag}, {"If-Modified-Since": modified}]:
                    status, headers, body = self.get("/page.html", {"Accept-Encoding": accept, **condition})
                    self.assertEqual((status, body), (304, b""), condition)
                    self.assertEqual(headers.get("cache-control"), "no-cache")
                for condition in [{"If-None-Match": '"other"'},
                                  {"If-Modified-Since": "Mon, 01 Jan 2001 00:00:00 GMT"}]:
                    status, _, body = self.get("/page.html", {"Accept-Encoding": accept, **condition})
                    self.assertEqual(status, 200, condition)
                    self.assertEqual(body, content("page.html", coding, FILES["page.html"][coding]))
        # One copy's tag does not stand for another's.
        _, brotli, _ = self.get("/page.html", {"Accept-Encoding": "br"})
        status, _, _ = self.get("/page.html", {"Accept-Encoding": "gzip", "If-None-Match": brotli["etag"]})
        self.assertEqual(status, 200)

    def test_folders_are_never_listed(self):
        self.assertEqual(self.get("/empty/")[0], 404)
        self.assertEqual(self.get("/")[0], 404)
        status, headers, _ = self.get("/empty")
        self.assertEqual((status, headers.get("location")), (301, "/empty/"))
        status, _, body = self.get("/game/")
        self.assertEqual((status, body), (200, b"the game's page"))

    def test_nothing_outside_the_folder(self):
        for path in ["/link.txt", "/linked/", "/linked/index.html", "/../secret.txt", "/%2e%2e/secret.txt",
                     "/game/../../secret.txt", "/..%2fsecret.txt", "//secret.txt"]:
            with self.subTest(path=path):
                status, _, body = self.get(path)
                self.assertNotEqual(status, 200)
                self.assertNotIn(b"secret", body)
        # A copy that leads outside is not sent in the file's place.
        status, headers, body = self.get("/plain.txt", {"Accept-Encoding": "br"})
        self.assertEqual((status, headers.get("content-encoding"), body), (200, None, b"plain text"))
        # A link that stays inside is served.
        status, _, body = self.get("/alias.html")
        self.assertEqual((status, body), (200, content("page.html", "identity", 1000)))

    def test_a_path_no_file_can_have_is_refused_in_one_line(self):
        # A NUL, an encoded surrogate that is no UTF-8, both in a folder's name.
        for path in ["/page.html%00", "/%ed%a0%80", "/game%00/index.html", "/%ed%a0%80/"]:
            with self.subTest(path=path):
                status, _, body = self.get(path)
                self.assertEqual(status, 400)
                line = self.server.next_line()
                self.assertIn(path, line)
                self.assertNotIn("Traceback", line)
        # The server goes on, and has said nothing more than one line each.
        self.assertEqual(self.get("/page.html")[0], 200)
        self.assertTrue(self.server.log.empty())

    def test_a_connection_that_sends_nothing_is_closed(self):
        server = Server(self.site, "--timeout", "0.5")
        try:
            with server.connect() as idle:
                self.assertEqual(until_closed(idle), b"")
            # A request that stops half-way is no different.
            with server.connect() as half:
                half.sendall(b"GET /page.html HTTP/1.1\r\nHost: 127.0.0.1\r\n")
                self.assertEqual(until_closed(half), b"")
        finally:
            server.stop()

    def test_a_request_line_alone_is_refused_at_once(self):
        # No version: no header follows it, so nothing is left to wait for.
        with self.server.connect() as connection:
            connection.sendall(b"GET /page.html\r\n")
            answer = until_closed(connection)
        self.assertRegex(answer, rb"^HTTP/1\.[01] 505 ")

    def test_a_full_table_of_descriptors_makes_clients_wait_without_spinning(self):
        # Room for a few dozen connections; more idle ones than that wait in the queue.
        server = Server(self.site, "--timeout", "1", descriptors=64, failed_accepts_said=True)
        idle = []
        try:
            for _ in range(64):
                idle.append(server.connect())
            with server.connect() as client:
                client.sendall(b"GET /page.html HTTP/1.0\r\n\r\n")
                answer = until_closed(client)
            self.assertTrue(answer.startswith(b"HTTP/1.0 200 "), answer[:100])
            self.assertTrue(answer.endswith(content("page.html", "identity", 1000)))
        finally:
            for connection in idle:
                connection.close()
            server.stop()
        # It was served once the idle ones were let go; in the meantime the server waited rather
        # than try to take a connection it had no descriptor for, again and again.
        failed = [line for line in server.lines_left() if line.startswith("accept failed:")]
        self.assertEqual(len(failed), 0, failed[:1])

    def test_a_burst_of_clients_is_queued_not_turned_away(self):
        # While the server is stopped, only its queue of connections takes new ones; a connection
        # it cannot take has its opening segment sent again, a second or more later.
        server = Server(self.site)
        burst = []
        try:
            os.kill(server.process.pid, signal.SIGSTOP)
            os.waitpid(server.process.pid, os.WUNTRACED)
            for _ in range(32):
                connection = socket.socket()
                connection.setblocking(False)
                connection.connect_ex(("127.0.0.1", server.port))
                burst.append(connection)
            os.kill(server.process.pid, signal.SIGCONT)
            for connection in burst:
                connection.settimeout(NEVER)
                connection.sendall(b"GET /page.html HTTP/1.0\r\n\r\n")
                self.assertTrue(until_closed(connection).startswith(b"HTTP/1.0 200 "))
            turned_away = [k for k, connection in enumerate(burst) if retransmissions(connection) > 0]
            self.assertEqual(turned_away, [], "the clients whose connection had to be asked for again")
        finally:
            for connection in burst:
                connection.close()
            server.stop()


if __name__ == "__main__":
    unittest.main(verbosity=2)
