#!/usr/bin/python3
"""Runs Debian's litecoind on regtest for one test: its own data folder, free loopback ports, no outside network.

    /usr/bin/python3 tools/peers/litecoind.py --datadir DIR [--timeout SECONDS] [-- extra litecoind options]

Once the node answers RPC, one JSON line goes to standard output: {"pid", "datadir", "p2p", "rpc", "user",
"password", "cli"} ("cli" is the litecoin-cli command line that reaches this node). The node runs until standard
input closes, SIGTERM or SIGINT arrives, or the timeout passes (default 600 s); then it is stopped over RPC and
killed when it has not ended within 15 s. The launcher exits with 0 after a clean stop, 1 otherwise.
"""

import argparse
import json
import os
import select
import signal
import socket
import subprocess
import sys
import time

USER = "kessal"
PASSWORD = "regtest"


def free_port():
    with socket.socket(socket.AF_INET, socket.SOCK_STREAM) as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def cli_args(datadir, rpc):
    return ["litecoin-cli", "-regtest", "-datadir=" + datadir, "-rpcconnect=127.0.0.1", "-rpcport=%d" % rpc,
            "-rpcuser=" + USER, "-rpcpassword=" + PASSWORD]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--datadir", required=True)
    parser.add_argument("--timeout", type=float, default=600.0)
    parser.add_argument("extra", nargs="*")
    args = parser.parse_args()

    os.makedirs(args.datadir, exist_ok=True)
    p2p, onion, rpc = free_port(), free_port(), free_port()
    command = ["litecoind", "-regtest", "-datadir=" + args.datadir, "-listen=1", "-bind=127.0.0.1:%d" % p2p,
               "-bind=127.0.0.1:%d=onion" % onion, "-listenonion=0", "-discover=0", "-upnp=0",
               "-rpcbind=127.0.0.1", "-rpcallowip=127.0.0.1", "-rpcport=%d" % rpc, "-rpcuser=" + USER,
               "-rpcpassword=" + PASSWORD, "-connect=0", "-dnsseed=0", "-txindex=1",
               "-blockfilterindex=1", "-peerblockfilters=1", "-fallbackfee=0.001", "-printtoconsole=0",
               "-vbparams=mweb:-2:0"] + args.extra
    node = subprocess.Popen(command, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL)
    cli = cli_args(args.datadir, rpc)
    stop = {"now": False}

    def on_signal(*_):
        stop["now"] = True

    signal.signal(signal.SIGTERM, on_signal)
    signal.signal(signal.SIGINT, on_signal)
    deadline = time.monotonic() + args.timeout
    start_by = min(deadline, time.monotonic() + 60)
    ready = False

    while not stop["now"] and time.monotonic() < start_by and node.poll() is None:
        probe = subprocess.run(cli + ["getblockcount"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                               timeout=30, check=False)
        if probe.returncode == 0:
            ready = True
            break
        time.sleep(0.2)

    if ready:
        print(json.dumps({"pid": node.pid, "datadir": args.datadir, "p2p": p2p, "rpc": rpc, "user": USER,
                          "password": PASSWORD, "cli": cli}), flush=True)
        while not stop["now"] and time.monotonic() < deadline and node.poll() is None:
            readable, _, _ = select.select([sys.stdin], [], [], 0.5)
            if readable and not sys.stdin.buffer.read1(4096):
                break

    clean = False
    if node.poll() is None:
        subprocess.run(cli + ["stop"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=15,
                       check=False)
        try:
            clean = node.wait(timeout=15) == 0
        except subprocess.TimeoutExpired:
            node.kill()
            node.wait()
    return 0 if (ready and clean) else 1


if __name__ == "__main__":
    sys.exit(main())
