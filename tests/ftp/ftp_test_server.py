#!/usr/bin/python3
"""The firmware file server for tests and for trying an update by hand.

Serves a root laid out as the firmware file server is, on 127.0.0.1 and a free port, to one
named user with a password, and prints the port on its first line of output. Then one line per
event: "connect", "login USER", "login-failed USER", "sent NAME", "incomplete NAME",
"disconnect".

    ftp_test_server.py --user NAME --password TEXT [--root DIR | --images DIR] [faults]

--root DIR    serves DIR as it is (a test lays it out).
--images DIR  serves a temporary root made from a base folder that valve-sim --make-images
              filled: its qfcpua.dll and qfcpub.dll become the images of R007 and of LATEST,
              and version.txt lists R007.

Fault switches (NAME is a file's name without its folder):
  --refuse-login       every login is refused
  --missing NAME       that file is missing (RETR and SIZE answer 550)
  --drop NAME:N        after N bytes of that file the data connection is cut (426)
  --short NAME:N       after N bytes the server ends that file and reports it complete (226)
  --stall NAME:N       after N bytes of that file the server sends nothing more, until the
                       client sends a command or for the idle time (then as --drop)
  --slow-greeting S    the server greets each session only after S seconds
  --throttle B         every file goes out at about B bytes a second, in small steady pieces
  --no-size            the server has no SIZE command

A session idle for --idle-seconds (default 300) is closed by the server, as real servers do.
It runs until it is interrupted (Ctrl+C, SIGTERM) or, with --seconds S, for S seconds at most,
whatever its standard input is, so it can be started in the background.
"""
import argparse
import errno
import logging
import os
import select
import shutil
import signal
import sys
import tempfile
import threading
import time

from pyftpdlib.authorizers import AuthenticationFailed, DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer

BASE = "HDD1/FIRMWARE/VALVE/BASIC"


def say(line):
    sys.stdout.write(line + "\n")
    sys.stdout.flush()


def name_and_count(text):
    name, _, count = text.rpartition(":")
    return name, int(count)


def lay_out(images):
    root = tempfile.mkdtemp(prefix="ftp-root-")
    base = os.path.join(root, BASE)
    for folder, cpu1, cpu2 in (("R007", "VALVE_CPU1_R007_FLASH.txt", "VALVE_CPU2_R007_FLASH.txt"),
                               ("LATEST", "app_cpu01.txt", "app_cpu02.txt")):
        os.makedirs(os.path.join(base, folder))
        shutil.copyfile(os.path.join(images, "qfcpua.dll"), os.path.join(base, folder, cpu1))
        shutil.copyfile(os.path.join(images, "qfcpub.dll"), os.path.join(base, folder, cpu2))
    with open(os.path.join(base, "version.txt"), "w") as f:
        f.write("R007\n")
    return root


class FaultyFile:
    """A file whose transfer ends in a fault after `limit` bytes, or goes out slowly."""

    def __init__(self, fd, handler, kind, limit, rate):
        self.fd, self.handler, self.kind, self.limit, self.rate = fd, handler, kind, limit, rate
        self.sent = 0
        self.name = fd.name

    def read(self, size):
        if self.rate:
            time.sleep(0.05)
            size = min(size, max(1, self.rate // 20))
        if self.kind and self.sent >= self.limit:
            if self.kind == "short":
                return b""  # the server reports the transfer complete
            if self.kind == "stall":
                # Nothing more until the client speaks (ABOR, QUIT) or the session's idle time
                # has passed; then the transfer is given up as below.
                select.select([self.handler.socket], [], [], self.handler.timeout)
            # The data connection is cut; the server answers 426 on the control connection.
            raise OSError(errno.ECONNRESET, "data connection cut")
        if self.kind:
            size = min(size, self.limit - self.sent)
        data = self.fd.read(size)
        self.sent += len(data)
        return data

    def close(self):
        self.fd.close()

    def __getattr__(self, attr):
        return getattr(self.fd, attr)


class Handler(FTPHandler):
    missing = set()
    faults = {}
    rate = 0

    greeting_delay = 0

    def on_connect(self):
        say("connect")
        if self.greeting_delay:
            time.sleep(self.greeting_delay)  # the whole server waits: one client at a time

    def on_disconnect(self):
        say("disconnect")

    def on_login(self, username):
        say("login " + username)

    def on_login_failed(self, username, password):
        say("login-failed " + username)

    def on_file_sent(self, file):
        say("sent " + os.path.basename(file))

    def on_incomplete_file_sent(self, file):
        say("incomplete " + os.path.basename(file))

    def ftp_SIZE(self, path):
        if os.path.basename(path) in self.missing:
            return self.respond("550 No such file or directory.")
        return FTPHandler.ftp_SIZE(self, path)

    def ftp_RETR(self, file):
        name = os.path.basename(file)
        if name in self.missing:
            return self.respond("550 No such file or directory.")
        kind, limit = self.faults.get(name, (None, 0))
        if not kind and not self.rate:
            return FTPHandler.ftp_RETR(self, file)
        handler = self
        real_open = self.fs.open

        def faulty_open(path, mode):
            return FaultyFile(real_open(path, mode), handler, kind, limit, self.rate)

        self.fs.open = faulty_open
        try:
            return FTPHandler.ftp_RETR(self, file)
        finally:
            self.fs.open = real_open


class RefusingAuthorizer(DummyAuthorizer):
    def validate_authentication(self, username, password, handler):
        raise AuthenticationFailed("refused")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--user", required=True)
    parser.add_argument("--password", required=True)
    source = parser.add_mutually_exclusive_group(required=True)
    source.add_argument("--root")
    source.add_argument("--images")
    parser.add_argument("--refuse-login", action="store_true")
    parser.add_argument("--missing", action="append", default=[])
    parser.add_argument("--drop", action="append", default=[])
    parser.add_argument("--short", action="append", default=[])
    parser.add_argument("--stall", action="append", default=[])
    parser.add_argument("--slow-greeting", type=float, default=0)
    parser.add_argument("--throttle", type=int, default=0)
    parser.add_argument("--no-size", action="store_true")
    parser.add_argument("--idle-seconds", type=float, default=300)
    parser.add_argument("--seconds", type=float, default=None)
    args = parser.parse_args()

    root = args.root if args.root else lay_out(args.images)
    made = None if args.root else root

    def leave():
        if made:
            shutil.rmtree(made, ignore_errors=True)
        os._exit(0)
    authorizer = RefusingAuthorizer() if args.refuse_login else DummyAuthorizer()
    authorizer.add_user(args.user, args.password, root, perm="elr")

    Handler.authorizer = authorizer
    Handler.missing = set(args.missing)
    Handler.faults = {}
    Handler.greeting_delay = args.slow_greeting
    for kind, entries in (("drop", args.drop), ("short", args.short), ("stall", args.stall)):
        for entry in entries:
            name, count = name_and_count(entry)
            Handler.faults[name] = (kind, count)
    Handler.rate = args.throttle
    if args.no_size:
        Handler.proto_cmds = {k: v for k, v in FTPHandler.proto_cmds.items() if k != "SIZE"}
    Handler.use_sendfile = False  # every byte through FaultyFile.read
    Handler.banner = "test file server"
    Handler.auth_failed_timeout = 0.1  # a refused login is answered at once
    Handler.timeout = args.idle_seconds

    logging.basicConfig(level=logging.WARNING)
    server = FTPServer(("127.0.0.1", 0), Handler)
    say(str(server.address[1]))

    for number in (signal.SIGINT, signal.SIGTERM, signal.SIGHUP):
        signal.signal(number, lambda *_: leave())
    if args.seconds is not None:
        timer = threading.Timer(args.seconds, leave)
        timer.daemon = True
        timer.start()
    server.serve_forever(timeout=0.2, handle_exit=False)


if __name__ == "__main__":
    main()
